#pragma once
#include "platform/behaviour.hpp"

namespace sb {

// Components the object model names for a facility map search and a screen capture. They hold
// no fields and do nothing of their own: a screen that carries one gains no behaviour from it.
class NaverMapApi : public Behaviour {};
class SisulSearchManager : public Behaviour {};
class ScreenShot : public Behaviour {};

}  // namespace sb
