#include "platform/pictures.hpp"

#include "platform/png_decoder.hpp"
#include "platform/resources.hpp"

#include <algorithm>
#include <atomic>

namespace sb {
namespace {

std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

}  // namespace

Pictures::Pictures(const Resources& resources, std::size_t decodedBudget)
    : resources_(resources), id_(nextId()), decoded_(decodedBudget, nullptr) {}

Pictures::Known& Pictures::known(const std::string& path) {
    auto [it, fresh] = known_.try_emplace(path);
    if (fresh && resources_.hasPicture(path)) {
        it->second.exists = true;
        it->second.file = resources_.pictureFile(path);
    }
    return it->second;
}

Picture Pictures::load(const std::string& path) { return known(path).exists ? Picture(path) : Picture(); }

std::shared_ptr<const PixelImage> Pictures::pixels(const std::string& path) {
    if (auto* kept = decoded_.find(path)) return *kept;
    Known& k = known(path);
    if (!k.exists || k.undecodable) return nullptr;
    std::optional<PixelImage> decoded = decodePng(k.file);
    if (!decoded) {
        k.undecodable = true;
        return nullptr;
    }
    auto shared = std::make_shared<const PixelImage>(std::move(*decoded));
    return decoded_.insert(path, shared, std::max<std::size_t>(1, shared->bytes()));
}

}  // namespace sb
