#pragma once
#include "server/account_store.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace sb::accounts {

// PostgreSQL when a database address is given, else DATA_DIR/accounts.sqlite.
std::unique_ptr<AccountStore> openStore(const std::optional<std::string>& databaseUrl,
                                        const std::filesystem::path& dataDir);

}  // namespace sb::accounts
