#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "server/storage/database.h"

namespace serverrig {

/// Leaves beside the database at `path` what an older build left when it filled the disk: commits in the log alone,
/// by a writer that never moved them into the file and ended without closing. With `newPages` each commit adds a
/// row, so the file must grow to take them in; without, each rewrites the same one.
inline void leaveOlderLog(const std::string& path, bool newPages) {
    {
        server::Database older(path);
        older.runScript("CREATE TABLE IF NOT EXISTS older_rows (x)");
        older.change("INSERT INTO older_rows VALUES (1)");
    }
    const pid_t writer = ::fork();
    if (writer == 0) {
        // Alone on the file, with the log's index in memory: nothing beside the log takes the disk's room.
        sqlite3* older = nullptr;
        sqlite3_open(path.c_str(), &older);
        sqlite3_exec(older, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(older,
                           newPages ? "INSERT INTO older_rows VALUES (randomblob(3000))"
                                    : "UPDATE older_rows SET x = randomblob(3000)",
                           -1, &write, nullptr);
        // Until the disk is full; the database is never closed, which would move the log.
        while (sqlite3_step(write) == SQLITE_DONE) sqlite3_reset(write);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
}

}  // namespace serverrig
