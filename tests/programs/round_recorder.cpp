// Records one round after another in the records of the data folder given, so that a test can
// kill it at any moment. It prints "start N" with the rounds already kept, then "recorded N"
// once round N is committed.
#include "platform/headless/headless_world.hpp"
#include "records/record_keeper.hpp"

#include <string>
#include <unistd.h>

namespace {

bool say(const std::string& line) {
    // Unbuffered, so the line is in the pipe the moment the round is committed.
    return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    sb::HeadlessOptions options;
    options.dataDir = argv[1];
    auto hw = sb::makeHeadlessWorld(std::move(options));
    sb::RecordKeeper& keeper = sb::RecordKeeper::Instance(*hw.world);
    long kept = 0;
    for (const auto& [game, rounds] : keeper.book().roundCounts("0001-01-01", "9998-12-31")) kept += rounds;
    if (!say("start " + std::to_string(kept) + "\n")) return 1;
    for (long n = kept + 1;; ++n) {
        sb::RoundRecord round;
        round.game = "QuizAntonym";
        round.score = static_cast<std::int32_t>(30 * (n % 20));
        round.rightAnswers = static_cast<std::int32_t>(n % 20);
        round.endedAt = {2026, 12, 1 + static_cast<int>(n % 28), 10, 0, 0};
        round.finished = n % 5 != 0;
        keeper.record(round);
        if (!say("recorded " + std::to_string(n) + "\n")) return 1;
        hw.log->clear();
    }
}
