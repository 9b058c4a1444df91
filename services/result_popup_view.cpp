#include "services/result_popup_view.hpp"

#include "platform/animation.hpp"
#include "platform/edge_pin.hpp"
#include "platform/ui_events.hpp"
#include "services/game_popup_mgr.hpp"
#include "services/ui_builders.hpp"

namespace sb {
namespace {

constexpr float kShowFromScale = 0.6f;
constexpr float kCardWidth = 920;
constexpr float kCardHeight = 1240;
constexpr float kLineWidth = 820;
constexpr float kButtonWidth = 720;
constexpr float kButtonHeight = 180;

// A number label NAME that ends at the card's middle, with the unit "점" beside it, so the
// digits the popup writes stay bare while a reader sees what they count.
Text& points(World& world, Object& card, const char* name, float y, float size, Color color) {
    constexpr float numberWidth = 500;
    Text& number = *ui::label(world, card, name, "0", {60 - numberWidth / 2, y, numberWidth, size * 1.4f}, size, color,
                              Align::Right, true)
                        .getComponent<Text>();
    ui::label(world, card, std::string(name) + "Unit", "점", {60 + 70, y - size * 0.12f, 140, size * 1.2f},
              size * 0.6f, color, Align::Left, true);
    return number;
}

}  // namespace

Object& buildResultPopup(World& world, Object& parent) {
    World::BuildScope scope(world);
    Object& popup = ui::fullArea(world.create("gamePopUp", &parent));

    // The tween scales the whole popup; the backdrop is large enough to cover the canvas even at the
    // smallest scale, so no tap reaches the game underneath while the popup grows.
    pin(ui::panel(world, popup, "backdrop", {0, 0, kCanvasWidth / kShowFromScale, kCanvasHeight / kShowFromScale},
                  ui::colors::dim),
        Edge::Fill, 1 / kShowFromScale);

    Object& card = ui::panel(world, popup, "card", {0, 0, kCardWidth, kCardHeight}, ui::colors::card, 56);
    ui::label(world, card, "title", "수고하셨어요!", {0, 500, kLineWidth, 130}, ui::sizes::title, ui::colors::ink,
              Align::Center, true);
    Text& result = points(world, card, "resultText", 270, 140, ui::colors::action);
    Object& praise = ui::label(world, card, "newBestText", "새 최고 점수예요! 정말 잘하셨어요.", {0, 120, kLineWidth, 90},
                               ui::sizes::body, ui::colors::right, Align::Center, true);
    praise.setActive(false);
    // Where the praise would stand: a best that could not be saved earns no praise.
    Text& saveFail = *ui::label(world, card, "saveFailText", "점수를 저장하지 못했습니다.", {0, 120, kLineWidth, 90},
                                ui::sizes::body, ui::colors::warning, Align::Center, true)
                          .getComponent<Text>();
    saveFail.object().setActive(false);
    ui::label(world, card, "highScoreCaption", "최고 점수", {0, 15, kLineWidth, 90}, ui::sizes::body,
              ui::colors::softInk);
    Text& best = points(world, card, "highScoreText", -95, ui::sizes::title, ui::colors::ink);
    ui::button(world, card, "retryBtn", "다시 하기", {0, -300, kButtonWidth, kButtonHeight},
               {ui::colors::action, ui::colors::actionText, 68, 40});
    ui::button(world, card, "exitBtn", "나가기", {0, -500, kButtonWidth, kButtonHeight},
               {ui::colors::muted, ui::colors::ink, 68, 40});

    auto& mgr = popup.addComponent<GamePopUpMgr>();
    mgr.resultText = result;
    mgr.highScoreText = best;
    mgr.saveFailText = saveFail;
    mgr.newBestText = praise;

    auto& tween = popup.addComponent<TweenPlayer>();
    tween.property = Track::Property::Scale;
    tween.from = {kShowFromScale, kShowFromScale, 1, 1};
    tween.to = {1, 1, 1, 1};
    tween.duration = 0.25f;

    popup.setActive(false);
    return popup;
}

}  // namespace sb
