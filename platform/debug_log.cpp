#include "platform/debug_log.hpp"

#include <algorithm>
#include <cstdio>

namespace sb {

void RecordingLog::line(const std::string& text) {
    lines_.push_back(text);
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
}

bool RecordingLog::contains(const std::string& text) const {
    return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

void StderrLog::line(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

}  // namespace sb
