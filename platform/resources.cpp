#include "platform/resources.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sb {

FolderResources::FolderResources(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> FolderResources::text(const std::string& name) const {
    std::ifstream in(root_ / "tables" / (name + ".csv"), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool FolderResources::hasPicture(const std::string& path) const {
    return std::filesystem::exists(file(path));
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

std::filesystem::path defaultResourceRoot() {
    if (const char* env = std::getenv("SARANGBANG_RESOURCES"); env && *env) return env;
    return SARANGBANG_RESOURCES;
}

}  // namespace sb
