#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Lists the members of a record that travel as JSON, each under its own name.
#define QORVA_FIELDS(...)                                                                                              \
    template <class Visitor> void fields(Visitor& visit) { visit(#__VA_ARGS__, __VA_ARGS__); }                         \
    template <class Visitor> void fields(Visitor& visit) const { visit(#__VA_ARGS__, __VA_ARGS__); }

namespace qorva::json {

/// A value inside a parsed document. It hides the JSON library, which is slow to compile. Asking it for a type it
/// does not have throws.
class Node {
public:
    /// Calls `use` with the document's root; returns false when the text is not JSON or `use` met a wrong type.
    static bool parse(std::string_view text, const std::function<void(Node)>& use);

    bool isNull() const;
    void requireObject() const;
    /// Null when there is no such member.
    Node member(std::string_view name) const;
    std::vector<Node> elements() const;

    void get(int& value) const;
    void get(float& value) const;
    void get(bool& value) const;
    void get(std::string& value) const;

private:
    explicit Node(const void* value) : inner(value) {}
    const void* inner;
};

/// Takes the first name off a list made by `QORVA_FIELDS`.
std::string_view takeName(std::string_view& names);

void write(std::string& out, int value);
void write(std::string& out, float value);
void write(std::string& out, bool value);
void write(std::string& out, const std::string& value);

template <class T> void read(Node node, T& value);
template <class T> void write(std::string& out, const std::vector<T>& values);
template <class Record> void write(std::string& out, const Record& record);

struct FieldReader {
    Node object;

    template <class... Fields> void operator()(std::string_view names, Fields&... values) {
        (read(object.member(takeName(names)), values), ...);
    }
};

struct FieldWriter {
    std::string& out;

    template <class... Fields> void operator()(std::string_view names, const Fields&... values) {
        ((out.append(out.back() == '{' ? "\"" : ",\"").append(takeName(names)).append("\":"), write(out, values)), ...);
    }
};

template <class Record, class Visitor> void visitFields(Record& record, Visitor visitor) {
    if constexpr (requires { record.replyFields(visitor); })
        record.replyFields(visitor);
    if constexpr (requires { record.fields(visitor); })
        record.fields(visitor);
}

template <class T> void read(Node node, T& value) {
    if (node.isNull())
        return;
    if constexpr (requires { node.get(value); }) {
        node.get(value);
    } else if constexpr (requires { value.emplace_back(); }) {
        for (const Node element : node.elements())
            read(element, value.emplace_back());
    } else {
        node.requireObject();
        visitFields(value, FieldReader{node});
    }
}

template <class T> void write(std::string& out, const std::vector<T>& values) {
    out += '[';
    for (const T& value : values) {
        if (&value != values.data())
            out += ',';
        write(out, value);
    }
    out += ']';
}

template <class Record> void write(std::string& out, const Record& record) {
    out += '{';
    visitFields(record, FieldWriter{out});
    out += '}';
}

} // namespace qorva::json

namespace qorva {

/// Absent and null fields keep their defaults, and unknown ones are ignored. Nothing comes back when the text is not
/// a JSON object or holds a value of the wrong type.
template <class Record> std::optional<Record> fromJson(std::string_view text) {
    Record record;
    const bool readable = json::Node::parse(text, [&](json::Node root) {
        root.requireObject();
        json::read(root, record);
    });
    return readable ? std::optional{std::move(record)} : std::nullopt;
}

template <class Record> std::string toJson(const Record& record) {
    std::string out;
    json::write(out, record);
    return out;
}

} // namespace qorva
