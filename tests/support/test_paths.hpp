#pragma once
#include <filesystem>
#include <string>

namespace sb::test {

// An empty folder of its own for one test, under the system's temporary folder.
std::filesystem::path freshTempDir(const std::string& label);

// The whole content of FILE, or "" when it cannot be read.
std::string fileText(const std::filesystem::path& file);

}  // namespace sb::test
