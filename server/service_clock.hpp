#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace sb::accounts {

// Wall-clock Unix seconds. Tests may name a file holding a number of seconds to add, read at
// every call, so they can see locks expire without waiting for them.
class ServiceClock {
public:
    explicit ServiceClock(std::optional<std::filesystem::path> offsetFile = std::nullopt)
        : offsetFile_(std::move(offsetFile)) {}

    std::int64_t now() const;

private:
    std::optional<std::filesystem::path> offsetFile_;
};

}  // namespace sb::accounts
