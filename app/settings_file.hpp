#pragma once
#include "scenes/app_settings.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace sb {

// $XDG_CONFIG_HOME/sarangbang/settings.json (or ~/.config/...).
std::filesystem::path defaultSettingsFile();
// $XDG_DATA_HOME/sarangbang (or ~/.local/share/sarangbang).
std::filesystem::path defaultDataDir();

// Reads FILE over the defaults. A missing file gives the defaults unless MUSTEXIST (a file the
// user named); a broken one (not one JSON object and nothing after it, over 1 MiB) is an error
// whose message names the file and says what to do.
AppSettings readSettings(const std::filesystem::path& file, bool mustExist = false);

// What a start of the app goes on: FILE's settings, or, when FILE is there but cannot be used,
// the defaults with a notice for the person (a damaged file must not keep the app closed) and
// PROBLEM, the reason, for the log. A named file that is not there is still an error: the
// command line asked for a file that does not exist.
struct StartupSettings {
    AppSettings settings;
    std::string problem;
};
StartupSettings readSettingsForStart(const std::filesystem::path& file, bool mustExist);

inline constexpr const char* kSettingsDamagedNotice =
    "설정 파일에 잘못된 곳이 있어 기본 설정으로 열었습니다. 앱을 설치해 준 분께 알려 주세요.";

}  // namespace sb
