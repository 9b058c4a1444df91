#include "support/memory_resources.hpp"

namespace sb::test {

std::optional<std::string> MemoryResources::text(const std::string& name) const {
    ++loads;
    auto it = tables.find(name);
    if (it == tables.end()) return std::nullopt;
    return it->second;
}

}  // namespace sb::test
