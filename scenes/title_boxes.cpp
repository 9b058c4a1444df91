/*
 * Builds the title screen's popups and the page for a forgotten PIN, all hidden, and connects
 * their buttons to MainSC, JoinPop and the two LoginManagers. The behaviours receive Refs to the
 * boxes and to the labels whose text changes, so they can show a box and fill in its words later.
 * Each popup consists of a backdrop with a card on it: contents are placed on the card, while the
 * backdrop is what gets shown and hidden. Once all the popups exist, they are looked up by name
 * and made to show on top of others.
 */
#include "scenes/menu_layout.hpp"
#include "scenes/title_parts.hpp"
#include "shell/back_escape.hpp"
#include "shell/shows_on_top.hpp"

namespace sb {
namespace {

// A box with a question and two answers; returns the box (the dimmed backdrop).
Object& questionBox(World& world, Object& canvas, const std::string& name, Object*& card) {
    // Gives back two objects: the backdrop as the result, for the behaviour that shows it, and the
    // card through the reference parameter, for the caller to put the question and buttons on.
    card = &popupCard(world, canvas, name, 620);
    card->parent()->setActive(false);
    return *card->parent();
}

// A box with a message and one "확인" button; returns the message label.
Text& messageBox(World& world, Object& canvas, const std::string& name, const std::string& textName, float height,
                 Object*& card) {
    card = &popupCard(world, canvas, name, height);
    // The text takes the card's height less 300, which leaves the lower part to the button. A card
    // of 600 gets a text 300 high, from -60 to 240 around the centre, and the button sits at -190.
    Object& text = ui::label(world, *card, textName, "", {0, 90, 840, height - 300}, ui::sizes::body, ui::colors::ink);
    card->parent()->setActive(false);
    return *text.getComponent<Text>();
}

void buildGoQBox(World& world, Object& canvas, MainSC& mainSC) {
    Object* card = nullptr;
    mainSC.GoQBox = questionBox(world, canvas, "GoQBox", card);
    ui::label(world, *card, "question", "처음 화면으로 돌아갈까요?", {0, 150, 860, 160}, ui::sizes::heading,
              ui::colors::ink, Align::Center, true);
    // The two answers are sized together so that the longer wording does not end up in smaller
    // letters than its neighbour.
    ui::sameTextSize({&boundButton(world, *card, "yesBtn", "돌아가기", {-210, -140, 380, ui::sizes::buttonHeight}, mainSC,
                                   &MainSC::GoQBoxYes),
                      &boundButton(world, *card, "noBtn", "계속하기", {210, -140, 380, ui::sizes::buttonHeight}, mainSC,
                                   &MainSC::GoQBoxNo, kQuietButton)});
}

// Makes three boxes in turn, reusing card for each. Every box must therefore be stored and given
// its buttons before card moves on to the next one.
void buildJoinPopBoxes(World& world, Object& canvas, JoinPop& joinPop) {
    Object* card = nullptr;
    joinPop.QboxCont = messageBox(world, canvas, "QBox", "QboxCont", 600, card);
    // messageBox returns the label, so the box itself has to be fetched through the card's parent.
    joinPop.QBox = card->parent();
    boundButton(world, *card, "okBtn", "확인", {0, -190, 460, ui::sizes::buttonHeight}, joinPop, &JoinPop::QboxOK);

    // Built directly from popupCard because it has a heading and fixed text; for that reason it
    // also has to be hidden explicitly, which the two helpers do by themselves.
    card = &popupCard(world, canvas, "ABox", 820);
    ui::label(world, *card, "heading", "간편 비밀번호란?", {0, 300, 860, 110}, ui::sizes::heading, ui::colors::action,
              Align::Center, true);
    ui::label(world, *card, "aboxText",
              "간편 비밀번호는 은행 앱처럼 숫자 6자리로 된 비밀번호입니다. 회원가입할 때 직접 정하고, 로그인할 "
              "때마다 입력합니다. 다른 사람에게는 알려 주지 마세요.",
              {0, 20, 840, 420}, ui::sizes::body, ui::colors::ink);
    joinPop.ABox = card->parent();
    joinPop.ABox->setActive(false);
    boundButton(world, *card, "okBtn", "확인", {0, -290, 460, ui::sizes::buttonHeight}, joinPop, &JoinPop::AboxOk);

    joinPop.SBox = questionBox(world, canvas, "SBox", card);
    // Starts empty, unlike the fixed question of GoQBox, and is handed to joinPop as sboxText so
    // the wording can be set there.
    joinPop.sboxText = ui::label(world, *card, "sboxText", "", {0, 150, 860, 160}, ui::sizes::heading, ui::colors::ink,
                                 Align::Center, true)
                           .getComponent<Text>();
    ui::sameTextSize({&boundButton(world, *card, "yesBtn", "끝내기", {-210, -140, 380, ui::sizes::buttonHeight}, joinPop,
                                   &JoinPop::ShotdownYes),
                      &boundButton(world, *card, "noBtn", "계속하기", {210, -140, 380, ui::sizes::buttonHeight}, joinPop,
                                   &JoinPop::ShotdownNo, kQuietButton)});
}

// The alert of both forms; its "확인" closes it.
void buildAlert(World& world, Object& canvas, const TitleBehaviours& b) {
    // One alert serves signing in and joining. Closing it needs no method of either manager, so
    // the button simply hides the box through a Ref that it holds by value.
    Object* card = nullptr;
    Text& text = messageBox(world, canvas, "AlertBox", "Atext", 760, card);
    Ref<Object> box(card->parent());
    Object& ok = ui::withClick(ui::button(world, *card, "okBtn", "확인", {0, -250, 460, ui::sizes::buttonHeight}));
    ui::buttonOf(ok).onClick.bind([box] {
        if (box) box->setActive(false);
    });
    // Both managers end up with the same box and the same label, so a new message from either
    // replaces the one before it.
    for (LoginManager* m : {&b.signIn, &b.join}) {
        m->AlertBox = box;
        m->Atext = text;
    }
}

// Over everything while a request is under way; its backdrop catches every tap.
void buildWaitBox(World& world, Object& canvas, const TitleBehaviours& b) {
    // Has no button, so the user cannot dismiss it: it goes away only when code holding waitBox
    // hides it. Both managers share this one box.
    Object& card = popupCard(world, canvas, "waitBox", 460);
    ui::label(world, card, "waitText", "잠시만 기다려 주세요", {0, 70, 860, 120}, ui::sizes::heading, ui::colors::ink,
              Align::Center, true);
    ui::label(world, card, "waitDetail", "서비스에 연결하고 있습니다.", {0, -80, 860, 100}, ui::sizes::body,
              ui::colors::softInk);
    card.parent()->setActive(false);
    b.signIn.waitBox = b.join.waitBox = card.parent();
}

}  // namespace

void buildPasswordHelp(World& world, Object& canvas, MainSC& mainSC, const AppSettings& settings) {
    Object& page = titledPage(world, canvas, "PWSearchPop", "비밀번호 찾기");
    Object& card = ui::panel(world, page, "card", {0, 40, 980, 1160}, ui::colors::card, 48);
    ui::label(world, card, "helpTitle", "간편 비밀번호를 잊으셨나요?", {0, 470, 880, 110}, ui::sizes::heading,
              ui::colors::action, Align::Left, true);
    // Decides two things below: which advice is given, and whether the contact label is made at
    // all. With no contact, the text points to whoever installed the app and the space under it
    // stays empty.
    const bool known = !settings.supportContact.empty();
    ui::label(world, card, "helpText",
              known ? "이 앱에서는 간편 비밀번호를 다시 정할 수 없습니다. 아래로 연락해 아이디를 알려 주시면 새 "
                      "간편 비밀번호로 바꿔 드립니다."
                    : "이 앱에서는 간편 비밀번호를 다시 정할 수 없습니다. 이 앱을 설치해 준 분(가족이나 복지관 "
                      "등)께 아이디를 알려 주시고, 간편 비밀번호를 새로 바꿔 달라고 부탁해 주세요.",
              {0, 230, 880, 360}, ui::sizes::body, ui::colors::ink, Align::Left);
    if (known)
        ui::label(world, card, "supportContact", settings.supportContact, {0, -40, 880, 180}, ui::sizes::title,
                  ui::colors::action, Align::Center, true);
    ui::label(world, card, "lockText",
              "간편 비밀번호를 여러 번 틀리면 잠시 로그인이 막힙니다. 조금 기다린 뒤 다시 해 보세요.",
              {0, -360, 880, 240}, ui::sizes::body, ui::colors::softInk, Align::Left);
    // Uses the handler behind the "yes" of GoQBox, so leaving this page takes the same route as
    // confirming the return to the first screen, but without the question.
    boundButton(world, page, "backBtn", "처음 화면으로", {0, -740, 860, ui::sizes::buttonHeight}, mainSC,
                &MainSC::GoQBoxYes);
    // The back key is handled by a component on the page itself, which needs mainSC to act on.
    page.addComponent<BackEscape>()._ms = mainSC;
    mainSC.PWSearchPop = page;
    page.setActive(false);
}

// The four builders have to run before the loop, which finds the boxes by name and uses the result
// without a check. A box that is renamed or added must be changed in the list as well.
void buildTitleBoxes(World& world, Object& canvas, const TitleBehaviours& b) {
    buildGoQBox(world, canvas, b.mainSC);
    buildJoinPopBoxes(world, canvas, b.joinPop);
    buildAlert(world, canvas, b);
    buildWaitBox(world, canvas, b);
    // Any of them may open over another: the back key's question over an alert, say.
    for (const char* box : {"GoQBox", "QBox", "ABox", "SBox", "AlertBox", "waitBox"})
        canvas.child(box)->addComponent<ShowsOnTop>();
}

}  // namespace sb
