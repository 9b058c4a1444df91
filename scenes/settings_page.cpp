/*
 * Builds the settings page as a scrolling list of rows, each tied to one stored setting. A row is
 * described by a SettingRowContent and turned into a panel with a SettingRow component, which
 * receives the description and pointers to the controls it has to update. Pressing a button
 * computes a new value from the current one and passes it to SettingRow::choose, so choice buttons
 * and level steps share one path. Row heights are worked out from the top down before the panel is
 * made, because positions inside it count from its centre.
 */
#include "scenes/settings_page.hpp"

#include "scenes/menu_layout.hpp"

#include <algorithm>
#include "services/comfort_sound.hpp"
#include "services/form_builders.hpp"
#include "services/read_aloud.hpp"
#include "services/stack_layout.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

namespace sb {
namespace {

// Sizes in the page's layout units. The row is narrower than the list by 48, and kInset is the
// margin on each side inside a row, leaving 952 - 72 = 880 for text and buttons.
constexpr float kListWidth = 1000;
constexpr float kRowWidth = 952;
constexpr float kInset = 36;
constexpr float kCaptionHeight = 100;
constexpr float kButtonHeight = 180;
constexpr float kGap = 20;

// A button of a row that stores VALUE (from the row's value now) when pressed; its click follows,
// so it sounds at the level just chosen.
Object& settingButton(World& world, Object& row, SettingRow& setting, const std::string& name, const std::string& text,
                      ui::Box box, const ui::ButtonStyle& style, std::function<int(int now)> value) {
    Object& b = ui::button(world, row, name, text, box, style);
    Ref<SettingRow> ref(&setting);
    // The current value is read when the button is pressed, not when it is built, so repeated
    // steps build on each other. If the row no longer exists, the press changes nothing.
    ui::buttonOf(b).onClick.bind([ref, value] {
        if (ref) ref->choose(value(ref->value()));
    });
    return ui::withClick(b);
}

void addPaceRow(World& world, Object& rows) {
    addSettingRow(world, rows,
                  {.name = "paceRow",
                   .caption = "게임 시간",
                   .setting = comfort::gamePace,
                   .choices = {{"보통", 0}, {"넉넉하게", 1}, {"시간 제한\n없이", 2}},
                   .note = "넉넉하게는 한 판이 보통의 두 배(1분이면 2분)입니다. 시간 제한 없이 하시면 다 "
                           "하신 뒤 '마치기'를 누르세요."});
}

void addSoundRows(World& world, Object& rows) {
    // The new value is ignored: applySoundLevels is given only the world and sets the levels as a
    // whole, so one function serves the three rows.
    auto apply = [&world](int) { applySoundLevels(world); };
    addSettingRow(world, rows,
                  {.name = "musicRow", .caption = "배경 음악 크기", .setting = comfort::musicVolume, .applied = apply});
    addSettingRow(world, rows,
                  {.name = "effectsRow", .caption = "효과음 크기", .setting = comfort::effectsVolume,
                   .note = "정답, 오답, 버튼을 누를 때 나는 소리입니다.", .applied = apply});
    // The setting records silence while the caption speaks of sound, so the numbers run the other
    // way: "켜기" stores 0 and "끄기" stores 1. In the read-aloud row, "켜기" stores 1.
    addSettingRow(world, rows,
                  {.name = "muteRow", .caption = "모든 소리", .setting = comfort::soundMuted,
                   .choices = {{"켜기", 0}, {"끄기", 1}}, .applied = apply});
}

void addReadAloudRow(World& world, Object& rows) {
    addSettingRow(world, rows,
                  {.name = "readAloudRow",
                   .caption = "소리로 읽어 주기",
                   .setting = comfort::readAloud,
                   .choices = {{"켜기", 1}, {"끄기", 0}},
                   .note = "게임 설명과 문제, 보기를 천천히 소리 내어 읽어 드립니다.",
                   .applied = [&world](int on) {
                       // Switching off also silences a reading already under way; switching on
                       // starts nothing by itself. There may be no reader in the world, hence the
                       // null check.
                       if (ReadAloud* reader = ReadAloud::of(world); reader && !on) reader->Stop();
                   },
                   .available = [&world] { return ReadAloud::available(world); },
                   .unavailableNote = "이 기기에 한국어 음성이 없어 읽어 드릴 수 없습니다."});
}

// Options side by side across the row, at height Y from the row's centre.
void addChoices(World& world, Object& row, SettingRow& setting, const std::vector<SettingChoice>& choices, float y) {
    // Must not be called with an empty list, since n is a divisor; addSettingRow takes the level
    // branch in that case. With three choices each button is (952 - 72 - 40) / 3 = 280 wide, with
    // two it is 430.
    const auto n = static_cast<float>(choices.size());
    const float width = (kRowWidth - 2 * kInset - kGap * (n - 1)) / n;
    // The x of a button is its centre, measured from the middle of the row. Three choices start at
    // -476 + 36 + 140 = -300 and move on by 280 + 20, giving -300, 0 and 300.
    float x = -kRowWidth / 2 + kInset + width / 2;
    for (std::size_t i = 0; i < choices.size(); ++i, x += width + kGap) {
        const int value = choices[i].value;
        Object& b = settingButton(world, row, setting, "option" + std::to_string(i), choices[i].text,
                                  {x, y, width, kButtonHeight}, {ui::colors::muted, ui::colors::ink, ui::sizes::body, 32},
                                  [value](int) { return value; });
        // Keeps the button next to the value it stands for, so the row can tell which option
        // matches the stored value.
        setting.options.push_back({&ui::buttonOf(b), value});
    }
}

// "작게" and "크게" either side of the level, at height Y from the row's centre.
void addLevel(World& world, Object& row, SettingRow& setting, int step, float y) {
    const ui::ButtonStyle style{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 32};
    // Passes a step relative to the level at the time of the press: with a step of 10 and a level
    // of 70, the left button passes 60 to choose and the right one 80.
    auto stepper = [&](const char* name, const char* text, float x, int by) {
        settingButton(world, row, setting, name, text, {x, y, 300, kButtonHeight}, style, [by](int now) { return now + by; });
    };
    stepper("lowerBtn", "- 작게", -290, -step);
    // Created empty; the row receives the pointer because the number changes with the setting. At
    // 260 wide it ends at 130 from the centre, 10 short of the buttons, which begin at 140.
    setting.levelText = &ui::labelOf(ui::label(world, row, "levelText", "", {0, y, 260, kButtonHeight},
                                               ui::sizes::heading, ui::colors::ink, Align::Center, true));
    stepper("raiseBtn", "크게 +", 290, step);
}

}  // namespace

// Rows appear in the order of the add calls. The list is returned, and not the page, so that a
// caller can append further rows after these; the page itself is reached through
// menu.settingsPage.
Object& buildSettingsPage(World& world, Object& canvas, MainMenu& menu) {
    Object& page = roomPage(world, canvas, "settingsPage", "설정", menu, nullptr);
    Object& rows = ui::scrollArea(world, page, "settingsList", {0, -130, kListWidth, 1620}, 0);
    fitToScreen(*rows.parent());
    rows.addComponent<StackLayout>();
    addPaceRow(world, rows);
    addSoundRows(world, rows);
    addReadAloudRow(world, rows);
    page.setActive(false);
    menu.settingsPage = page;
    return rows;
}

// The height is the sum of the parts placed below it, so a change to one part must be made in both
// places. Without a note it is 36 + 100 + 20 + 180 + 36 = 372; a note 120 high adds 140, its own
// height plus a gap.
SettingRow& addSettingRow(World& world, Object& rows, const SettingRowContent& content) {
    const float textWidth = kRowWidth - 2 * kInset;
    // A first guess, without setting the text; the row fits its note to the font once it shows.
    auto heightOf = [&](const std::string& note) {
        return note.empty() ? 0 : ui::wrappedHeight(nullptr, note, ui::sizes::body, textWidth);
    };
    // Both notes share one label and replace each other, so room is kept for the taller one.
    const float noteHeight = std::max(heightOf(content.note), heightOf(content.unavailableNote));
    const float height = kInset + kCaptionHeight + (noteHeight > 0 ? noteHeight + kGap : 0) + kGap + kButtonHeight + kInset;
    Object& row = ui::panel(world, rows, content.name, {0, 0, kRowWidth, height}, ui::colors::paper, 32);
    auto& setting = row.addComponent<SettingRow>();
    setting.setting = content.setting;
    setting.applied = content.applied;
    setting.available = content.available;
    setting.note = content.note;
    setting.unavailableNote = content.unavailableNote;
    // Upper edge of the space still free, counted from the row's centre with y pointing up; each
    // part placed moves it down. In a row of 372 it starts at 150, falls to 50 after the caption,
    // and the buttons are centred at -60.
    float top = height / 2 - kInset;
    ui::label(world, row, "caption", content.caption, {0, top - kCaptionHeight / 2, kRowWidth - 2 * kInset, kCaptionHeight},
              ui::sizes::heading, ui::colors::ink, Align::Left, true);
    top -= kCaptionHeight;
    // True as well when only unavailableNote is given; the label then starts empty but already has
    // the room it needs.
    if (noteHeight > 0) {
        setting.noteText = &ui::labelOf(ui::label(world, row, "note", content.note,
                                                  {0, top - kGap - noteHeight / 2, textWidth, noteHeight},
                                                  ui::sizes::body, ui::colors::softInk, Align::Left));
        top -= noteHeight + kGap;
    }
    const float buttonsY = top - kGap - kButtonHeight / 2;
    // An empty list of choices is what marks a row as a level; step is used only here.
    if (content.choices.empty())
        addLevel(world, row, setting, content.step, buttonsY);
    else
        addChoices(world, row, setting, content.choices, buttonsY);
    return setting;
}

}  // namespace sb
