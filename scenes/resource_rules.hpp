#pragma once
#include "services/resource_check.hpp"

#include <vector>

namespace sb {

// The resource rule of every game that ships, for `sarangbang check`. A new game adds its rule here.
const std::vector<ResourceRule>& resourceRules();

}  // namespace sb
