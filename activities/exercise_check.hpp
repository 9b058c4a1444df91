#pragma once
#include "services/resource_check.hpp"

namespace sb {

// Every movement of the seated routine has its picture, and it decodes.
void checkExercisePictures(ResourceCheck& check);

}  // namespace sb
