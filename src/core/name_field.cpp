/*
 * Limits a name field by letters and by bytes, both derived from `longest`.
 */
#include "core/name_field.h"

#include "core/records/names.h"

namespace qorva {

void limitToName(TextInput& field, size_t longest) {
    field.maxLength = longest;
    field.maxBytes = longest * NAME_BYTES_PER_LETTER;
    field.countLetters = countLetters;
}

} // namespace qorva
