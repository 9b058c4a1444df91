#include "platform/ui_events.hpp"

#include "platform/camera.hpp"
#include "platform/pixel_canvas.hpp"
#include "platform/widgets.hpp"
#include "platform/world.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sb {
namespace {

bool takesPointer(const Object& o) {
    if (auto* img = o.getComponent<Image>(); img && img->raycastTarget) return true;
    return o.getComponent<Button>() || o.getComponent<Toggle>() || o.getComponent<Dropdown>() ||
           o.getComponent<InputField>() || o.getComponent<DragArea>();
}

void hitWalk(Object& o, Vec2 p, std::optional<Rect> clip, Object*& hit) {
    if (!o.activeInHierarchy() || !o.alive()) return;
    // A 3-D part of the tree has no canvas rectangles: rays from its camera reach it.
    if (o.getComponent<WorldSpace>()) return;
    Rect r = o.worldRect();
    bool inClip = !clip || clip->contains(p);
    if (inClip && r.contains(p) && takesPointer(o)) hit = &o;
    if (o.getComponent<ScrollView>()) clip = r;
    for (auto& c : o.children()) hitWalk(*c, p, clip, hit);
}

template <class T>
T* inAncestors(Object* o) {
    for (; o; o = o->parent())
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

// The first shown T in the world, in drawing order, for which WANTED holds.
template <class T, class Pred>
T* firstShown(Object& o, const Pred& wanted) {
    if (!o.activeInHierarchy()) return nullptr;
    if (auto* t = o.getComponent<T>(); t && wanted(*t)) return t;
    for (auto& c : o.children())
        if (auto* t = firstShown<T>(*c, wanted)) return t;
    return nullptr;
}
template <class T, class Pred>
T* firstShown(World& world, const Pred& wanted) {
    for (Object* r : world.roots())
        if (auto* t = firstShown<T>(*r, wanted)) return t;
    return nullptr;
}

Dropdown* openDropdown(World& w) { return firstShown<Dropdown>(w, [](Dropdown& d) { return d.expanded; }); }
InputField* focusedField(World& w) { return firstShown<InputField>(w, [](InputField& f) { return f.focused; }); }

// Leaving a field drops any half-composed syllable with the focus.
void endEdit(InputField& f) {
    f.focused = false;
    f.composition.clear();
    f.onEndEdit.invoke(f.text());
}

// P (a canvas point) in AREA's own units, from its top-left corner.
Vec2 inArea(const DragArea& area, Vec2 p) {
    const Rect r = area.object().worldRect();
    const Vec2 w = canvasToWorld(p, area.world().canvasSize());
    return {w.x - (r.cx - r.w / 2), (r.cy + r.h / 2) - w.y};
}

constexpr float kDragThreshold = 24;  // reference units a finger may wander and still press

void release(World& world, EventSystem::PointerState& ps, Vec2 at) {
    Object* target = ps.target.get();
    if (auto* b = target ? target->getComponent<Button>() : nullptr) b->held = false;
    bool same = false;
    for (Object* o = hitTest(world, at); o && target && !same; o = o->parent()) same = o == target;
    same = same && !ps.dragged;
    ps.target = {};
    ps.scroll = {};
    if (!same) return;
    if (auto* b = target->getComponent<Button>()) b->press();
    else if (auto* t = target->getComponent<Toggle>()) t->press();
    else if (auto* d = target->getComponent<Dropdown>()) {
        if (d->interactable) d->expanded = !d->expanded;
    } else if (auto* f = target->getComponent<InputField>()) {
        if (f->interactable) f->focused = true;
    }
}

}  // namespace

Vec2 canvasSizeFor(Vec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return {kCanvasWidth, kCanvasHeight};
    return {kCanvasWidth, std::max(kCanvasHeight, kCanvasWidth * pixels.y / pixels.x)};
}

Rect canvasRect(const World& world) { return {0, 0, world.canvasSize().x, world.canvasSize().y}; }

Object* hitTest(World& world, Vec2 canvasPoint) {
    Vec2 p = canvasToWorld(canvasPoint, world.canvasSize());
    Object* hit = nullptr;
    for (Object* r : world.roots()) hitWalk(*r, p, std::nullopt, hit);
    return hit;
}

Rect dropdownOptionRect(const Dropdown& dropdown, int option) {
    Rect r = dropdown.object().worldRect();
    // A list that would run past the bottom of the canvas is lifted until its last option is on
    // it, over the dropdown itself if need be, so every option can be reached.
    const float bottom = r.cy - r.h / 2 - r.h * static_cast<float>(dropdown.options.size());
    const float lift = std::max(0.0f, -dropdown.world().canvasSize().y / 2 - bottom);
    return {r.cx, r.cy - r.h * (option + 1) + lift, r.w, r.h};
}

void EventSystem::handle(World& world) {
    PointerState& ps = pointer_;
    for (const InputEvent& e : world.input().events()) {
        Vec2 wp = canvasToWorld(e.position, world.canvasSize());
        switch (e.kind) {
        case InputEvent::Kind::PointerDown: {
            // An open option list takes the press first; a press elsewhere closes it.
            if (Dropdown* open = openDropdown(world)) {
                for (int i = 0; i < static_cast<int>(open->options.size()); ++i)
                    if (dropdownOptionRect(*open, i).contains(wp)) open->setValue(i);
                open->expanded = false;
                ps.target = {};
                ps.dragged = true;
                break;
            }
            Object* hit = hitTest(world, e.position);
            if (InputField* f = focusedField(world); f && (!hit || f != hit->getComponent<InputField>())) endEdit(*f);
            if (DragArea* area = inAncestors<DragArea>(hit); area && area->takes()) {
                ps = {};
                ps.drag = Ref<DragArea>(area);
                area->onDragStart.invoke(inArea(*area, e.position));
                break;
            }
            Object* target = nullptr;
            for (Object* o = hit; o && !target; o = o->parent())
                if (o->getComponent<Button>() || o->getComponent<Toggle>() || o->getComponent<Dropdown>() ||
                    o->getComponent<InputField>())
                    target = o;
            ps.target = Ref<Object>(target);
            ps.scroll = Ref<ScrollView>(inAncestors<ScrollView>(hit));
            ps.downAt = ps.last = e.position;
            ps.dragged = false;
            if (auto* b = target ? target->getComponent<Button>() : nullptr) b->held = b->pressable();
            break;
        }
        case InputEvent::Kind::PointerMove:
            if (DragArea* area = ps.drag.get()) area->onDragMove.invoke(inArea(*area, e.position));
            if (ScrollView* s = ps.scroll.get()) {
                if (std::hypot(e.position.x - ps.downAt.x, e.position.y - ps.downAt.y) > kDragThreshold)
                    ps.dragged = true;
                if (ps.dragged) s->scrollBy(s->vertical ? ps.last.y - e.position.y : ps.last.x - e.position.x);
            }
            ps.last = e.position;
            break;
        case InputEvent::Kind::PointerUp:
            if (DragArea* area = ps.drag.get()) {
                ps.drag = {};
                area->onDragEnd.invoke(inArea(*area, e.position));
            }
            release(world, ps, e.position);
            break;
        case InputEvent::Kind::Scroll:
            if (auto* s = inAncestors<ScrollView>(hitTest(world, e.position))) s->scrollBy(-e.amount * 120);
            break;
        case InputEvent::Kind::TextInput:
        case InputEvent::Kind::TextEditing:
        case InputEvent::Kind::KeyDown: {
            InputField* f = focusedField(world);
            if (!f) break;
            if (e.kind == InputEvent::Kind::TextInput) {
                f->composition.clear();
                f->type(e.key);
            } else if (e.kind == InputEvent::Kind::TextEditing) {
                f->composition = e.key;
            } else if (e.key == "Backspace" && f->composition.empty()) {
                f->backspace();
            } else if (e.key == "Return") {
                endEdit(*f);
            }
            break;
        }
        default: break;
        }
    }
}

}  // namespace sb
