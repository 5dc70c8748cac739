#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qorva {

/// Named numbers that outlast a run, one "name value" a line.
class Preferences {
public:
    /// A damaged file gives the defaults and is kept aside as "<name>.damaged".
    explicit Preferences(std::filesystem::path file);

    int getInt(const std::string& name, int fallback) const { return int(get(name, fallback)); }
    float getFloat(const std::string& name, float fallback) const { return float(get(name, fallback)); }
    void setInt(const std::string& name, int value) { values[name] = value; }
    void setFloat(const std::string& name, float value) { values[name] = value; }

    /// A failure is logged; the values still hold for this run.
    void save() const;

private:
    double get(const std::string& name, double fallback) const;
    bool parse(const std::string& text);
    void keepAside() const;

    std::filesystem::path path;
    std::map<std::string, double> values;
};

} // namespace qorva
