#include "server/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace server {
namespace {

/// How long to wait for another process, such as an operator's shell, to finish writing.
constexpr int kBusyMilliseconds = 2000;

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errmsg(connection));
    }
}

int check(sqlite3_stmt* statement, int result) {
    check(sqlite3_db_handle(statement), result);
    return result;
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

/// SQLite would open a file that it cannot write for reading alone, and fail each write. A link could lead to
/// another program's file, and anything else than a regular file could hold up the opening.
void requireWritable(const std::string& path) {
    struct stat found = {};
    if (lstat(path.c_str(), &found) != 0) return;  // SQLite makes it.
    if (S_ISLNK(found.st_mode)) throw DatabaseError(fmt::format("{} is a link", path));
    if (!S_ISREG(found.st_mode)) throw DatabaseError(fmt::format("{} is not a regular file", path));
    if (access(path.c_str(), R_OK | W_OK) != 0) throw DatabaseError(fmt::format("{} cannot be written", path));
}

/// The database and the files that SQLite keeps beside it in WAL mode. One in memory has none.
void requireWritableFiles(const std::string& path) {
    if (path == ":memory:") return;
    for (const char* suffix : {"", "-wal", "-shm"}) requireWritable(path + suffix);
    // The two others are made and removed there.
    const std::string folder = folderOf(path);
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw DatabaseError(fmt::format("{} cannot be written", folder));
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

}  // namespace

bool holdsNoTable(std::string_view file, std::string_view log) {
    constexpr std::string_view kMagic("SQLite format 3", 16);
    constexpr std::size_t kHeader = 100;
    // The schema cookie, which every change to the schema raises.
    constexpr std::size_t kSchemaCookie = 40;
    if (!file.empty() && (file.size() < kHeader || !file.starts_with(kMagic) || bigEndian(file, kSchemaCookie) != 0))
        return false;
    // The log's header, then frames of a header and a page; a frame that ends a commit names the database's size.
    constexpr std::size_t kLogHeader = 32;
    constexpr std::size_t kFrameHeader = 24;
    if (log.size() < kLogHeader) return true;
    const std::uint32_t pageSize = bigEndian(log, 8);
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
    for (std::size_t frame = kLogHeader; frame + kFrameHeader + pageSize <= log.size();
         frame += kFrameHeader + pageSize) {
        const bool isOfThisLog = log.substr(frame + 8, 8) == log.substr(16, 8);
        if (isOfThisLog && bigEndian(log, frame + 4) != 0) return false;
    }
    return true;
}

void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool Rows::next() {
    return check(_statement.get(), sqlite3_step(_statement.get())) == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

std::string_view Rows::text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

void Rows::bind(int index, std::int64_t value) {
    check(_statement.get(), sqlite3_bind_int64(_statement.get(), index, value));
}

void Rows::bind(int index, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    check(_statement.get(),
          sqlite3_bind_text64(_statement.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path, Sharing sharing) : _path(path) {
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    requireWritableFiles(path);
    if (sharing.roomToLeave) _share = std::make_unique<DiskShare>(folderOf(path), std::move(sharing.roomToLeave));
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, kFlags, _share ? _share->name() : nullptr);
    _connection.reset(connection);
    if (sqlite3_extended_errcode(connection) == SQLITE_CANTOPEN_SYMLINK)
        throw DatabaseError(fmt::format("{} is reached through a link", path));
    check(connection, result);
    if (sqlite3_db_readonly(connection, "main") == 1) throw DatabaseError(fmt::format("{} cannot be written", path));
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // Alone, the log's index needs no file that other processes share, if that is said before the log is opened.
    if (sharing.isAlone) runScript("PRAGMA locking_mode = EXCLUSIVE");
    // A commit hands its pages to the system without waiting for the disk. No crash of this process can lose it, and
    // a power cut can lose the last few but not damage the file.
    // The cache holds the pages read most, such as the index of the players and the records of those whom many count
    // as friends; the rest comes from the system's cache of the file. 16 MiB, a part of what the server may hold.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -16384");
    if (!sharing.isAlone) return;
    sqlite3_wal_hook(connection, &Database::afterCommit, this);
    // A log left by a run that could not move it, or by an older build that never did, holds commits that the file
    // must take in before anything else is written. Where it can't, for want of room on a disk it shares, the
    // database gives way before anything is played.
    if (_share && logBytes() > 0 && !takeInLog()) {
        giveUp();
        throw DatabaseError(
            fmt::format("{} is given up: its log cannot be moved into it in the room that comes first", path));
    }
}

std::uintmax_t Database::logBytes() const {
    std::error_code error;
    const std::uintmax_t log = std::filesystem::file_size(_path + "-wal", error);
    return error ? 0 : log;
}

bool Database::takeInLog() {
    const auto lift = liftForCheckpoint();
    return sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
               SQLITE_OK &&
           logBytes() == 0;
}

void Database::giveUp() {
    _statements.clear();
    // Closing moves what of the log it can, which matters no more: the file goes first, and a log without its file
    // is nothing SQLite takes in, should the run end before the log goes too.
    _connection.reset();
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code error;
        std::filesystem::remove(_path + suffix, error);
    }
}

sqlite3* Database::connection() const {
    if (!_connection) throw DatabaseError("the database was given up to leave its disk's room to what comes first");
    return _connection.get();
}

int Database::afterCommit(void* database, sqlite3* connection, const char* name, int /*pages*/) {
    // The log is moved into the file and cut back to nothing after each commit, so that the disk holds what the
    // database holds and no more. The file may grow into the room to leave for it, since the log gives back more.
    // Should that fail, the log holds the commit, and the next one moves it.
    const auto lift = static_cast<const Database*>(database)->liftForCheckpoint();
    sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return SQLITE_OK;
}

std::optional<DiskShare::Lift> Database::liftForCheckpoint() const {
    if (!_share) return std::nullopt;
    // The file grows by no more than the log holds.
    return std::optional<DiskShare::Lift>(std::in_place, *_share, logBytes());
}

void Database::runScript(Sql sql) {
    check(connection(), sqlite3_exec(connection(), sql.text, nullptr, nullptr, nullptr));
}

std::int64_t Database::steps() const {
    std::int64_t steps = 0;
    for (const auto& [sql, statement] : _statements)
        steps += sqlite3_stmt_status(statement.get(), SQLITE_STMTSTATUS_VM_STEP, 0);
    return steps;
}

Database::GivenBack Database::giveBackRoom() {
    const FairTurns::Turn turn(_turns, {});
    if (!_connection) return GivenBack::nothing;
    // Moving the log can only help while it holds something, and only if the file can take it in whole; else what
    // the database holds gives way, files and all, rather than a checkpoint left half done beside a log removed.
    if (logBytes() > 0 && takeInLog()) return GivenBack::log;
    if (!_share) {
        check(_connection.get(),
              sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
        return GivenBack::log;
    }
    giveUp();
    return GivenBack::everything;
}

sqlite3_stmt* Database::prepare(Sql sql) {
    auto& kept = _statements[sql.text];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(connection(),
              sqlite3_prepare_v3(connection(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

bool Database::hasChangedRows() const {
    return sqlite3_changes(connection()) > 0;
}

Transaction::Transaction(Database& database, std::string client)
    : _database(database), _turn(database._turns, std::move(client)) {
    _database.query("BEGIN IMMEDIATE").next();
}

Transaction::~Transaction() {
    sqlite3* connection = _database._connection.get();
    if (connection != nullptr && !sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    _database.query("COMMIT").next();
}

}  // namespace server
