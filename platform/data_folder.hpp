#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace sb {

// A write to the data folder that did not happen (a full or read-only disk); the file it was
// meant for holds what it held before.
struct DataWriteError : std::runtime_error {
    using runtime_error::runtime_error;
};

// Syncs the folder holding FILE, so a file just renamed into it keeps its new name after a power
// cut; a folder that cannot be synced is left as it is.
void syncFolderOf(const std::filesystem::path& file);

// Files in the app's persistent data folder.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path folder);
    const std::filesystem::path& path() const { return folder_; }
    // The path text of the app's own storage folder, to which behaviours append a file name
    // (<folder>/files); absolute, so a relative data folder is resolved once.
    std::string persistentDataPath() const;
    bool exists(const std::filesystem::path& file) const;
    std::optional<std::string> readAll(const std::filesystem::path& file) const;
    // Replaces the whole file through a synced temporary file and a rename, so a crash never
    // leaves half a file. Throws DataWriteError, the old file untouched and no temporary left.
    void writeAll(const std::filesystem::path& file, const std::string& text) const;

    // Asked before each step of a write that touches the disk (create, write, sync, rename);
    // a step it answers false for fails as the disk would. For fault-injection tests.
    void setWriteGate(std::function<bool(const char* step)> gate) { gate_ = std::move(gate); }

private:
    std::filesystem::path resolve(const std::filesystem::path& file) const;
    std::filesystem::path folder_;
    std::function<bool(const char* step)> gate_;
};

}  // namespace sb
