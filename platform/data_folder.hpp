#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace sb {

// Files in the app's persistent data folder.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path folder);
    const std::filesystem::path& path() const { return folder_; }
    bool exists(const std::filesystem::path& file) const;
    std::optional<std::string> readAll(const std::filesystem::path& file) const;
    // Replaces the whole file through a temporary file and a rename, so a crash never leaves half a file.
    void writeAll(const std::filesystem::path& file, const std::string& text) const;

private:
    std::filesystem::path resolve(const std::filesystem::path& file) const;
    std::filesystem::path folder_;
};

}  // namespace sb
