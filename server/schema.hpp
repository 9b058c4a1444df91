#pragma once

namespace sb::accounts {

// The same tables on SQLite and PostgreSQL; times are Unix seconds.
inline constexpr const char* schemaSql =
    "CREATE TABLE IF NOT EXISTS users ("
    " id TEXT NOT NULL,"
    " id_key TEXT NOT NULL UNIQUE,"
    " phone TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " pin_hash TEXT NOT NULL,"
    " created_at BIGINT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS sign_in_failures ("
    " id_key TEXT PRIMARY KEY,"
    " failures INTEGER NOT NULL,"
    " last_failure_at BIGINT NOT NULL,"
    " locked_until BIGINT NOT NULL);";

}  // namespace sb::accounts
