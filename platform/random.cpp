#include "platform/random.hpp"

#include <stdexcept>
#include <string>

namespace sb {

std::int32_t Random::range(std::int32_t first, std::int32_t second) {
    if (first == second) return first;
    if (first < second) return drawInt(first, second - 1);
    return drawInt(second + 1, first);
}

float Random::range(float first, float second) {
    return first <= second ? drawReal(first, second) : drawReal(second, first);
}

std::int32_t SeededRandom::drawInt(std::int32_t lo, std::int32_t hi) {
    return std::uniform_int_distribution<std::int32_t>(lo, hi)(engine_);
}

float SeededRandom::drawReal(float lo, float hi) {
    if (lo == hi) return lo;
    // Closed interval: a draw in [lo, hi) stretched so that hi itself can come out.
    double u = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(engine_) / double(1u << 24);
    return static_cast<float>(lo + (double(hi) - lo) * u);
}

ScriptedRandom::ScriptedRandom(std::optional<std::uint64_t> fallbackSeed) {
    if (fallbackSeed) fallback_.emplace(*fallbackSeed);
}

double ScriptedRandom::next(double lo, double hi) {
    if (script_.empty())
        throw std::logic_error("scripted random: no draw left for a range [" + std::to_string(lo) + ", " +
                               std::to_string(hi) + "]");
    double v = script_.front();
    script_.pop_front();
    if (v < lo || v > hi)
        throw std::logic_error("scripted random: draw " + std::to_string(v) + " lies outside [" +
                               std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return v;
}

std::int32_t ScriptedRandom::drawInt(std::int32_t lo, std::int32_t hi) {
    if (script_.empty() && fallback_) return fallback_->range(lo, hi + 1);
    return static_cast<std::int32_t>(next(lo, hi));
}

float ScriptedRandom::drawReal(float lo, float hi) {
    if (script_.empty() && fallback_) return fallback_->range(lo, hi);
    return static_cast<float>(next(lo, hi));
}

}  // namespace sb
