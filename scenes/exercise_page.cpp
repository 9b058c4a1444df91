#include "activities/exercise_guide.hpp"
#include "scenes/activity_pages.hpp"
#include "scenes/menu_layout.hpp"

namespace sb {
namespace {

// The note over the page that each opening starts with; "다음에 할게요" leaves the page.
Object& buildSafetyNote(World& world, Object& page, MainMenu& menu, ExerciseGuide& guide) {
    Object& backdrop = ui::screen(world, page, "safetyPop", ui::colors::dim);
    Object& card = ui::panel(world, backdrop, "card", {0, -60, 980, 1500}, ui::colors::card, 48);
    ui::label(world, card, "title", "체조하기 전에 꼭 읽어 주세요", {0, 610, 900, 130}, ui::sizes::heading,
              ui::colors::accentInk, Align::Center, true);
    ui::label(world, card, "note", kExerciseSafetyNote, {0, 110, 880, 860}, ui::sizes::body, ui::colors::ink,
              Align::Left);
    Object& ok = ui::withClick(ui::button(world, card, "okBtn", "알겠습니다. 시작할게요", {0, -430, 860, 180}));
    ui::buttonOf(ok).onClick.bind(guide, &ExerciseGuide::SafetyOK);
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
    Object& later = ui::withClick(ui::button(world, card, "laterBtn", "다음에 할게요", {0, -630, 860, 160}, quiet));
    ui::buttonOf(later).onClick.bind(menu, &MainMenu::ActiRoomBackClick);
    return backdrop;
}

}  // namespace

void fillExercisePage(World& world, Object& page, MainMenu& menu) {
    auto& guide = page.addComponent<ExerciseGuide>();
    guide.stepTX = ui::labelOf(ui::label(world, page, "stepText", "", {0, 680, 960, 80}, ui::sizes::body,
                                         ui::colors::softInk));
    guide.titleTX = ui::labelOf(ui::label(world, page, "titleText", "", {0, 590, 960, 100}, ui::sizes::heading,
                                          ui::colors::action, Align::Center, true));
    Object& picture = ui::panel(world, page, "picture", {0, 215, 640, 640}, ui::colors::card, 40);
    guide.pictureIMG = *picture.getComponent<Image>();
    picture.getComponent<Image>()->preserveAspect = true;
    guide.howToTX = ui::labelOf(ui::label(world, page, "howToText", "", {0, -290, 980, 340}, ui::sizes::body,
                                          ui::colors::ink, Align::Left));
    guide.timeTX = ui::labelOf(ui::label(world, page, "timeText", "", {0, -530, 980, 110}, ui::sizes::heading,
                                         ui::colors::accentInk, Align::Center, true));

    ui::ButtonStyle side{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 36};
    Object& prev = ui::withClick(ui::button(world, page, "prevBtn", "이전 동작", {-355, -700, 330, 170}, side));
    ui::buttonOf(prev).onClick.bind(guide, &ExerciseGuide::PrevStep);
    Object& timer = ui::withClick(ui::button(world, page, "timerBtn", "시작", {0, -700, 340, 170}));
    ui::buttonOf(timer).onClick.bind(guide, &ExerciseGuide::TimerClick);
    Object& next = ui::withClick(ui::button(world, page, "nextBtn", "다음 동작", {355, -700, 330, 170}, side));
    ui::buttonOf(next).onClick.bind(guide, &ExerciseGuide::NextStep);
    guide.prevBtn = ui::buttonOf(prev);
    guide.nextBtn = ui::buttonOf(next);
    guide.timerBtnTX = ui::labelOf(timer);
    ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
    Object& safety = ui::atBottom(ui::withClick(ui::button(world, page, "safetyBtn", "주의할 점", {0, -875, 500, 130}, quiet)));
    ui::buttonOf(safety).onClick.bind(guide, &ExerciseGuide::SafetyOpen);

    guide.safetyPop = buildSafetyNote(world, page, menu, guide);
}

}  // namespace sb
