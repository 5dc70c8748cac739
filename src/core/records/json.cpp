/*
 * Wraps the JSON library so that callers see only `Node` and `write`. Reading checks type and
 * range at each `get`, and a mismatch throws `WrongType`, which `Node::parse` turns into false.
 * Writing appends to a string.
 */
#include "core/records/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <climits>

namespace qorva::json {
namespace {

using Value = nlohmann::json;

struct WrongType : std::exception {};

const Value& valueOf(const void* inner) { return *static_cast<const Value*>(inner); }

void require(bool condition) {
    if (!condition)
        throw WrongType{};
}

double numberWithin(const Value& value, double limit) {
    // The limit is checked as a double, before any narrowing that could overflow.
    require(value.is_number() && std::abs(value.get<double>()) <= limit);
    return value.get<double>();
}

} // namespace

bool Node::parse(std::string_view text, const std::function<void(Node)>& use) {
    const Value root = Value::parse(text, nullptr, false);
    try {
        require(!root.is_discarded());
        // Nodes point into `root`, so none may be kept after `use` returns. If it fails midway,
        // values already read stay written.
        use(Node{&root});
        return true;
    } catch (const WrongType&) {
        return false;
    }
}

bool Node::isNull() const { return valueOf(inner).is_null(); }

void Node::requireObject() const { require(valueOf(inner).is_object()); }

Node Node::member(std::string_view name) const {
    // A missing member reads as null, so `isNull` covers both cases.
    static const Value absent;
    const auto found = valueOf(inner).find(name);
    return Node{found == valueOf(inner).end() ? &absent : &*found};
}

std::vector<Node> Node::elements() const {
    require(valueOf(inner).is_array());
    std::vector<Node> nodes;
    for (const Value& element : valueOf(inner))
        nodes.push_back(Node{&element});
    return nodes;
}

void Node::get(int& value) const {
    const double number = numberWithin(valueOf(inner), INT_MAX);
    // Accepts 3.0 as 3 and refuses 2.5.
    require(number == std::trunc(number));
    value = int(number);
}

void Node::get(float& value) const { value = float(numberWithin(valueOf(inner), FLT_MAX)); }

void Node::get(bool& value) const {
    require(valueOf(inner).is_boolean());
    value = valueOf(inner).get<bool>();
}

void Node::get(std::string& value) const {
    require(valueOf(inner).is_string());
    value = valueOf(inner).get<std::string>();
}

std::string_view takeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "col, row" this takes "col" and leaves "row"; after the last name the minimum leaves an
    // empty view.
    names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
    return name;
}

void write(std::string& out, int value) { out += fmt::format_int{value}.c_str(); }

// JSON has no infinity or NaN, so these become null.
void write(std::string& out, float value) { out += std::isfinite(value) ? fmt::to_string(value) : "null"; }

void write(std::string& out, bool value) { out += value ? "true" : "false"; }

void write(std::string& out, const std::string& value) {
    // Invalid UTF-8 is replaced, where the library would otherwise throw.
    out += Value(value).dump(-1, ' ', false, Value::error_handler_t::replace);
}

} // namespace qorva::json
