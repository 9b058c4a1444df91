#include "server/service_clock.hpp"

#include <chrono>
#include <fstream>

namespace sb::accounts {

std::int64_t ServiceClock::now() const {
    const auto wall = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    std::int64_t offset = 0;
    if (offsetFile_) {
        std::ifstream in(*offsetFile_);
        in >> offset;
        if (!in) offset = 0;
    }
    return wall + offset;
}

}  // namespace sb::accounts
