#include "tools/calendar.hpp"

#include "platform/world.hpp"
#include "services/days.hpp"

#include <string>

namespace sb {
namespace {

bool sameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}

}  // namespace

Day::Day(int num, Color color, Object* cell) : dayNum(num), obj(cell) {
    UpdateColor(color);
    UpdateDay(num);
}

void Day::UpdateColor(Color newColor) {
    if (obj)
        if (auto* image = obj->getComponent<Image>()) image->color = newColor;
    dayColor = newColor;
}

void Day::UpdateDay(int newDayNum) {
    dayNum = newDayNum;
    const bool shown = sameColor(dayColor, Calendar::kMonthDay) || sameColor(dayColor, Calendar::kToday);
    if (obj)
        if (auto* text = obj->getComponentInChildren<Text>()) text->set(shown ? std::to_string(dayNum + 1) : "");
}

void Calendar::awake() { currDate = world().clock().now(); }

int Calendar::GetMonthStartDay(int year, int month) { return days::weekday(days::make(year, month, 1)); }
int Calendar::GetTotalNumberOfDays(int year, int month) { return days::daysInMonth(year, month); }

void Calendar::UpdateCalendar(int year, int month) {
    const LocalDateTime today = world().clock().now();
    // The stepping month keeps the current calendar year, whatever year was drawn.
    currDate = {today.year, month, 1, 0, 0, 0, days::weekday(days::make(today.year, month, 1))};
    if (MonthAndYear) MonthAndYear->set(std::to_string(month) + "월");
    const int start = GetMonthStartDay(year, month);
    const int count = GetTotalNumberOfDays(year, month);
    auto colorOf = [&](int k) { return k < start || k - start >= count ? kOutside : kMonthDay; };
    if (days.empty()) {
        for (int w = 0; w < 6; ++w)
            for (int i = 0; i < 7; ++i) {
                const int k = 7 * w + i;
                Object* row = weeks[w].get();
                Object* cell = row && static_cast<std::size_t>(i) < row->children().size() ? row->children()[i].get() : nullptr;
                days.emplace_back(k - start, colorOf(k), cell);
            }
    } else {
        for (int k = 0; k < 42; ++k) {
            days[k].UpdateColor(colorOf(k));
            days[k].UpdateDay(k - start);
        }
    }
    if (today.year == year && today.month == month) days[start + today.day - 1].UpdateColor(kToday);
}

void Calendar::SwitchMonth(int direction) {
    const days::YearMonth next = days::addMonths({currDate.year, currDate.month}, direction < 0 ? -1 : 1);
    UpdateCalendar(next.year, next.month);
}

}  // namespace sb

namespace sb {

void ThisMonthOnShow::onEnable() {
    const LocalDateTime today = world().clock().now();
    if (calendar) calendar->UpdateCalendar(today.year, today.month);
}

}  // namespace sb
