#pragma once

#include "server/text.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>
#include <variant>

namespace qorva::server {

/// The file is there, but what it holds cannot be read as the game's saved state.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Moves a damaged file and its journal to a name of their own beside them, which no earlier one has, and returns the
/// file's new place. Throws one plain sentence when they cannot be moved.
std::filesystem::path setAside(const std::filesystem::path& file);

/// The SQLite file. Statements are literals with "?" for their values, and each is prepared once.
class Database {
public:
    /// Makes the file and its tables when they are not there. Throws `DamagedFile`, having changed nothing, when the
    /// file is empty, is not a database, or has a damaged page or a table missing.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// When it returns, all that `work` wrote is on the disk; when it throws, none of it is.
    void transaction(const std::function<void()>& work);

    /// Returns whether any row changed.
    bool run(const char* sql, const auto&... values) {
        execute(sql, {toValue(values)...});
        return changedRows() > 0;
    }

    template <class... Columns> std::vector<std::tuple<Columns...>> rows(const char* sql, const auto&... values) {
        std::vector<std::tuple<Columns...>> found;
        for (const Row& cells : execute(sql, {toValue(values)...}))
            found.push_back(fromRow<Columns...>(cells, std::index_sequence_for<Columns...>{}));
        return found;
    }

    template <class... Columns> std::optional<std::tuple<Columns...>> row(const char* sql, const auto&... values) {
        auto found = rows<Columns...>(sql, values...);
        return found.empty() ? std::nullopt : std::optional{std::move(found.front())};
    }

    template <class Column> std::optional<Column> find(const char* sql, const auto&... values) {
        const auto found = row<Column>(sql, values...);
        return found ? std::optional{std::get<0>(*found)} : std::nullopt;
    }

    /// For a statement that always yields one number.
    int number(const char* sql, const auto&... values) { return find<int>(sql, values...).value(); }

private:
    using Value = std::variant<int64_t, std::string>;
    using Row = std::vector<Value>;

    static Value toValue(int64_t number) { return number; }
    static Value toValue(const std::string& text) { return text; }
    static Value toValue(Time moment) { return moment.time_since_epoch().count(); }

    template <class Column> static Column fromValue(const Value& value) {
        if constexpr (std::is_same_v<Column, std::string>)
            return std::get<std::string>(value);
        else if constexpr (std::is_same_v<Column, Time>)
            return Time{std::chrono::seconds{std::get<int64_t>(value)}};
        else // Lifetime totals can outgrow the game's numbers.
            return Column(std::clamp<int64_t>(std::get<int64_t>(value), INT_MIN, INT_MAX));
    }

    template <class... Columns, size_t... Indices>
    static std::tuple<Columns...> fromRow(const Row& cells, std::index_sequence<Indices...>) {
        return {fromValue<Columns>(cells.at(Indices))...};
    }

    std::vector<Row> execute(const char* sql, const Row& values);
    int changedRows() const;

    struct Connection;
    std::unique_ptr<Connection> connection;
};

} // namespace qorva::server
