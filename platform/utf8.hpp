#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sb::utf8 {

// The characters (code points) of a UTF-8 text, each as its own short text.
std::vector<std::string> characters(std::string_view text);
std::size_t length(std::string_view text);
// TEXT without white space at either end: ASCII spaces, tabs and line breaks, and the
// Unicode spaces an input method may type (no-break space, ideographic space, ...).
std::string trimmed(std::string_view text);

}  // namespace sb::utf8
