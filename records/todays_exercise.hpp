#pragma once
#include "platform/behaviour.hpp"
#include "platform/widgets.hpp"
#include "records/progress.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sb {

// "오늘의 두뇌 운동" on the home panel: today's three games, each ticked off once a round of it
// has been played to its end today, and a word of praise when all three are. It looks again
// whenever a round is recorded or the day changes.
class TodaysExercise : public Behaviour {
public:
    static constexpr const char* kPraise = "오늘의 두뇌 운동을 모두 마치셨어요. 정말 잘하셨어요!";
    static constexpr const char* kHint = "하나씩 눌러서 해 보세요.";
    static constexpr const char* kDone = "다 했어요";
    static constexpr Color kDoneFill{0.89f, 0.95f, 0.90f, 1};

    std::vector<GameInfo> games;  // the games that can be played
    struct Row {
        Ref<Object> button;
        Ref<Text> title, mark;
    };
    std::array<Row, 3> rows;
    Ref<Text> note;  // the hint, or the praise once all three are done
    // Opens a game from its row.
    std::function<void(const std::string& game)> open;

    void onEnable() override;
    void update() override;
    void Open0() { openRow(0); }
    void Open1() { openRow(1); }
    void Open2() { openRow(2); }

    const std::vector<std::string>& chosen() const { return chosen_; }

private:
    void refresh();
    void openRow(std::size_t row);
    std::vector<std::string> chosen_;
    std::uint64_t seenRevision_ = 0;
    std::string seenDay_;
};

}  // namespace sb
