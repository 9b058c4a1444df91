#pragma once
#include "platform/behaviour.hpp"
#include "platform/ref.hpp"
#include "platform/widgets.hpp"

namespace sb {

// A time-left bar: its image's fill shows the seconds left out of 60.
class TimerBar : public Behaviour {
public:
    Ref<Image> bar;
    float playtime = 60;
    Ref<Text> TimeTX;  // kept for the screens that set it; the bar shows no text

    // Sets the clock back to 60 s.
    void ResetTime();
    void update() override;
};

}  // namespace sb
