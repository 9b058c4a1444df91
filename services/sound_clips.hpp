#pragma once
#include "platform/audio.hpp"

namespace sb::clips {

// The shipped sounds by resource path, with the lengths of their files.
AudioClip right();    // right answer
AudioClip wrong();    // wrong answer
AudioClip click();    // button press
AudioClip gameBgm();  // game music, looped

}  // namespace sb::clips
