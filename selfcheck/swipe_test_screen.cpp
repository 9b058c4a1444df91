#include "selfcheck/swipe_test_screen.hpp"

#include "selfcheck/swipe_card.hpp"
#include "selfcheck/swipe_card_manager.hpp"
#include "selfcheck/self_check_views.hpp"
#include "services/form_builders.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

namespace sb {
namespace {

constexpr float kCardWidth = 960;
constexpr float kCardHeight = 1380;

// A big answer toggle: a coloured panel with the word on it; its round mark shows the answer kept.
Toggle& answerToggle(World& world, Object& card, const char* name, const char* text, float x, Color fill,
                     ToggleGroup& group) {
    Object& o = ui::panel(world, card, name, {x, -300, 430, 210}, fill, 36);
    auto& toggle = o.addComponent<Toggle>();
    group.add(toggle);
    ui::label(world, o, "label", text, {50, 0, 300, 200}, ui::sizes::title, ui::colors::actionText, Align::Center, true);
    return toggle;
}

Template cardTemplate(World& world) {
    return {"card", [&world](Object& root) {
                ui::place(root, {0, 0, kCardWidth, kCardHeight});
                auto& look = root.addComponent<Image>();
                look.color = ui::colors::card;
                look.cornerRadius = 48;
                auto& setting = root.addComponent<CardSetting>();
                auto& swipe = root.addComponent<SwipeEffect>();
                auto& behind = root.addComponent<SecondCard>();
                auto& group = root.addComponent<ToggleGroup>();
                group.allowSwitchOff = true;

                ui::panel(world, root, "numBar", {-60, 610, 700, 36}, ui::colors::muted, 18);
                setting.numFill =
                    ui::panel(world, root, "numFill", {-60, 610, 700, 36}, ui::colors::accent, 18).getComponent<Image>();
                setting.numTxt = ui::label(world, root, "numTxt", "", {380, 610, 160, 80}, ui::sizes::body,
                                           ui::colors::action, Align::Right, true)
                                     .getComponent<Text>();
                setting.scoreTxt = ui::label(world, root, "scoreTxt", "", {0, 510, 860, 80}, ui::sizes::body,
                                             ui::colors::softInk)
                                       .getComponent<Text>();
                setting.contentTxt = ui::label(world, root, "contentTxt", "", {0, 150, 860, 560}, ui::sizes::heading,
                                               ui::colors::ink, Align::Center, true)
                                         .getComponent<Text>();
                Toggle& yes = answerToggle(world, root, "yesToggle", "예", -230, ui::colors::action, group);
                Toggle& no = answerToggle(world, root, "noToggle", "아니요", 230, ui::colors::calm, group);
                yes.onValueChanged.bind(setting, &CardSetting::AnswerYes);
                no.onValueChanged.bind(setting, &CardSetting::AnswerNo);

                ui::ButtonStyle quiet{ui::colors::muted, ui::colors::ink, ui::sizes::button, 36};
                Object& undo = ui::withClick(ui::button(world, root, "undoBtn", "◀ 이전", {-230, -570, 430, 160}, quiet));
                ui::buttonOf(undo).onClick.bind(setting, &CardSetting::UndoCard);
                Object& next = ui::withClick(ui::button(world, root, "nextBtn", "다음 ▶", {230, -570, 430, 160}, quiet));
                ui::buttonOf(next).onClick.bind(setting, &CardSetting::NextCard);
                next.setActive(false);

                // Over a card that is not in front, so only the front card takes a press.
                Object& cover = ui::panel(world, root, "screen", {0, 0, kCardWidth, kCardHeight},
                                          Color{1, 0.97f, 0.91f, 0.55f}, 48);

                setting.nextButton = next;
                setting.undoButton = undo;
                setting.se = swipe;
                setting.sc = behind;
                setting.yesToggle = yes;
                setting.noToggle = no;
                setting.toggleGroup = group;
                setting.screen = cover;
                swipe.sc = behind;
                behind.cs = setting;
            }};
}

// What each test is and where it comes from, shown under its result.
const char* kDetails[] = {
    "이 검사는 널리 쓰이는 노인 우울 척도 단축형(15문항)을 우리말로 옮긴 것입니다. 우리나라 연구에서는 8점 이상일 때 "
    "전문가와 상의해 보기를 권합니다.",
    "이 점검표는 미국 질병통제예방센터(CDC)의 낙상 예방 안내에 실린 것을 우리말로 옮긴 것입니다. 4점 이상이면 넘어질 "
    "위험이 있을 수 있습니다.",
};

}  // namespace

SwipeTestPanel buildSwipeTestPanel(World& world, Object& canvas) {
    World::BuildScope scope(world);
    ClosablePage page = closablePage(world, canvas, "swipeTest", "title");
    Object& panel = page.page;
    ui::atTop(ui::label(world, panel, "hint", "카드를 왼쪽으로 밀면 다음, 오른쪽으로 밀면 이전 문항입니다.",
                        {0, 665, 1000, 146}, ui::sizes::body, ui::colors::softInk));

    auto& manager = panel.addComponent<SwipeCardManager>();
    manager.pos = ui::place(world.create("cards", &panel), {0, -100, kCardWidth, kCardHeight});
    manager.card = cardTemplate(world);

    manager.loadFail = loadFailNotice(world, panel, {0, -100, kCardWidth, kCardHeight}, "문항을");

    Object& card = resultCard(world, panel, "resultPanel", 1700);
    Object& content = ui::scrollArea(world, card, "resultScroll", {0, 20, 940, 1300}, 1900);
    manager.scrollContent = content.parent()->getComponent<ScrollView>();
    fitToScreen(*content.parent());
    manager.resultContent = ui::label(world, content, "resultContent", "", {0, 650, 860, 560}, ui::sizes::body,
                                      ui::colors::ink, Align::Left)
                                .getComponent<Text>();
    manager.resultScore = ui::label(world, content, "resultScore", "", {0, 240, 860, 180}, ui::sizes::body,
                                    ui::colors::action, Align::Left, true)
                              .getComponent<Text>();
    for (std::size_t i = 0; i < std::size(kDetails); ++i) {
        Object& details = ui::panel(world, content, "resultDetails" + std::to_string(i + 1), {0, -200, 880, 600},
                                    ui::colors::paper, 24);
        ui::label(world, details, "text", kDetails[i], {0, 0, 800, 560}, ui::sizes::body, ui::colors::softInk,
                  Align::Left);
        details.setActive(false);
        manager.resultDetails.push_back(details);
    }
    Object& ok = ui::atBottom(ui::withClick(ui::button(world, card, "okBtn", "확인", {0, -740, 600, ui::sizes::buttonHeight})));
    manager.resultPanel = card.parent();

    panel.setActive(false);
    return {panel, manager, page.title, page.closeBtn, ok};
}

}  // namespace sb
