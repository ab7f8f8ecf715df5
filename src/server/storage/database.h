#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/storage/disk_share.h"
#include "server/storage/turns.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// Carries SQLite's own message, which never holds a bound value.
struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Whether a database's file and its write-ahead log, either empty where it is missing, hold no table and no commit:
/// what is left of a database that was given up on before its schema was made. What this can't tell, such as a file
/// that is not a database, holds something.
bool holdsNoTable(std::string_view file, std::string_view log);

/// The text of a statement. Only a constant converts to it, so values can reach SQL as bound parameters alone.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    const char* text;
};

/// A running statement: `for (auto row = db.query(...); row.next();)`. Columns are counted from 0.
class Rows {
public:
    bool next();
    std::int64_t integer(int column) const;
    /// Valid until the next row. Null reads as "".
    std::string_view text(int column) const;

private:
    friend class Database;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : _statement(statement) {}
    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, Reset> _statement;
};

/// How a database's files live beside others.
struct Sharing {
    /// Nothing but this server opens the file while it runs, as with a server that a game embeds: the log's index is
    /// kept in memory, with no file beside it, and the log is moved into the file and emptied after each commit.
    bool isAlone = false;
    /// When given, the bytes that the files must leave free on their disk, for what comes first there (DiskShare).
    std::function<std::uint64_t()> roomToLeave;
};

/// One SQLite file in WAL mode, with its statements kept prepared. Threads take turns through Transaction, in favour
/// of the clients that have had the database least lately. Every failure throws a DatabaseError.
class Database {
public:
    /// Creates the file if there is none. Refuses it, or one of the files that SQLite keeps beside it, if it is a link,
    /// is reached through one or cannot be written, naming the file.
    explicit Database(const std::string& path, Sharing sharing = {});

    template <class... Values>
    Rows query(Sql sql, const Values&... values) {
        Rows rows(prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }
    /// The first column of the first row, if there is one.
    template <class... Values>
    std::optional<std::int64_t> integer(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(rows.integer(0)) : std::nullopt;
    }
    template <class... Values>
    std::optional<std::string> text(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(std::string(rows.text(0))) : std::nullopt;
    }
    /// Runs an INSERT, UPDATE or DELETE, and tells whether it changed a row.
    template <class... Values>
    bool change(Sql sql, const Values&... values) {
        query(sql, values...).next();
        return hasChangedRows();
    }
    /// Runs several statements that take no values.
    void runScript(Sql sql);
    /// The steps that SQLite's machine has taken for the statements that are kept prepared: what they cost,
    /// whatever the machine.
    std::int64_t steps() const;
    /// What giveBackRoom gave back.
    enum class GivenBack { nothing, log, everything };
    /// Moves every commit from the log into the file and empties the log, so that the disk holds only what the
    /// database holds, even where that takes room that the files must otherwise leave free. Sharing its disk, where
    /// the log holds nothing or can't be moved whole, it gives up instead: it closes and removes its files, and every
    /// use after that fails. Waits for its turn.
    GivenBack giveBackRoom();

private:
    friend class Transaction;
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    /// Alone, moves the log into the file after each commit.
    static int afterCommit(void* database, sqlite3* connection, const char* name, int pages);
    /// Lets a checkpoint grow the file into the room to leave if it can move the whole log.
    std::optional<DiskShare::Lift> liftForCheckpoint() const;
    std::uintmax_t logBytes() const;
    /// Whether the whole log was moved into the file and emptied.
    bool takeInLog();
    /// Closes the database and removes its files.
    void giveUp();
    /// Throws once the database has been given up.
    sqlite3* connection() const;
    sqlite3_stmt* prepare(Sql sql);
    bool hasChangedRows() const;

    const std::string _path;
    /// Outlives the connection that uses it.
    std::unique_ptr<DiskShare> _share;
    std::unique_ptr<sqlite3, Close> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
    FairTurns _turns;
};

/// Has the database to itself while it lives, and undoes everything unless it was committed.
class Transaction {
public:
    /// For the client so named; all that are not named are one.
    explicit Transaction(Database& database, std::string client = {});
    ~Transaction();

    /// From its return on, the changes outlive the process.
    void commit();

private:
    Database& _database;
    FairTurns::Turn _turn;
};

}  // namespace server
