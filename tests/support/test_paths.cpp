#include "support/test_paths.hpp"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace sb::test {

std::filesystem::path freshTempDir(const std::string& label) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("sarangbang-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace sb::test
