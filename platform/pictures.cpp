#include "platform/pictures.hpp"

#include "platform/resources.hpp"

namespace sb {

Picture Pictures::load(const std::string& path) {
    auto [it, fresh] = known_.try_emplace(path, false);
    if (fresh) it->second = resources_.hasPicture(path);
    return it->second ? Picture(path) : Picture();
}

}  // namespace sb
