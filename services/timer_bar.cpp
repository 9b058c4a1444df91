#include "services/timer_bar.hpp"

#include "platform/world.hpp"

#include <algorithm>

namespace sb {

namespace {
constexpr float kFullTime = 60.0f;
}

void TimerBar::ResetTime() { playtime = kFullTime; }

void TimerBar::update() {
    playtime -= world().time().deltaTime;
    // The fill follows the clock before it is held at 0; the image itself only takes 0 to 1.
    if (Image* image = bar.get()) image->fillAmount = std::clamp(playtime / kFullTime, 0.0f, 1.0f);
    if (playtime < 0) playtime = 0;
}

}  // namespace sb
