#include "selfcheck/check_list_screen.hpp"

#include "selfcheck/check_list_checker.hpp"
#include "selfcheck/check_score.hpp"
#include "selfcheck/check_set_sc.hpp"
#include "selfcheck/self_check_views.hpp"
#include "services/form_builders.hpp"
#include "services/sound_manager.hpp"
#include "services/stack_layout.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

namespace sb {
namespace {

constexpr float kRowWidth = 960;
constexpr float kTextWidth = 880;
constexpr float kPad = 28;
constexpr float kAnswerHeight = 150;
constexpr float kHeadingSize = 62;

// A row: its statement first (the first text in the row), then the Yes and No buttons under it.
Template rowTemplate(World& world) {
    return {"checkset", [&world](Object& root) {
                ui::place(root, {0, 0, kRowWidth, 300});
                auto& look = root.addComponent<Image>();
                look.color = ui::colors::card;
                look.cornerRadius = 28;
                ui::label(world, root, "Text", "", {0, 0, kTextWidth, 100}, ui::sizes::body, ui::colors::ink,
                          Align::Left);
                auto& score = root.addComponent<CheckScore>();
                auto& relay = root.addComponent<ListChecker>();
                Object& yes = ui::withClick(ui::button(world, root, "YesBt", "예", {-230, 0, 400, kAnswerHeight}));
                ui::ButtonStyle no{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 36};
                Object& noBt = ui::withClick(ui::button(world, root, "NoBt", "아니요", {230, 0, 400, kAnswerHeight}, no));
                ui::buttonOf(yes).onClick.bind(score, &CheckScore::BtYesClick);
                ui::buttonOf(yes).onClick.bind(relay, &ListChecker::Checking);
                ui::buttonOf(noBt).onClick.bind(score, &CheckScore::BtNoClick);
                ui::buttonOf(noBt).onClick.bind(relay, &ListChecker::Checking);
                score.YesBt = yes;
                score.NoBt = noBt;
            }};
}

// Sizes a row to its text; a heading reads as a bold band of its own colour.
void fitCheckRow(Object& row, bool heading) {
    Object& text = *row.child("Text");
    Text& t = *text.getComponent<Text>();
    if (heading) {
        t.fontSize = kHeadingSize;
        t.bold = true;
        t.color = ui::colors::actionText;
        row.getComponent<Image>()->color = ui::colors::action;
    }
    const float textHeight = ui::shownHeight(row.world(), t, kTextWidth);
    const float answers = heading ? 0 : kAnswerHeight + kPad;
    const float height = textHeight + answers + 2 * kPad;
    row.transform().size.y = height;
    text.transform().size.y = textHeight;
    text.transform().localPosition.y = height / 2 - kPad - textHeight / 2;
    for (const char* name : {"YesBt", "NoBt"}) row.child(name)->transform().localPosition.y = -height / 2 + kPad + kAnswerHeight / 2;
}

}  // namespace

CheckListPopup buildCheckListPopup(World& world, Object& canvas, SoundManager& sounds) {
    World::BuildScope scope(world);
    ClosablePage page = closablePage(world, canvas, "checkPop", "checkTitle");
    Object& pop = page.page;
    Text& title = page.title;
    Object& close = page.closeBtn;
    ui::atTop(ui::label(world, pop, "hint", "그렇다면 '예', 아니면 '아니요'를 누르세요.", {0, 660, 1000, 90},
                        ui::sizes::body, ui::colors::softInk));

    Object& content = ui::scrollArea(world, pop, "list", {0, -130, 1020, 1500}, 1500);
    content.setName("Content");
    fitToScreen(*content.parent());
    content.addComponent<StackLayout>();
    auto& set = content.addComponent<CheckSetSC>();
    set.checkset = rowTemplate(world);
    set.fitRow = fitCheckRow;
    set.checkTitleText = title;

    set.loadFail = loadFailNotice(world, pop, {0, -130, 1020, 1500}, "문항을");

    Object& card = resultCard(world, pop, "CheckResult", 1400);
    set.Result = ui::label(world, card, "Result", "", {0, 40, 880, 940}, ui::sizes::body, ui::colors::ink, Align::Left)
                     .getComponent<Text>();
    Object& ok = ui::atBottom(ui::withClick(ui::button(world, card, "okBtn", "확인", {0, -580, 600, ui::sizes::buttonHeight})));
    set.CheckResult = card.parent();

    auto& checker = pop.addComponent<CheckListChecker>();
    checker.checkSetSc = set;
    checker.soundManager = sounds;
    set.checkListChecker = checker;
    pop.setActive(false);
    return {pop, set, checker, close, ok};
}

}  // namespace sb
