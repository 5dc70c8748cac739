#include "server/database.h"

#include "server/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <unordered_map>

namespace qorva::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr const char* JOURNALS[] = {"-wal", "-shm"};

std::filesystem::path besideIt(const std::filesystem::path& file, const char* suffix) {
    return file.parent_path() / (file.filename().string() + suffix);
}

std::vector<std::string> namesOfTables(SQLite::Database& db) {
    std::vector<std::string> names;
    SQLite::Statement query{db, "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' "
                                "ORDER BY 1"};
    while (query.executeStep())
        names.push_back(query.getColumn(0).getString());
    return names;
}

const std::vector<std::string>& expectedTables() {
    static const std::vector<std::string> names = [] {
        SQLite::Database scratch{":memory:", SQLite::OPEN_READWRITE};
        scratch.exec(SCHEMA);
        return namesOfTables(scratch);
    }();
    return names;
}

void removeAll(const std::vector<std::filesystem::path>& files) {
    for (const std::filesystem::path& file : files)
        std::filesystem::remove(file);
}

// Read through a connection that cannot write, so that a damaged file is left exactly as it was found.
void checkReadable(const std::filesystem::path& file) {
    const auto sizeOf = [](const std::filesystem::path& path) {
        std::error_code missing;
        const uintmax_t size = std::filesystem::file_size(path, missing);
        return missing ? std::optional<uintmax_t>{} : size;
    };
    const std::optional<uintmax_t> size = sizeOf(file);
    if (!size)
        return;
    // After a crash the main file may be empty while its journal holds every change.
    if (size == 0 && sizeOf(besideIt(file, "-wal")).value_or(0) == 0)
        throw DamagedFile("it is empty");
    // The reader's own journals would only confuse whoever looks into a damaged file.
    std::vector<std::filesystem::path> madeByReading;
    for (const char* suffix : JOURNALS)
        if (!std::filesystem::exists(besideIt(file, suffix)))
            madeByReading.push_back(besideIt(file, suffix));
    try {
        SQLite::Database reader{file.string(), SQLite::OPEN_READONLY, BUSY_TIMEOUT_MS};
        const int version = reader.execAndGet("PRAGMA user_version").getInt();
        if (version == 0)
            return;
        if (std::string verdict = reader.execAndGet("PRAGMA quick_check").getString(); verdict != "ok") {
            std::ranges::replace(verdict, '\n', ' ');
            throw DamagedFile(verdict);
        }
        // A newer game's tables are its own affair, and the version check below refuses them.
        if (version == SCHEMA_VERSION && namesOfTables(reader) != expectedTables())
            throw DamagedFile("its tables are not the game's");
    } catch (const SQLite::Exception& error) {
        const int code = error.getErrorCode() & 0xFF;
        if (code != SQLITE_CORRUPT && code != SQLITE_NOTADB)
            throw;
        removeAll(madeByReading);
        throw DamagedFile(error.what());
    } catch (const DamagedFile&) {
        removeAll(madeByReading);
        throw;
    }
}

} // namespace

std::filesystem::path setAside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        const std::filesystem::path kept =
            file.parent_path() / fmt::format("{}.damaged{}{}", file.stem().string(),
                                             number == 1 ? "" : fmt::format("-{}", number), file.extension().string());
        const auto taken = [&](const char* suffix) { return std::filesystem::exists(besideIt(kept, suffix)); };
        if (std::filesystem::exists(kept) || std::ranges::any_of(JOURNALS, taken))
            continue;
        // The journal goes first: left behind, it would be read into the new file that takes this one's place.
        for (const char* suffix : JOURNALS)
            if (std::filesystem::exists(besideIt(file, suffix)))
                std::filesystem::rename(besideIt(file, suffix), besideIt(kept, suffix));
        std::filesystem::rename(file, kept);
        return kept;
    }
}

struct Database::Connection {
    explicit Connection(const std::filesystem::path& path)
        : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {}

    SQLite::Database file;
    std::unordered_map<std::string_view, SQLite::Statement> statements;
};

Database::Database(const std::filesystem::path& file) try {
    checkReadable(file);
    connection = std::make_unique<Connection>(file);
    connection->file.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    transaction([&] {
        const int version = number("PRAGMA user_version");
        if (version > SCHEMA_VERSION)
            throw std::runtime_error("it was written by a newer version of the game");
        if (version == 0)
            connection->file.exec(SCHEMA + ("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION)));
    });
} catch (const DamagedFile& error) {
    throw DamagedFile(file.string() + " cannot be opened: " + error.what() + ".");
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
