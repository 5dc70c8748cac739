#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace qorva::server {

/// Ends a request and undoes all it did. The message is a sentence for the player.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void refuseUnless(bool allowed, const std::string& reason) {
    if (!allowed)
        throw Refusal{reason};
}

using FieldMap = std::map<std::string, std::string>;

/// A request's form. Reading a field that is missing, malformed or out of bounds refuses the request.
class Fields {
public:
    static constexpr int LARGEST_NUMBER = 1'000'000'000;

    explicit Fields(const FieldMap& form) : values(form) {}

    bool has(const std::string& field) const { return values.contains(field); }
    const std::string& text(const std::string& field, size_t maxBytes) const;
    int number(const std::string& field, int min = 0, int max = LARGEST_NUMBER) const;
    bool flag(const std::string& field) const { return number(field, 0, 1) == 1; }
    /// With a decimal point or a decimal comma.
    float fraction(const std::string& field, float max) const;
    /// Separated by commas, and at least one.
    std::vector<int> numbers(const std::string& field, size_t maxCount) const;
    /// A name that will be shown on screen: trimmed, visible and free of markup.
    std::string name(const std::string& field, size_t maxLetters) const;

private:
    const FieldMap& values;
};

} // namespace qorva::server
