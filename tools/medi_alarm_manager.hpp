#pragma once
#include "platform/behaviour.hpp"
#include "platform/widgets.hpp"
#include "platform/world.hpp"
#include "tools/alarm_set.hpp"

#include <string>
#include <vector>

namespace sb {

// Seconds from NOW until HOUR:MINUTE (12-hour clock, AM when AM) today; zero or less when it has
// passed. With EVERY_DAY, a time already past today is counted to tomorrow.
double secondsUntil(const LocalDateTime& now, int hour, int minute, bool am, bool everyDay);
// "오전 8시 5분", as the list and the notification write a time.
std::string koreanTime(int hour, int minute, bool am);

// The medication alarm page: rows of alarm times, kept in the data folder, handed to the
// platform's notification service when the page is left.
class MediAlarmManager : public Behaviour {
public:
    static constexpr const char* kFile = "alarms.json";

    Template alarmSet, alarm;
    Ref<Object> alarmSetParent, alarmParent;
    Ref<Object> emptyNote;  // shown in the list's place while it lists nothing
    std::vector<Ref<Object>> alarmSetGroup;  // the set alarms, then the empty row last
    std::vector<Ref<Object>> alarmGroup;
    std::string mediAlarmTitle = "약 드실 시간이에요";
    std::string mediAlarmContent = "잊지 말고 약을 챙겨 드세요.";
    Ref<Text> statusText;  // says so on the page when the notifications cannot be handed over
    float rowHeight = 200;

    // Registers the instance and brings back the stored rows with their list.
    void awake() override;
    void onApplicationQuit() override { SaveAlarms(); }

    void PlusAlarm(bool isTrue, Object& obj);
    void BackBtnSetAlarm();
    void BackBtnPrintAlarm();
    // Hands one alarm over; the row's own key replaces what it handed over before.
    bool SetAlarm(int hour, int minuate, bool meridiem, bool everyDay = false, int alarmId = 0);
    template <class T>
    static void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
        std::swap(list[indexA], list[indexB]);
    }
    void SaveAlarms();
    void LoadAlarms();

private:
    // A new empty row; ALARM_ID 0 gives it the next free id.
    AlarmSet& addRow(int alarmId = 0);
    void layOutRows();
    std::vector<AlarmSet*> setRows() const;
    static std::string keyOf(int alarmId) { return "alarm-" + std::to_string(alarmId); }
    int nextId_ = 1;
};

}  // namespace sb
