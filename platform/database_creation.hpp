#pragma once
#include <filesystem>
#include <string>

namespace sb {

// Makes FILE an SQLite database holding SCHEMA when nothing lies at FILE yet (":memory:" is no
// file). It is built under a temporary name beside it (creationName), synced, and only then
// renamed into place, the folder synced too: a kill or a full disk in the middle never leaves a
// half-made FILE (an empty one would read as a store that lost everything), only a temporary
// file that the next creation clears away. VFS picks SQLite's file layer (for fault injection).
// Returns why it failed, FILE then still absent; empty when something lies at FILE now. The
// stores then open FILE without SQLite's own creation, which would leave an empty file on a kill.
std::string createDatabaseIfMissing(const std::filesystem::path& file, const char* schema, const char* vfs = nullptr);

// The temporary name FILE is built under.
std::filesystem::path creationName(const std::filesystem::path& file);

}  // namespace sb
