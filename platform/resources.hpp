#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace sb {

// Read-only content shipped with the app: tables by name, pictures and sounds by path.
class Resources {
public:
    virtual ~Resources() = default;
    // The whole text of tables/NAME.csv, or nothing when no such table ships.
    virtual std::optional<std::string> text(const std::string& name) const = 0;
    // Whether a picture exists at PATH (a folder path and a number or name, without extension).
    virtual bool hasPicture(const std::string& path) const = 0;
    // The file behind a picture or sound path, for backends that load it.
    virtual std::filesystem::path file(const std::string& path) const = 0;
};

// Resources read from a folder on disk (tables/, pictures/, sounds/ beneath it).
class FolderResources : public Resources {
public:
    explicit FolderResources(std::filesystem::path root);
    std::optional<std::string> text(const std::string& name) const override;
    bool hasPicture(const std::string& path) const override;
    std::filesystem::path file(const std::string& path) const override;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The resources folder of this build: $SARANGBANG_RESOURCES, else the source tree's.
std::filesystem::path defaultResourceRoot();

}  // namespace sb
