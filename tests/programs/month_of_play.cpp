// Writes a month of made-up play, ending today, into the records of the data folder given, so
// that the records page can be looked at as a person who plays most days would see it.
#include "platform/debug_log.hpp"
#include "records/record_book.hpp"
#include "scenes/game_catalog.hpp"
#include "support/made_up_rounds.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: month_of_play DATA_DIR\n";
        return 2;
    }
    sb::SystemClock clock;
    std::vector<sb::GameInfo> games = sb::playableGames();
    // A few favourites, as people have, rather than every game a little.
    games.resize(std::min<std::size_t>(games.size(), 20));
    std::vector<sb::GameInfo> some;
    for (std::size_t i = 0; i < games.size(); i += 4) some.push_back(games[i]);
    sb::RecordBook book(std::filesystem::path(argv[1]) / "records.sqlite");
    book.addRounds(sb::test::madeUpRounds(sb::days::of(clock.now()), 30, some, 3, true));
    return 0;
}
