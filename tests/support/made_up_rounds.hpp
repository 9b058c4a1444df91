#pragma once
#include "records/progress.hpp"
#include "services/round_record.hpp"

#include <vector>

namespace sb::test {

// What a person might have played over DAY_COUNT days up to LAST: ROUNDS rounds a day among
// GAMES, taken in turn, each score a little better than the last; with RESTING, one day in
// four without any round. Always the same rounds for the same arguments.
std::vector<RoundRecord> madeUpRounds(days::Day last, int dayCount, const std::vector<GameInfo>& games, int rounds,
                                      bool resting);

}  // namespace sb::test
