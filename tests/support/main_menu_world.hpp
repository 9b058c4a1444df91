#pragma once
#include "platform/headless/headless_world.hpp"

#include <filesystem>

namespace sb::test {

// The main menu in a headless world whose preferences and data live in DATA_DIR, as one run of
// the app: a second call on the same folder is the app started again.
HeadlessWorld mainMenuWorld(const std::filesystem::path& dataDir);

}  // namespace sb::test
