#pragma once

namespace server {

class Database;

/// Brings a new or older database to the current schema. Throws a DatabaseError for one that is newer.
void upgradeSchema(Database& database);

}  // namespace server
