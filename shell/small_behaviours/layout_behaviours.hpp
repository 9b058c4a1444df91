#pragma once
#include "platform/behaviour.hpp"
#include "platform/geometry.hpp"
#include "platform/object.hpp"
#include "platform/widgets.hpp"

#include <optional>

namespace sb {

// Gives a long page's scroll area a height that suits the screen: SIZE2 on very tall screens
// (2160 pixels or more), SIZE1 from 1280, and what the scene gave it on shorter ones.
class ScrollFitting : public Behaviour {
public:
    Ref<Object> target;
    int size1 = 1250;
    int size2 = 1450;
    // When set, the height TARGET was laid out with on the 1920-unit reference canvas: it then
    // grows past it by no more than its page has grown, so it never runs under the bars. (A
    // 1440 x 2560 screen is 2160 pixels high, yet its canvas is no taller than the reference.)
    std::optional<float> laidOut;
    void update() override;
};

// Has VIEW, the scroll area of a long page as laid out, fit the screen: 200 units taller on very
// tall screens, within the room its page has.
ScrollFitting& fitToScreen(Object& view);

namespace shell {
// Resets the content of the scroll view on its own object to a small square. (The scroll view
// widget itself is sb::ScrollView.)
class ScrollView : public Behaviour {
public:
    Ref<sb::ScrollView> scrollRect;  // taken from its own object when it starts
    void start() override;
    void SetContentSize();
};
}  // namespace shell

// Holds TARGETRECT at the size SIZEXY, whatever else sizes it.
class SetImageSize : public Behaviour {
public:
    Ref<Object> targetRect;
    Vec2 sizeXY;
    void update() override;
};

// Hides TARGET by scaling it to nothing.
class SetScaleZero : public Behaviour {
public:
    Ref<Object> target;
    void ScaleZero();
};

// Shows its own object at its natural scale when it starts.
class Scale1 : public Behaviour {
public:
    void start() override;
};

// Moves its own object along its local y axis at Y units per second of game time.
class MoveOBJ : public Behaviour {
public:
    float y = 0;
    void update() override;
};

// Turns RECTTRANSFORM by a random quarter turn (0, 90, 180 or 270 degrees) on each call.
class RotateImage : public Behaviour {
public:
    Ref<Object> rectTransform;
    void RotateImg();
};

}  // namespace sb
