/*
 * Parses a text file of headings, "key = value" lines and drawings into sections, then hands out
 * values as words, numbers or positions in a list of names. The constructor reads the whole file
 * at once. Later lookups of a value go through `text`, which marks the entry as read.
 * `rejectUnread` goes by those marks, so it has to run after the last reader.
 */
#include "server/content/content_file.h"

#include <algorithm>
#include <fstream>

namespace qorva::server {
namespace {

std::runtime_error faultAt(const std::string& file, int line, std::string_view fault) {
    return std::runtime_error{fmt::format("{}, line {}: {}.", file, line, fault)};
}

} // namespace

// A key whose value is empty counts as missing. `has` leaves no mark, so an optional key must also
// be fetched to pass `rejectUnread`.
const std::string& Section::text(const std::string& key) const {
    require(has(key) && !entries.at(key).value.empty(), key, fmt::format("\"{}\" is missing", key));
    const Entry& entry = entries.at(key);
    entry.read = true;
    return entry.value;
}

// Runs of spaces yield no empty words, and `text` refuses an empty value, so callers may take the
// first word unchecked.
std::vector<std::string> Section::words(const std::string& key) const {
    std::vector<std::string> found;
    for (const std::string_view word : split(text(key), ' '))
        if (!word.empty())
            found.emplace_back(word);
    return found;
}

int Section::toChoice(const std::string& key, const std::string& word, const std::vector<std::string>& names) const {
    const auto found = std::ranges::find(names, word);
    require(found != names.end(), key, fmt::format("\"{}\" is not one of: {}", word, fmt::join(names, ", ")));
    return int(found - names.begin());
}

std::vector<int> Section::choices(const std::string& key, const std::vector<std::string>& names) const {
    std::vector<int> chosen;
    for (const std::string& word : words(key))
        chosen.push_back(toChoice(key, word, names));
    return chosen;
}

// An entry's line is the one its key stands on, even when the faulty word is on an indented line
// below it.
void Section::require(bool condition, const std::string& key, std::string_view fault) const {
    if (!condition)
        throw faultAt(file, has(key) ? entries.at(key).line : line, fault);
}

ContentFile::ContentFile(const std::filesystem::path& path) : file(path.string()) {
    std::ifstream stream{path};
    if (!stream)
        throw std::runtime_error(file + " cannot be read.");

    std::string* lastValue = nullptr;
    int number = 1;
    for (std::string raw; std::getline(stream, raw); ++number) {
        const std::string_view line = trimmed(raw);
        const size_t equals = line.find('=');
        if (line.empty() || raw.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            beginSection(line.substr(1, line.size() - 2), number);
            // Otherwise an indented line under the new heading would be added to the previous
            // section's last value.
            lastValue = nullptr;
        } else if (raw.starts_with(' ') && lastValue) {
            // Tested before the search for "=", so an indented "b = 2" under "a = 1" makes the
            // value "1 b = 2", not a second key.
            lastValue->append(" ").append(line);
        } else if (line.starts_with('.') && !sections.empty()) {
            sections.back().drawing.emplace_back(line);
        } else if (equals != std::string_view::npos && !sections.empty()) {
            // Only the first "=" divides the line: "a = b = c" gives the key "a" and the value "b
            // = c".
            const auto [entry, isNew] = sections.back().entries.emplace(
                trimmed(line.substr(0, equals)), Section::Entry{std::string{trimmed(line.substr(equals + 1))}, number});
            if (!isNew)
                throw faultAt(file, number, fmt::format("\"{}\" is given twice", entry->first));
            lastValue = &entry->second.value;
        } else {
            throw faultAt(file, number, "expected a [heading], or \"key = value\" under one");
        }
    }
}

void ContentFile::beginSection(std::string_view heading, int line) {
    Section section;
    // "[series weekly cup]" has the kind "series" and the name "weekly cup"; "[shop]" has an empty
    // name.
    section.kind = heading.substr(0, heading.find(' '));
    section.name = trimmed(heading.substr(section.kind.size()));
    section.file = file;
    section.line = line;
    for (const Section& earlier : sections)
        section.require(earlier.kind != section.kind || earlier.name != section.name, "", "this heading comes twice");
    sections.push_back(std::move(section));
}

// The references point into `sections`, so they must not outlive this object.
std::vector<std::reference_wrapper<const Section>> ContentFile::all(const std::string& kind, size_t count) const {
    std::vector<std::reference_wrapper<const Section>> found;
    for (const Section& section : sections)
        if (section.kind == kind)
            found.emplace_back(section);
    if (found.empty() || (count != 0 && found.size() != count))
        throw std::runtime_error(
            fmt::format("{} needs {} [{}] section(s).", file, count ? std::to_string(count) : "some", kind));
    return found;
}

void ContentFile::rejectUnread() const {
    for (const Section& section : sections)
        for (const auto& [key, entry] : section.entries)
            section.require(entry.read, key, fmt::format("\"{}\" means nothing here", key));
}

} // namespace qorva::server
