#include "scenes/daily_tools_scene.hpp"

#include "scenes/menu_layout.hpp"
#include "services/form_builders.hpp"
#include "services/stack_layout.hpp"
#include "tools/medi_alarm_manager.hpp"
#include "shell/small_behaviours/layout_behaviours.hpp"

namespace sb {
namespace {

constexpr float kRowHeight = 330;
// The empty row is its add button alone.
constexpr float kEmptyRowHeight = 160;
constexpr float kRowGap = 20;
const ui::Box kPlusOnSetRow{270, -85, 440, 120};
const ui::Box kPlusAlone{0, 0, 440, 120};
const Color kChosen = ui::colors::action;
const Color kUnchosen = ui::colors::muted;

Dropdown& numberDropdown(World& world, Object& parent, const std::string& name, ui::Box box,
                         std::vector<std::string> options) {
    Object& o = ui::panel(world, parent, name, box, ui::colors::card, 20);
    auto& d = o.addComponent<Dropdown>();
    d.options = std::move(options);
    return d;
}

// A set row shows its time inputs with the add/remove button at their bottom right; the empty row
// is the button alone, centred, with no blank space where the inputs would stand.
class AlarmRowShape : public Behaviour {
public:
    Ref<AlarmSet> set;
    Ref<Object> plusBtn;

    void start() override { update(); }
    void update() override {
        if (!set || !plusBtn) return;
        const bool open = set->isSet();
        object().transform().size.y = (open ? kRowHeight : kEmptyRowHeight) - kRowGap;
        ui::place(*plusBtn, open ? kPlusOnSetRow : kPlusAlone);
    }
};

// One row: AM/PM, the hour and minute dropdowns, the "매일" toggle and the add/remove button.
void buildRow(World& world, Object& row) {
    ui::place(row, {0, 0, 1040, kEmptyRowHeight - kRowGap});
    auto& set = row.addComponent<AlarmSet>();
    Object& group = ui::place(world.create("group", &row), {0, 0, 1040, kRowHeight - kRowGap});
    ui::panel(world, group, "background", {0, 0, 1040, kRowHeight - kRowGap}, ui::colors::card, 28);
    // A marker behind each of the AM and PM buttons shows which is chosen.
    Object& am = ui::panel(world, group, "amTxt", {-395, 70, 190, 130}, kChosen, 24);
    Object& pm = ui::panel(world, group, "pmTxt", {-195, 70, 190, 130}, kChosen, 24);
    ui::ButtonStyle choice{kUnchosen, ui::colors::ink, ui::sizes::button, 24};
    Object& amBtn = ui::withClick(ui::button(world, group, "amBtn", "오전", {-395, 70, 170, 110}, choice));
    ui::buttonOf(amBtn).onClick.bind(set, &AlarmSet::SetAm);
    Object& pmBtn = ui::withClick(ui::button(world, group, "pmBtn", "오후", {-195, 70, 170, 110}, choice));
    ui::buttonOf(pmBtn).onClick.bind(set, &AlarmSet::SetPm);
    ui::sameTextSize({&amBtn, &pmBtn});
    std::vector<std::string> hours, minutes;
    for (int h = 1; h <= 12; ++h) hours.push_back(std::to_string(h));
    // Five-minute steps keep the list short enough to pick from with an unsteady hand.
    for (int m = 0; m < 60; m += 5) minutes.push_back(std::to_string(m));
    set.hourDropdown = &numberDropdown(world, group, "hourDropdown", {30, 70, 170, 120}, hours);
    ui::label(world, group, "hourUnit", "시", {150, 70, 70, 120}, ui::sizes::button, ui::colors::ink);
    set.minuateDropdown = &numberDropdown(world, group, "minuateDropdown", {290, 70, 170, 120}, minutes);
    ui::label(world, group, "minuteUnit", "분", {410, 70, 70, 120}, ui::sizes::button, ui::colors::ink);
    set.dailyToggle = &ui::toggleRow(world, group, "dailyToggle", "매일", {-300, -85, 400, 120});
    set.group = &group;
    set.amTxt = &am;
    set.pmTxt = &pm;
    pm.setActive(false);
    group.setActive(false);
    ui::ButtonStyle plus{ui::colors::calm, ui::colors::actionText, ui::sizes::button, 30};
    Object& plusBtn = ui::withClick(ui::button(world, row, "plusBtn", "+ 알람 더하기", kPlusAlone, plus));
    ui::buttonOf(plusBtn).onClick.bind(set, &AlarmSet::PlusAlarm);
    set.plusLabel = &ui::labelOf(plusBtn);
    auto& shape = row.addComponent<AlarmRowShape>();
    shape.set = set;
    shape.plusBtn = plusBtn;
}

void buildListEntry(World& world, Object& entry) {
    ui::place(entry, {0, 0, 1000, 100});
    auto& print = entry.addComponent<AlarmPrint>();
    print.alarmPrintContent =
        ui::label(world, entry, "alarmPrintContent", "", {0, 0, 1000, 100}, ui::sizes::body, ui::colors::ink)
            .getComponent<Text>();
}

}  // namespace

void buildAlarmPage(World& world, Object& canvas, MainMenu& menu) {
    // The manager wakes on the page's first showing, with its templates and parents wired.
    World::BuildScope scope(world);
    Object& page = roomPage(world, canvas, "alarmRoom", "약 먹을 시간", menu, nullptr);
    auto& manager = page.addComponent<MediAlarmManager>();
    manager.rowHeight = kRowHeight;
    manager.emptyRowHeight = kEmptyRowHeight;
    manager.alarmSet = {"alarmSet", [&world](Object& root) { buildRow(world, root); }};
    manager.alarm = {"alarm", [&world](Object& root) { buildListEntry(world, root); }};
    // Rows and the list scroll together, so any number of alarms stays in reach and apart.
    Object& list = ui::scrollArea(world, page, "alarmScroll", {0, -10, 1040, 1500}, 1500);
    list.parent()->getComponent<Image>()->color = ui::colors::paper;
    fitToScreen(*list.parent());
    auto& stack = list.addComponent<StackLayout>();
    stack.spacing = 40;
    stack.padding = 30;
    stack.fitText = true;
    ui::label(world, list, "howTo", "'+ 알람 더하기'를 눌러 약 드실 시간을 고르세요. 다 고른 뒤 '뒤로'를 누르면 알람이 맞춰집니다.",
              {0, 0, 1000, 200}, ui::sizes::body, ui::colors::softInk, Align::Left);
    manager.alarmSetParent = ui::place(world.create("alarmSetParent", &list), {0, 0, 1040, kEmptyRowHeight});
    ui::labelOf(ui::label(world, list, "listTitle", "맞춰 둔 알람", {0, 0, 1000, 100}, ui::sizes::heading,
                          ui::colors::action, Align::Center, true))
        .heading = true;
    manager.alarmParent = ui::place(world.create("alarmParent", &list), {0, 0, 1000, 0});
    manager.emptyNote = ui::label(world, list, "emptyNote", "아직 맞춰 둔 알람이 없습니다.", {0, 0, 1000, 100},
                                  ui::sizes::body, ui::colors::softInk);
    manager.statusText = ui::atBottom(ui::label(world, page, "statusText", "", {0, -860, 1000, 160}, ui::sizes::body,
                                                ui::colors::warning, Align::Center, true))
                             .getComponent<Text>();
    // Leaving hands the alarms over, draws their list anew and goes back to the activity room.
    Object& back = barBackButton(world, page);
    ui::buttonOf(back).onClick.bind(manager, &MediAlarmManager::BackBtnSetAlarm);
    ui::buttonOf(back).onClick.bind(manager, &MediAlarmManager::BackBtnPrintAlarm);
    ui::buttonOf(back).onClick.bind(menu, &MainMenu::ActiRoomBackClick);
    Button& home = ui::buttonOf(*page.child("titleBar")->child("homeBtn"));
    home.onClick.bind(manager, &MediAlarmManager::BackBtnSetAlarm);
    home.onClick.bind(manager, &MediAlarmManager::BackBtnPrintAlarm);
    page.setActive(false);
    menu.alarmRoom = page;
}

}  // namespace sb
