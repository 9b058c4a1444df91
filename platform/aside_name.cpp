#include "platform/aside_name.hpp"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace sb {
namespace {

std::string dateStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::filesystem::path asideName(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".damaged-" + dateStamp();
    std::filesystem::path aside = stem;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++n)
        aside = stem + "-" + std::to_string(n);
    return aside;
}

std::filesystem::path moveDatabaseAside(const std::filesystem::path& file, std::error_code& error) {
    const std::filesystem::path aside = asideName(file);
    std::filesystem::rename(file, aside, error);
    if (error) return aside;
    for (const char* part : {"-wal", "-shm"}) {
        std::error_code ignored;
        const std::filesystem::path from = file.string() + part;
        if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, aside.string() + part, ignored);
    }
    return aside;
}

}  // namespace sb
