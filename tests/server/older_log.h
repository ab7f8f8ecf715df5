#pragma once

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
        server::Database older(path);
        older.runScript("PRAGMA wal_autocheckpoint = 0");
        const std::string row(3000, 'o');
        // Until the disk is full; the database is never closed, which would move the log.
        for (int index = 0;; ++index) {
            try {
                const std::string value = row + std::to_string(index);
                if (newPages)
                    older.change("INSERT INTO older_rows VALUES (?)", value);
                else
                    older.change("UPDATE older_rows SET x = ?", value);
            } catch (const server::DatabaseError&) {
                ::_exit(0);
            }
        }
    }
    int status = 0;
    ::waitpid(writer, &status, 0);
}

}  // namespace serverrig
