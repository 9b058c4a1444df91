#include "services/comfort_settings.hpp"

#include <algorithm>

namespace sb {

int readComfort(const PreferenceStore& prefs, const ComfortSetting& setting) {
    try {
        const int value = prefs.getInt(setting.key, setting.fallback);
        return value < setting.lowest || value > setting.highest ? setting.fallback : value;
    } catch (const std::exception&) {
        return setting.fallback;
    }
}

bool writeComfort(PreferenceStore& prefs, const ComfortSetting& setting, int value) {
    try {
        prefs.setInt(setting.key, std::clamp(value, setting.lowest, setting.highest));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Pace currentPace(const PreferenceStore& prefs) { return static_cast<Pace>(readComfort(prefs, comfort::gamePace)); }

std::string paceSuffix(Pace pace) {
    switch (pace) {
    case Pace::Relaxed: return "_relaxed";
    case Pace::Untimed: return "_untimed";
    case Pace::Normal: break;
    }
    return "";
}

std::optional<float> pacedSeconds(Pace pace, float normalSeconds) {
    switch (pace) {
    case Pace::Relaxed: return normalSeconds * 2;
    case Pace::Untimed: return std::nullopt;
    case Pace::Normal: break;
    }
    return normalSeconds;
}

const char* paceName(Pace pace) {
    switch (pace) {
    case Pace::Relaxed: return "넉넉하게";
    case Pace::Untimed: return "시간 제한 없이";
    case Pace::Normal: break;
    }
    return "보통";
}

}  // namespace sb
