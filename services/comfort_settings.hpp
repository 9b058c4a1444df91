#pragma once
#include "platform/preferences.hpp"

#include <optional>
#include <string>

namespace sb {

// One comfort preference: its key in the preference store, its default and the values it may hold.
struct ComfortSetting {
    const char* key;
    int fallback;
    int lowest;
    int highest;
};

namespace comfort {
// 0 보통 (the rounds' own length), 1 넉넉하게 (twice as long), 2 시간 제한 없이.
inline constexpr ComfortSetting gamePace{"gamePace", 0, 0, 2};
// Levels in percent.
inline constexpr ComfortSetting musicVolume{"musicVolume", 100, 0, 100};
inline constexpr ComfortSetting effectsVolume{"effectsVolume", 100, 0, 100};
inline constexpr ComfortSetting soundMuted{"soundMuted", 0, 0, 1};
inline constexpr ComfortSetting readAloud{"readAloud", 0, 0, 1};
// 0 보통, 1 크게, 2 아주 크게.
inline constexpr ComfortSetting textSize{"textSize", 0, 0, 2};
inline constexpr ComfortSetting highContrast{"highContrast", 0, 0, 1};
}  // namespace comfort

// The stored value of SETTING; its default when none is stored, the stored one lies outside its
// range, or the store cannot be read, so a damaged or hand-edited store never breaks a screen.
int readComfort(const PreferenceStore& prefs, const ComfortSetting& setting);
// Stores VALUE for SETTING (brought into its range); false, with nothing changed, when the store
// refuses the write.
bool writeComfort(PreferenceStore& prefs, const ComfortSetting& setting, int value);

enum class Pace { Normal, Relaxed, Untimed };

Pace currentPace(const PreferenceStore& prefs);
// What is added to a best-score key for a round at PACE: nothing for the normal pace, so the
// keys of the normal rounds keep their meaning.
std::string paceSuffix(Pace pace);
// The clock of a round whose normal length is NORMAL_SECONDS, at PACE; none when it has no clock.
std::optional<float> pacedSeconds(Pace pace, float normalSeconds);
// The pace's name as the settings page shows it ("보통", "넉넉하게", "시간 제한 없이").
const char* paceName(Pace pace);

}  // namespace sb
