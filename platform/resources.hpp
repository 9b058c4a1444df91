#pragma once
#include <filesystem>
#include <memory>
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
    // The file behind a sound path (or another path under the root), for backends that load it.
    virtual std::filesystem::path file(const std::string& path) const = 0;
    // The file behind a picture path; pictures may live apart from tables and sounds.
    virtual std::filesystem::path pictureFile(const std::string& path) const { return file(path); }
};

// Resources read from folders on disk: tables/ and sounds/ beneath ROOT, pictures beneath
// PICTURES (ROOT itself when not given), each a PNG file named after its path.
class FolderResources : public Resources {
public:
    explicit FolderResources(std::filesystem::path root, std::filesystem::path pictures = {});
    std::optional<std::string> text(const std::string& name) const override;
    bool hasPicture(const std::string& path) const override;
    std::filesystem::path file(const std::string& path) const override;
    std::filesystem::path pictureFile(const std::string& path) const override;
    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& pictureRoot() const { return pictures_; }

private:
    std::filesystem::path root_;
    std::filesystem::path pictures_;
};

// Where the shipped resources are: tables and sounds, and the pictures generated at build time.
struct ResourceRoots {
    std::filesystem::path resources;
    std::filesystem::path pictures;
};

// Each root from its variable when set ($SARANGBANG_RESOURCES, $SARANGBANG_PICTURES), else
// from SHARE (an installed share/sarangbang holding tables/), else this build's folders.
ResourceRoots resourceRoots(const std::filesystem::path& share);
// The share/sarangbang folder beside the running executable's bin/ folder, whether or not it exists.
std::filesystem::path installedShareFolder();
// resourceRoots(installedShareFolder()).
ResourceRoots defaultResourceRoots();
std::filesystem::path defaultResourceRoot();
// The resources the app ships, found as defaultResourceRoots() says.
std::unique_ptr<FolderResources> shippedResources();

}  // namespace sb
