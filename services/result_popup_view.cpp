#include "services/result_popup_view.hpp"

#include "platform/animation.hpp"
#include "platform/ui_events.hpp"
#include "services/game_popup_mgr.hpp"
#include "services/ui_builders.hpp"

namespace sb {
namespace {

constexpr float kShowFromScale = 0.6f;
constexpr float kCardWidth = 920;
constexpr float kCardHeight = 1240;
constexpr float kLineWidth = 820;
constexpr Vec2 kButtonSize{720, 180};

}  // namespace

Object& buildResultPopup(World& world, Object& parent) {
    World::BuildScope scope(world);
    Object& popup = world.create("gamePopUp", &parent);
    popup.transform().size = {kCanvasWidth, kCanvasHeight};

    // The tween scales the whole popup; the backdrop is large enough to cover the canvas even at the
    // smallest scale, so no tap reaches the game underneath while the popup grows.
    makePanel(popup, "backdrop", {0, 0}, {kCanvasWidth / kShowFromScale, kCanvasHeight / kShowFromScale},
              {palette::dim, 0, true});

    Object& card = makePanel(popup, "card", {0, 0}, {kCardWidth, kCardHeight}, {palette::paper, 56, true}).object();
    makeLabel(card, "title", "결과", {0, 500}, {kLineWidth, 130}, {84, palette::ink, true});
    Text& result = makeLabel(card, "resultText", "0", {0, 280}, {kLineWidth, 230}, {140, palette::ink, true});
    makeLabel(card, "highScoreCaption", "최고 점수", {0, 95}, {kLineWidth, 90}, {56, palette::muted});
    Text& best = makeLabel(card, "highScoreText", "0", {0, -25}, {kLineWidth, 130}, {84, palette::ink, true});
    makeButton(card, "retryBtn", "다시 하기", {0, -260}, kButtonSize, {palette::accent, palette::paper, 68});
    makeButton(card, "exitBtn", "나가기", {0, -480}, kButtonSize, {palette::quiet, palette::ink, 68});

    auto& mgr = popup.addComponent<GamePopUpMgr>();
    mgr.resultText = result;
    mgr.highScoreText = best;

    auto& tween = popup.addComponent<TweenPlayer>();
    tween.property = Track::Property::Scale;
    tween.from = {kShowFromScale, kShowFromScale, 1, 1};
    tween.to = {1, 1, 1, 1};
    tween.duration = 0.25f;

    popup.setActive(false);
    return popup;
}

}  // namespace sb
