#include "support/made_up_rounds.hpp"

namespace sb::test {

std::vector<RoundRecord> madeUpRounds(days::Day last, int dayCount, const std::vector<GameInfo>& games, int rounds,
                                      bool resting) {
    std::vector<RoundRecord> out;
    if (games.empty()) return out;
    std::size_t next = 0;
    for (int d = dayCount - 1; d >= 0; --d) {
        const days::Day day = days::plus(last, -d);
        const int n = dayCount - 1 - d;
        if (resting && n % 4 == 3) continue;
        for (int r = 0; r < rounds; ++r) {
            const GameInfo& g = games[next++ % games.size()];
            RoundRecord round;
            round.game = g.game;
            round.level = 1;
            round.rightAnswers = 4 + n / 3 + (n * 7 + r * 3) % 5;
            round.wrongAnswers = (n + r) % 3;
            round.score = 30 * round.rightAnswers;
            round.secondsPlayed = 60;
            round.endedAt = {days::year(day), days::month(day), days::dayOfMonth(day), 9 + r, 10 + r, 0,
                             days::weekday(day)};
            out.push_back(round);
        }
    }
    return out;
}

}  // namespace sb::test
