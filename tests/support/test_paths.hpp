#pragma once
#include <filesystem>
#include <string>

namespace sb::test {

// An empty folder of its own for one test, under the system's temporary folder.
std::filesystem::path freshTempDir(const std::string& label);

}  // namespace sb::test
