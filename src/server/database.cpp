#include "server/database.h"

#include "server/schema.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <fstream>
#include <unordered_map>

namespace qorva::server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr const char* JOURNALS[] = {"-wal", "-shm", "-journal"};
/// Every database file begins with these, in a header of 100 bytes.
constexpr std::string_view DATABASE_MARK{"SQLite format 3\0", 16};
constexpr uintmax_t HEADER_SIZE = 100;
/// The way out of every fault of the saved game, for the game and the standalone server alike.
constexpr const char* ANOTHER_FOLDER = "or choose another folder with --data-dir";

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

std::optional<uintmax_t> sizeOf(const std::filesystem::path& path) {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(path, missing);
    return missing ? std::optional<uintmax_t>{} : size;
}

bool beginsAsADatabase(const std::filesystem::path& file) {
    std::string start(DATABASE_MARK.size(), '\0');
    std::ifstream{file, std::ios::binary}.read(start.data(), std::streamsize(start.size()));
    return start == DATABASE_MARK;
}

// Read through a connection that cannot write, so that a damaged file is left exactly as it was found. SQLite takes
// a file shorter than its header for an empty database, so the size and the header are looked at before it is asked.
void checkReadable(const std::filesystem::path& file) {
    const std::optional<uintmax_t> size = sizeOf(file);
    if (!size)
        return;
    // SQLite deletes a journal that it finds beside an empty file, so what that journal holds can only be kept aside.
    if (size == 0)
        throw DamagedFile("it is empty");
    if (size < HEADER_SIZE || !beginsAsADatabase(file))
        throw DamagedFile("it is not a database");
    // The reader's own journals would only confuse whoever looks into a damaged file.
    std::vector<std::filesystem::path> madeByReading;
    for (const char* suffix : JOURNALS)
        if (!std::filesystem::exists(besideIt(file, suffix)))
            madeByReading.push_back(besideIt(file, suffix));
    try {
        // A change that a crash cut short is undone from its journal on the first read, which needs to write.
        if (std::filesystem::exists(besideIt(file, "-journal")))
            SQLite::Database{file.string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS}.execAndGet("PRAGMA user_version");
        SQLite::Database reader{file.string(), SQLite::OPEN_READONLY, BUSY_TIMEOUT_MS};
        const int version = reader.execAndGet("PRAGMA user_version").getInt();
        if (std::string verdict = reader.execAndGet("PRAGMA quick_check").getString(); verdict != "ok") {
            std::ranges::replace(verdict, '\n', ' ');
            throw DamagedFile(verdict);
        }
        const std::vector<std::string> tables = namesOfTables(reader);
        // What a first start left before it made the tables holds nothing of the player's.
        if (version == 0 && tables.empty())
            return;
        // A newer game's tables are its own affair, and the version check below refuses them.
        if (version <= SCHEMA_VERSION && tables != expectedTables())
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

std::runtime_error cannotBeWritten(const std::filesystem::path& file, const std::string& cause) {
    return std::runtime_error(
        fmt::format("The saved game {} cannot be written ({}). Let this user write to it and to its folder, {}.",
                    file.string(), cause, ANOTHER_FOLDER));
}

} // namespace

std::filesystem::path setAside(const std::filesystem::path& file) try {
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
} catch (const std::filesystem::filesystem_error& error) {
    throw std::runtime_error(
        fmt::format("The saved game {} cannot be read, nor moved aside to begin anew ({}). Let this "
                    "user write to its folder, {}.",
                    file.string(), error.code().message(), ANOTHER_FOLDER));
}

struct Database::Connection {
    explicit Connection(const std::filesystem::path& path)
        : file(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS) {}

    SQLite::Database file;
    std::unordered_map<std::string_view, SQLite::Statement> statements;
};

Database::Database(const std::filesystem::path& file) try {
    if (std::filesystem::is_directory(file))
        throw std::runtime_error(
            fmt::format("{} is a folder, where the saved game belongs. Move it out of the way, {}.", file.string(),
                        ANOTHER_FOLDER));
    checkReadable(file);
    connection = std::make_unique<Connection>(file);
    // SQLite opens a file that this user may only read without a word, and fails at the first change.
    if (sqlite3_db_readonly(connection->file.getHandle(), "main") == 1)
        throw cannotBeWritten(file, "it may only be read");
    connection->file.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    transaction([&] {
        const int version = number("PRAGMA user_version");
        if (version > SCHEMA_VERSION)
            throw std::runtime_error(
                fmt::format("{} was written by a newer version of the game. Play on with that version, {}.",
                            file.string(), ANOTHER_FOLDER));
        if (version == 0) {
            // A whole save that has lost its version mark has the tables already, as the check above found.
            if (number("SELECT count(*) FROM sqlite_schema") == 0)
                connection->file.exec(SCHEMA);
            connection->file.exec("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION));
        }
    });
} catch (const DamagedFile& error) {
    throw DamagedFile(file.string() + " cannot be opened: " + error.what() + ".");
} catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode() & 0xFF;
    if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM)
        throw cannotBeWritten(file, error.what());
    throw std::runtime_error(fmt::format("{} cannot be opened: {}. Move it out of the way to begin anew, {}.",
                                         file.string(), error.what(), ANOTHER_FOLDER));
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
