#pragma once
#include <cstdint>

namespace sb {

// One clock per world. The time scale is global and survives scene changes.
struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // scaled frame time
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;               // scaled seconds since the world began
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
};

}  // namespace sb
