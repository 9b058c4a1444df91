#include "shell/small_behaviours/layout_behaviours.hpp"

#include "platform/edge_pin.hpp"
#include "platform/world.hpp"

#include <algorithm>
#include <cmath>

namespace sb {

void ScrollFitting::update() {
    if (!target) return;
    float& size = target->transform().size.y;
    const float before = size;
    const float height = world().screenSize().y;
    if (height >= 2160) size = static_cast<float>(size2);
    else if (height >= 1280) size = static_cast<float>(size1);
    if (laidOut) size = std::min(size, *laidOut + growthOf(world(), target->parent()));
    // A scroll view keeps its content's top at its own top edge when its box changes.
    if (auto* scroll = target->getComponent<sb::ScrollView>(); scroll && size != before)
        scroll->scrollTo(scroll->scrollOffset());
}

ScrollFitting& fitToScreen(Object& view) {
    auto& fitting = view.addComponent<ScrollFitting>();
    fitting.target = view;
    const float height = view.transform().size.y;
    fitting.size1 = static_cast<int>(std::lround(height));
    fitting.size2 = fitting.size1 + 200;
    fitting.laidOut = height;
    return fitting;
}

void shell::ScrollView::start() { scrollRect = object().getComponent<sb::ScrollView>(); }

void shell::ScrollView::SetContentSize() {
    if (scrollRect && scrollRect->content) scrollRect->content->transform().size = {100, 100};
}

void SetImageSize::update() {
    if (targetRect) targetRect->transform().size = sizeXY;
}

void SetScaleZero::ScaleZero() {
    if (target) target->transform().localScale = {0, 0, 0};
}

void Scale1::start() { object().transform().localScale = {1, 1, 1}; }

void MoveOBJ::update() {
    // Local y: along the object's own axis, turned by its rotation about z.
    constexpr float kRadians = 3.14159265358979f / 180.0f;
    const float turn = object().transform().localRotation.z * kRadians;
    const float step = y * world().time().deltaTime;
    object().transform().localPosition.x -= std::sin(turn) * step;
    object().transform().localPosition.y += std::cos(turn) * step;
}

void RotateImage::RotateImg() {
    if (!rectTransform) return;
    const int quarter = world().random().range(0, 4);
    float& z = rectTransform->transform().localRotation.z;
    // Kept within one turn, so four quarters read as upright again.
    z = std::fmod(z + 90.0f * static_cast<float>(quarter), 360.0f);
}

}  // namespace sb
