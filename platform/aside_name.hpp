#pragma once
#include <filesystem>
#include <system_error>

namespace sb {

// The dated name under which a damaged FILE is kept beside it ("MarovelData.json.damaged-20260101-093000");
// a number is added when that name is taken (two damages in one second).
std::filesystem::path asideName(const std::filesystem::path& file);

// Moves a damaged SQLite FILE to its aside name, its journal files ("-wal", "-shm") with it, since
// they belong to it; the aside name, or ERROR set when FILE itself could not be moved.
std::filesystem::path moveDatabaseAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace sb
