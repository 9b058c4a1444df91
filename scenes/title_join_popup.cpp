/*
 * Builds the two-step form for joining: a page of agreements with three toggles, then a page for
 * the member's details, both inside one popup that starts hidden. JoinPop receives the pages and
 * toggles and handles the movement between steps, while the LoginManager receives the input fields
 * and registers the member. MainSC gets the popup and the second page, and its MainGo is the way
 * out from either step. Components on the popup clear fields and toggles at each opening, finding
 * them by the names given when the pages were built.
 */
#include "scenes/agreements.hpp"
#include "scenes/menu_layout.hpp"
#include "scenes/title_parts.hpp"
#include "services/form_builders.hpp"
#include "services/stack_layout.hpp"
#include "shell/back_escape.hpp"
#include "shell/small_behaviours/input_reset.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

namespace sb {
namespace {

// Font sizes of the agreement text, then widths. The text is 80 narrower than the scroll area,
// which leaves 40 free on each side.
constexpr float kAgreementText = 48;
constexpr float kAgreementTitle = 58;
constexpr float kScrollWidth = 980;
constexpr float kTextWidth = 900;

// The agreements, one label per title and paragraph, stacked in a scroll area; each takes the
// lines its text needs once the page shows.
void buildAgreementText(World& world, Object& page, const AppSettings& settings) {
    Object& content = ui::scrollArea(world, page, "agreements", {0, 180, kScrollWidth, 740}, 740);
    fitToScreen(*content.parent());
    auto& stack = content.addComponent<StackLayout>();
    // Required because each label is created only as high as one line of its font; without it,
    // longer paragraphs would keep that height.
    stack.fitText = true;
    stack.spacing = 28;
    stack.padding = 20;
    int n = 0;
    // The counter runs on across agreements so that names stay unique: a first agreement with two
    // paragraphs takes text0 to text2, and the next title becomes text3.
    auto add = [&](const std::string& text, float size, Color color, bool bold) {
        ui::label(world, content, "text" + std::to_string(n++), text, {0, 0, kTextWidth, size}, size, color, Align::Left,
                  bold);
    };
    for (const Agreement& a : joinAgreements(settings)) {
        add(a.title, kAgreementTitle, ui::colors::action, true);
        for (const std::string& p : a.paragraphs) add(p, kAgreementText, ui::colors::ink, false);
    }
}

// Built inside the popup and left active, while the member page is switched off at its end, so the
// form begins with the agreements.
Object& buildAgreementPage(World& world, Object& popup, MainSC& mainSC, JoinPop& joinPop,
                           const AppSettings& settings) {
    Object& page = titledPage(world, popup, "JoinPop1", "약관 동의");
    ui::atTop(ui::label(world, page, "intro", "1단계: 아래 글을 읽고 동의해 주세요.", {0, 630, 980, 100},
                        ui::sizes::body, ui::colors::ink));
    buildAgreementText(world, page, settings);
    // The hint and the choices stay together at the bottom; on a taller screen the text has the room between.
    ui::atBottom(ui::label(world, page, "scrollHint", "글을 손가락으로 밀어 올리면 더 볼 수 있습니다.", {0, -245, 980, 80},
                           48, ui::colors::softInk));
    // The toggles are linked in both directions through joinPop: this one reports to
    // CheckAllChanged, the two required ones to CheckMustChanged. joinPop therefore needs all
    // three references.
    Toggle& all = ui::toggleRow(world, page, "checkAll", "전체 동의", {0, -370, 980, 130});
    joinPop.checkAll = all;
    all.onValueChanged.bind(joinPop, &JoinPop::CheckAllChanged);
    joinPop.CheckMust1 = ui::toggleRow(world, page, "CheckMust1", "이용약관에 동의합니다 (필수)", {0, -510, 980, 130});
    joinPop.CheckMust2 =
        ui::toggleRow(world, page, "CheckMust2", "개인정보 수집·이용 동의 (필수)", {0, -650, 980, 130});
    // Has to follow the two assignments above, since it takes the toggles out of joinPop's fields.
    for (Toggle* must : {joinPop.CheckMust1.get(), joinPop.CheckMust2.get()})
        must->onValueChanged.bind(joinPop, &JoinPop::CheckMustChanged);
    // Moves the whole rows and not just the tick boxes. All three are pinned together, so their
    // spacing of 140 holds on a taller screen.
    for (Toggle* row : {&all, joinPop.CheckMust1.get(), joinPop.CheckMust2.get()}) ui::atBottom(row->object());
    ui::sameTextSize({&ui::atBottom(boundButton(world, page, "stopBtn", "그만두기", {-250, -840, 460, 150}, mainSC,
                                                &MainSC::MainGo, kQuietButton)),
                      &ui::atBottom(boundButton(world, page, "nextBtn", "다음", {250, -840, 460, 150}, joinPop,
                                                &JoinPop::JoinPop2Go))});
    return page;
}

Object& buildMemberPage(World& world, Object& popup, MainSC& mainSC, JoinPop& joinPop, LoginManager& join) {
    Object& page = titledPage(world, popup, "JoinPopIndi", "정보 입력");
    ui::label(world, page, "intro", "2단계: 정보를 입력해 주세요.", {0, 690, 980, 80}, ui::sizes::body,
              ui::colors::ink);
    // Shares its line with the check button: the field is 700 wide around -140 and ends at 210,
    // the button begins at 230 and ends at 490. Together they span the 980 of the fields below.
    InputField& id = ui::field(world, page, "idField", "아이디 (영문·숫자·밑줄(_) 4~20자)", {-140, 480, 700, 130}, "",
                                 980);
    // Enforces only the upper limit named in the caption; nothing on this field sets the minimum
    // of 4 or the permitted characters.
    id.characterLimit = 20;
    boundButton(world, page, "idCheckBtn", "중복 확인", {360, 480, 260, 130}, joinPop, &JoinPop::IDCheckIndi,
                {ui::colors::calm, ui::colors::actionText, 54, 30});
    InputField& name = ui::field(world, page, "nameField", "이름", {0, 260, 980, 130});
    name.characterLimit = 20;
    InputField& phone = ui::field(world, page, "phoneField", "휴대폰 번호", {0, 40, 980, 130}, "예: 010-1234-5678");
    phone.characterLimit = 20;
    InputField& pin =
        ui::pinField(world, page, "pinField", "간편 비밀번호 (숫자 6자리)", {0, -180, 980, 130}, "숫자 6자리");
    InputField& again =
        ui::pinField(world, page, "pinAgainField", "간편 비밀번호 한 번 더", {0, -400, 980, 130}, "같은 숫자 6자리");
    // Gives the LoginManager the fields themselves, so Register can read what they hold at the
    // time of the press. They must be set before the form is used.
    join.IDInput = id;
    join.NameInput = name;
    join.PhonenumInput = phone;
    join.PinInput = pin;
    join.PinConfirmInput = again;
    boundButton(world, page, "registerBtn", "가입하기", {0, -600, 980, 170}, join, &LoginManager::Register);
    // Only this button is tied to the bottom edge; the fields and the register button keep their
    // places relative to the page.
    ui::atBottom(boundButton(world, page, "stopBtn", "그만두기", {0, -800, 980, 140}, mainSC, &MainSC::MainGo, kQuietButton));
    page.setActive(false);
    return page;
}

}  // namespace

// The JoinPop component is created first because both page builders bind buttons to it and store
// toggles in it. The popup is hidden last, once both pages and the components that reset them are
// in place.
JoinPop& buildJoinPopup(World& world, Object& canvas, MainSC& mainSC, LoginManager& join,
                        const AppSettings& settings) {
    Object& popup = ui::screen(world, canvas, "JoinPop");
    auto& joinPop = popup.addComponent<JoinPop>();
    joinPop.join = join;
    joinPop.JoinPop1 = buildAgreementPage(world, popup, mainSC, joinPop, settings);
    Object& member = buildMemberPage(world, popup, mainSC, joinPop, join);
    joinPop.JoinPopIndi = member;
    // Each opening starts an empty form: no one finds another's details or PIN left in it.
    auto& fields = popup.addComponent<Enable>();
    // These names must match those given in buildMemberPage: a field renamed there has to be
    // renamed here, or it drops out of the clearing.
    for (const char* name : {"idField", "nameField", "phoneField", "pinField", "pinAgainField"})
        fields.obj.push_back(member.child(name));
    // A second component is needed because the type is set for a whole Enable and not per entry;
    // the one above keeps its default for the text fields.
    auto& agreements = popup.addComponent<Enable>();
    agreements.type = Enable::Object::Toggle;
    for (const char* name : {"checkAll", "CheckMust1", "CheckMust2"})
        agreements.obj.push_back(joinPop.JoinPop1->child(name));
    // On either page the back key asks whether to go back to the main panel.
    popup.addComponent<BackEscape>()._ms = mainSC;
    // MainSC keeps the popup and the member page separately, so it can refer to the second step as
    // well as to the form as a whole.
    mainSC.JoinPop = popup;
    mainSC.JoinPopindi = member;
    popup.setActive(false);
    return joinPop;
}

}  // namespace sb
