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

// Reads FILE over the defaults. A missing file gives the defaults; a broken one is an error
// whose message says what to fix.
AppSettings readSettings(const std::filesystem::path& file);

}  // namespace sb
