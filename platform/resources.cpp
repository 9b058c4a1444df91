#include "platform/resources.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sb {
namespace {

std::filesystem::path fromVariable(const char* name, const std::filesystem::path& otherwise) {
    if (const char* env = std::getenv(name); env && *env) return env;
    return otherwise;
}

}  // namespace

FolderResources::FolderResources(std::filesystem::path root, std::filesystem::path pictures)
    : root_(std::move(root)), pictures_(pictures.empty() ? root_ : std::move(pictures)) {}

std::optional<std::string> FolderResources::text(const std::string& name) const {
    std::ifstream in(root_ / "tables" / (name + ".csv"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool FolderResources::hasPicture(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_regular_file(pictureFile(path), error);
}

std::filesystem::path FolderResources::file(const std::string& path) const {
    std::filesystem::path p = root_ / path;
    if (p.has_extension() && std::filesystem::exists(p)) return p;
    for (const char* ext : {".png", ".wav", ".ogg"}) {
        std::filesystem::path withExt = p;
        withExt += ext;
        if (std::filesystem::exists(withExt)) return withExt;
    }
    return p;
}

// Pictures are PNG files only, so finding one costs no search among extensions.
std::filesystem::path FolderResources::pictureFile(const std::string& path) const {
    std::filesystem::path p = pictures_ / path;
    p += ".png";
    return p;
}

ResourceRoots resourceRoots(const std::filesystem::path& share) {
    std::error_code error;
    const bool installed = !share.empty() && std::filesystem::is_directory(share / "tables", error);
    return {fromVariable("SARANGBANG_RESOURCES", installed ? share : std::filesystem::path(SARANGBANG_RESOURCES)),
            fromVariable("SARANGBANG_PICTURES",
                         installed ? share / "pictures" : std::filesystem::path(SARANGBANG_PICTURES))};
}

std::filesystem::path installedShareFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return exe.parent_path().parent_path() / "share" / "sarangbang";
}

ResourceRoots defaultResourceRoots() { return resourceRoots(installedShareFolder()); }

std::filesystem::path defaultResourceRoot() { return defaultResourceRoots().resources; }

std::unique_ptr<FolderResources> shippedResources() {
    ResourceRoots roots = defaultResourceRoots();
    return std::make_unique<FolderResources>(roots.resources, roots.pictures);
}

}  // namespace sb
