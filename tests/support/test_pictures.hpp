#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

namespace sb::test {

// Writes a WIDTH × HEIGHT PNG at FILE (making its folders) whose pixel (x, y) is PIXEL(x, y)
// as 0xAARRGGBB. Throws std::runtime_error when it cannot.
void writePng(const std::filesystem::path& file, int width, int height,
              const std::function<std::uint32_t(int x, int y)>& pixel);

}  // namespace sb::test
