#pragma once
#include "services/resource_check.hpp"

namespace sb {

// The fruit and insect games' targets and obstacles: every numbered picture is there and decodes.
void checkWavePictures(ResourceCheck& check);

}  // namespace sb
