#include "server/open_store.hpp"

#include "server/postgres_store.hpp"
#include "server/sqlite_store.hpp"

namespace sb::accounts {

std::unique_ptr<AccountStore> openStore(const std::optional<std::string>& databaseUrl,
                                        const std::filesystem::path& dataDir) {
    if (databaseUrl) return std::make_unique<PostgresStore>(*databaseUrl);
    return std::make_unique<SqliteStore>(dataDir / "accounts.sqlite");
}

}  // namespace sb::accounts
