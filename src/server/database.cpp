#include "server/database.h"

#include "server/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <unordered_map>

namespace qorva::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

} // namespace

struct Database::Connection {
    explicit Connection(const std::filesystem::path& path)
        : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {}

    SQLite::Database file;
    std::unordered_map<std::string_view, SQLite::Statement> statements;
};

Database::Database(const std::filesystem::path& file) try : connection(std::make_unique<Connection>(file)) {
    connection->file.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    transaction([&] {
        const int version = number("PRAGMA user_version");
        if (version > SCHEMA_VERSION)
            throw std::runtime_error("it was written by a newer version of the game");
        if (version == 0)
            connection->file.exec(SCHEMA + ("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION)));
    });
} catch (const std::runtime_error& error) {
    throw std::runtime_error(file.string() + " cannot be opened: " + error.what() + ".");
}

Database::~Database() = default;

void Database::transaction(const std::function<void()>& work) {
    SQLite::Transaction pending{connection->file, SQLite::TransactionBehavior::IMMEDIATE};
    work();
    pending.commit();
}

std::vector<Database::Row> Database::execute(const char* sql, const Row& values) {
    SQLite::Statement& statement = connection->statements.try_emplace(sql, connection->file, sql).first->second;
    statement.tryReset();
    int index = 0;
    for (const Value& value : values)
        std::visit([&](const auto& bound) { statement.bind(++index, bound); }, value);

    std::vector<Row> found;
    while (statement.executeStep()) {
        Row& cells = found.emplace_back();
        for (int column = 0; column < statement.getColumnCount(); ++column) {
            const SQLite::Column cell = statement.getColumn(column);
            cells.push_back(cell.isText() ? Value{cell.getString()} : Value{cell.getInt64()});
        }
    }
    return found;
}

int Database::changedRows() const { return connection->file.getChanges(); }

} // namespace qorva::server
