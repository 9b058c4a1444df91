#pragma once
#include <atomic>

namespace sb::test {

// A SQLite file layer over the default one whose writes (xWrite, xTruncate, xSync) fail once
// `failFrom` of them have been asked for, as a disk does that fills up or goes bad mid-run; it
// counts every write it is asked for, so a first run without faults says how many points there are.
// It can kill the process at that call instead, to leave the files as a crash would.
struct FaultyVfs {
    static constexpr const char* kName = "sarangbang-faulty";
    static constexpr int kKilledStatus = 9;  // the exit status of a process the layer killed
    // Registers the layer once (not as the default) and returns its switches.
    static FaultyVfs& install();

    std::atomic<long> writes{0};    // write calls asked for since the last reset
    std::atomic<long> failFrom{0};  // the first call that fails (1-based); 0: none fails
    std::atomic<long> failed{0};    // calls that were made to fail
    // The process ends at once (as if killed) at the first failing call, instead of failing it.
    std::atomic<bool> killInstead{false};
    void reset(long firstFailing, bool kill = false) {
        writes = 0;
        failed = 0;
        failFrom = firstFailing;
        killInstead = kill;
    }
};

}  // namespace sb::test
