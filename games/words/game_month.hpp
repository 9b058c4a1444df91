#pragma once
#include "games/words/word_quiz_round.hpp"
#include "tools/calendar.hpp"

namespace sb {

// The date quiz: each question draws a month of 2020, shows it on the calendar and asks about
// one of its dates. Level 1 answers with weekday names, the wrong ones three other weekdays;
// level 2 takes its three wrong answers from the question's own row.
class GameMonth : public WordQuizRound {
public:
    // The year every question is about, whatever today's year.
    static constexpr int kYear = 2020;

    Ref<Calendar> calendar;
    Ref<Text> Ques;
    std::vector<std::string> qList, aList;
    std::vector<std::string> aListHard;
    std::string qString, answer;
    std::int32_t answerNum = 0;

    // Creating the screen only finds the sound object; the screen's opening starts the round.
    void awake() override;

    void InitMonth();
    void InitLastCharGame(std::int32_t level);
    void GetXAnswers();

protected:
    std::string bestScoreName() const override { return "GameMonth"; }
    // Points and the next question a second later, without lighting up or waiting for the frame.
    RewardTiming reward() const override { return {false, 0.0f, 1.0f}; }
    bool idlesColoursOnShuffle() const override { return false; }
    void InitWords() override { InitMonth(); }
    void drawQuestion() override { InitMonth(); }
    std::string questionAloud() const override { return spokenChoice(qString); }
};

}  // namespace sb
