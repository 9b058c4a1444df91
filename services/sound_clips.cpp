#include "services/sound_clips.hpp"

namespace sb::clips {

AudioClip right() { return {"sounds/right", 0.60f}; }
AudioClip wrong() { return {"sounds/wrong", 0.50f}; }
AudioClip click() { return {"sounds/click", 0.08f}; }
AudioClip gameBgm() { return {"sounds/game_bgm", 20.0f}; }

}  // namespace sb::clips
