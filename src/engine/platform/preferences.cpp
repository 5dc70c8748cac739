/*
 * Keeps named numbers in a map that is filled from a text file at the start and written back whole
 * by `save`. Setting a value touches only the map.
 */
#include "engine/platform/preferences.h"

#include "engine/log.h"
#include "engine/platform/files.h"

#include <fmt/format.h>

#include <climits>
#include <sstream>

namespace qorva {

Preferences::Preferences(std::filesystem::path file) : path(std::move(file)) {
    if (!parse(readFile(path).value_or(""))) {
        // `parse` stores line by line, so a bad third line would leave the first two behind. A
        // missing file reads as empty text and is not damaged.
        values.clear();
        keepAside();
    }
}

bool Preferences::parse(const std::string& text) {
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words{line};
        std::string name, rest;
        double value = 0;
        // "volume 0.5" passes; "volume", "volume 0.5 x" and "volume 3e9" fail. The limit keeps the
        // cast in `getInt` within range.
        if (!(words >> name >> value) || words >> rest || std::abs(value) > INT_MAX)
            return false;
        values[name] = value;
    }
    return true;
}

void Preferences::keepAside() const {
    std::error_code error;
    std::filesystem::path aside = path.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged{}", path.string(), copy);
    std::filesystem::rename(path, aside, error);
    logLine("The preferences could not be read; they are kept in " + aside.string());
}

double Preferences::get(const std::string& name, double fallback) const {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

void Preferences::save() const {
    std::string text;
    // `parse` splits at white space, so a name must contain none.
    for (const auto& [name, value] : values)
        text += fmt::format("{} {}\n", name, value);
    try {
        writeFileAtomically(path, text);
    } catch (const std::system_error& error) {
        logLine(error.what());
    }
}

} // namespace qorva
