#include "platform/data_folder.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace sb {

void syncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    // A folder that cannot be made (a read-only disk) leaves reading possible; writes then fail.
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
}

std::filesystem::path DataFolder::resolve(const std::filesystem::path& file) const {
    return file.is_absolute() ? file : folder_ / file;
}

std::string DataFolder::persistentDataPath() const {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(folder_ / "files", error);
    return (error ? folder_ / "files" : absolute).string();
}

bool DataFolder::exists(const std::filesystem::path& file) const { return std::filesystem::exists(resolve(file)); }

std::optional<std::string> DataFolder::readAll(const std::filesystem::path& file) const {
    std::ifstream in(resolve(file), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void DataFolder::writeAll(const std::filesystem::path& file, const std::string& text) const {
    const auto target = resolve(file);
    auto temp = target;
    temp += ".tmp";
    auto fail = [&](const char* step, int code) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        throw DataWriteError("cannot " + std::string(step) + " " + temp.string() + ": " + std::strerror(code));
    };
    // Asked before the step, so a refused step has not touched the disk.
    auto gate = [&](const char* step) {
        if (gate_ && !gate_(step)) fail(step, ENOSPC);
    };
    gate("create");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("create", errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    for (std::size_t at = 0; at < text.size();) {
        gate("write");
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("write", n < 0 ? errno : ENOSPC);
        at += static_cast<std::size_t>(n);
    }
    gate("sync");
    if (::fsync(fd) != 0) fail("sync", errno);
    gate("rename");
    if (::rename(temp.c_str(), target.c_str()) != 0) fail("rename", errno);
    // The rename itself is kept once the folder is synced; a failure here loses nothing written.
    syncFolderOf(target);
}

}  // namespace sb
