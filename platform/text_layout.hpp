#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// Breaks TEXT into lines no wider than MAX_WIDTH as MEASURE reports widths: at spaces, as
// Korean is broken between words, and inside a word only when that word alone is too wide.
// A newline always breaks. MAX_WIDTH <= 0 breaks at newlines only.
std::vector<std::string> wrapLines(std::string_view text, float maxWidth,
                                   const std::function<float(std::string_view)>& measure);

}  // namespace sb
