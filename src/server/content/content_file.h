#pragma once

#include "server/text.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>

namespace qorva::server {

/// A "[kind name]" heading with the "key = value" lines and the drawing under it. Every fault found in it is thrown
/// with its file and line.
class Section {
public:
    static constexpr int LARGEST = 10'000'000;

    std::string kind, name;
    /// The lines that begin with ".".
    std::vector<std::string> drawing;

    bool has(const std::string& key) const { return entries.contains(key); }
    const std::string& text(const std::string& key) const;
    std::vector<std::string> words(const std::string& key) const;

    /// A `count` of 0 takes any number but none.
    template <class Number>
    std::vector<Number> list(const std::string& key, size_t count, Number min = 0, Number max = LARGEST) const {
        std::vector<Number> values;
        for (const std::string& word : words(key))
            values.push_back(toNumber(key, word, min, max));
        require(count == 0 || values.size() == count, key, fmt::format("expected {} number(s)", count));
        return values;
    }
    int number(const std::string& key, int min = 0, int max = LARGEST) const { return list(key, 1, min, max)[0]; }
    float fraction(const std::string& key, float min = 0, float max = LARGEST) const {
        return list(key, 1, min, max)[0];
    }

    /// For one word of the value of `key`.
    template <class Number>
    Number toNumber(const std::string& key, const std::string& word, Number min, Number max) const {
        const std::optional<Number> value = parseNumber<Number>(word);
        require(value && *value >= min && *value <= max, key,
                fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
        return *value;
    }
    /// Where that word stands among `names`.
    int toChoice(const std::string& key, const std::string& word, const std::vector<std::string>& names) const;
    std::vector<int> choices(const std::string& key, const std::vector<std::string>& names) const;
    int choice(const std::string& key, const std::vector<std::string>& names) const {
        return toChoice(key, text(key), names);
    }
    /// The same for the name in the heading.
    int nameAmong(const std::vector<std::string>& names) const { return toChoice("", name, names); }

    /// The fault is laid at the heading when there is no such key.
    void require(bool condition, const std::string& key, std::string_view fault) const;

private:
    friend class ContentFile;
    struct Entry {
        std::string value;
        int line = 0;
        mutable bool read = false;
    };

    std::string file;
    int line = 0;
    std::map<std::string, Entry> entries;
};

/// One text file of the content. "#" begins a comment line, and an indented line carries on the value above it.
class ContentFile {
public:
    explicit ContentFile(const std::filesystem::path& path);

    /// In the file's order. A `count` of 0 takes any number but none.
    std::vector<std::reference_wrapper<const Section>> all(const std::string& kind, size_t count = 0) const;
    const Section& one(const std::string& kind) const { return all(kind, 1).front(); }

    /// Catches misspelt keys, which would otherwise be quietly ignored.
    void rejectUnread() const;

private:
    void beginSection(std::string_view heading, int line);

    std::string file;
    std::vector<Section> sections;
};

} // namespace qorva::server
