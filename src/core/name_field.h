#pragma once

#include "engine/ui/text_input.h"

namespace qorva {

/// Lets a field take no more of a name than the server accepts, counting its letters as the server does.
void limitToName(TextInput& field, size_t longest);

} // namespace qorva
