#include "tools/medi_alarm_manager.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace sb {
namespace {

int hour24(int hour, bool am) { return hour % 12 + (am ? 0 : 12); }

constexpr float kEntryStep = 110;

// Puts OBJECTS one under another from the top of PARENT, STEP apart, and makes PARENT as tall as
// they are, so the page's scrolling stack keeps the rows, the list title and the list apart.
void stackFromTop(Object& parent, const std::vector<Object*>& objects, float step) {
    const float height = step * static_cast<float>(objects.size());
    parent.transform().size.y = height;
    float y = height / 2 - step / 2;
    for (Object* o : objects) {
        o->transform().localPosition = {0, y, 0};
        y -= step;
    }
}

}  // namespace

double secondsUntil(const LocalDateTime& now, int hour, int minute, bool am, bool everyDay) {
    const int at = hour24(hour, am) * 3600 + minute * 60;
    const int current = now.hour * 3600 + now.minute * 60 + now.second;
    double delay = at - current;
    if (delay <= 0 && everyDay) delay += 24 * 3600;
    return delay;
}

std::string koreanTime(int hour, int minute, bool am) {
    return std::string(am ? "오전 " : "오후 ") + std::to_string(hour) + "시 " + std::to_string(minute) + "분";
}

void MediAlarmManager::awake() {
    if (!world().instance<MediAlarmManager>()) world().setInstance(this);
    LoadAlarms();
}

AlarmSet& MediAlarmManager::addRow(int alarmId) {
    Object& row = world().spawn(alarmSet, alarmSetParent.get() ? alarmSetParent.get() : &object());
    alarmSetGroup.push_back(Ref<Object>(&row));
    AlarmSet* set = row.getComponent<AlarmSet>();
    set->alarmId = alarmId > 0 ? alarmId : nextId_;
    nextId_ = std::max(nextId_, set->alarmId + 1);
    row.setName("alarmSet" + std::to_string(set->alarmId));
    layOutRows();
    return *set;
}

void MediAlarmManager::layOutRows() {
    Object* parent = alarmSetParent.get();
    if (!parent) return;
    std::vector<Object*> rows;
    for (const auto& child : parent->children())
        if (child->getComponent<AlarmSet>()) rows.push_back(child.get());
    stackFromTop(*parent, rows, rowHeight);
}

std::vector<AlarmSet*> MediAlarmManager::setRows() const {
    std::vector<AlarmSet*> rows;
    for (std::size_t i = 0; i + 1 < alarmSetGroup.size(); ++i)
        if (Object* o = alarmSetGroup[i].get()) rows.push_back(o->getComponent<AlarmSet>());
    return rows;
}

void MediAlarmManager::PlusAlarm(bool isTrue, Object& obj) {
    if (isTrue) {
        addRow();
    } else {
        auto it = std::find_if(alarmSetGroup.begin(), alarmSetGroup.end(), [&](const Ref<Object>& r) { return r.get() == &obj; });
        if (it == alarmSetGroup.end()) return;
        if (AlarmSet* set = obj.getComponent<AlarmSet>()) world().notifier().cancel(keyOf(set->alarmId));
        const std::size_t index = static_cast<std::size_t>(it - alarmSetGroup.begin());
        Swap(alarmSetGroup, index, alarmSetGroup.size() - 2);
        alarmSetGroup.erase(alarmSetGroup.end() - 2);
        world().destroyImmediate(obj);
        layOutRows();
    }
    SaveAlarms();
}

bool MediAlarmManager::SetAlarm(int hour, int minuate, bool meridiem, bool everyDay, int alarmId) {
    const double delay = secondsUntil(world().clock().now(), hour, minuate, meridiem, everyDay);
    if (delay <= 0) {
        // A time that has passed today hands nothing over, and withdraws what the row handed before.
        world().notifier().cancel(keyOf(alarmId));
        return true;
    }
    Notification note;
    note.key = keyOf(alarmId);
    note.delaySeconds = delay;
    note.title = mediAlarmTitle;
    note.text = koreanTime(hour, minuate, meridiem) + ". " + mediAlarmContent;
    note.daily = everyDay;
    note.hour = hour24(hour, meridiem);
    note.minute = minuate;
    return world().notifier().schedule(note);
}

void MediAlarmManager::BackBtnSetAlarm() {
    bool handed = true;
    for (AlarmSet* set : setRows())
        if (set) handed = SetAlarm(set->hour, set->minuate, set->meridiem, set->everyDay, set->alarmId) && handed;
    if (statusText)
        statusText->set(handed ? ""
                               : "이 컴퓨터에서는 알림을 맡길 수 없어, 앱을 닫으면 정한 시간에 알림이 뜨지 않습니다.");
    SaveAlarms();
}

void MediAlarmManager::BackBtnPrintAlarm() {
    for (auto& entry : alarmGroup)
        if (entry) world().destroyImmediate(*entry);
    alarmGroup.clear();
    const LocalDateTime today = world().clock().now();
    const std::string date = std::to_string(today.month) + "월 " + std::to_string(today.day) + "일";
    Object& parent = alarmParent.get() ? *alarmParent.get() : object();
    std::vector<Object*> entries;
    for (AlarmSet* set : setRows()) {
        if (!set) continue;
        Object& entry = world().spawn(alarm, &parent);
        entry.setName("alarm" + std::to_string(alarmGroup.size()));
        entries.push_back(&entry);
        alarmGroup.push_back(Ref<Object>(&entry));
        if (auto* print = entry.getComponent<AlarmPrint>())
            print->StartAlarmPrint(koreanTime(set->hour, set->minuate, set->meridiem) + " (" +
                                   (set->everyDay ? std::string("매일") : date) + ")");
    }
    if (alarmParent.get()) stackFromTop(parent, entries, kEntryStep);
    if (emptyNote) emptyNote->setActive(entries.empty());
}

void MediAlarmManager::SaveAlarms() {
    nlohmann::json rows = nlohmann::json::array();
    for (AlarmSet* set : setRows())
        if (set)
            rows.push_back({{"id", set->alarmId}, {"hour", set->hour}, {"minute", set->minuate},
                            {"am", set->meridiem}, {"daily", set->everyDay}});
    try {
        world().files().writeAll(kFile, rows.dump());
    } catch (const DataWriteError& e) {
        world().log().line(std::string("alarms not kept: ") + e.what());
        if (statusText) statusText->set("알람을 저장하지 못했습니다. 저장 공간을 확인해 주세요.");
    }
}

void MediAlarmManager::LoadAlarms() {
    for (auto& row : alarmSetGroup)
        if (row) world().destroyImmediate(*row);
    alarmSetGroup.clear();
    std::optional<std::string> text = world().files().readAll(kFile);
    nlohmann::json rows = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::array();
    if (!rows.is_array()) {
        world().log().line("alarms.json is damaged; starting without alarms");
        rows = nlohmann::json::array();
    }
    for (const auto& r : rows) {
        int id = 0, hour = 0, minute = 0;
        bool am = true, daily = false;
        try {
            id = r.at("id").get<int>();
            hour = r.at("hour").get<int>();
            minute = r.at("minute").get<int>();
            am = r.value("am", true);
            daily = r.value("daily", false);
        } catch (const nlohmann::json::exception&) {
            continue;  // a row this version cannot read is left out, the others kept
        }
        if (id <= 0 || hour < 1 || hour > 12 || minute < 0 || minute > 59) continue;
        // A stored id never comes twice: the second row would withdraw the first one's notification.
        if (std::any_of(alarmSetGroup.begin(), alarmSetGroup.end(),
                        [&](const Ref<Object>& o) { return o && o->getComponent<AlarmSet>()->alarmId == id; }))
            continue;
        addRow(id).showAlarm(hour, minute, am, daily);
    }
    addRow();
    BackBtnPrintAlarm();
}

}  // namespace sb
