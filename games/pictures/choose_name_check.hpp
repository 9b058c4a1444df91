#pragma once
#include "services/resource_check.hpp"

namespace sb {

// What the picture-name game needs of its table "ChooseName" and of its pictures under
// "Game_Img/ChooseName/".
void checkChooseNameTable(ResourceCheck& check);

}  // namespace sb
