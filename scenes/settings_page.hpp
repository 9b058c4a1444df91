#pragma once
#include "platform/world.hpp"
#include "services/comfort_settings.hpp"
#include "shell/main_menu.hpp"
#include "shell/setting_row.hpp"

#include <functional>
#include <string>
#include <vector>

namespace sb {

struct SettingChoice {
    std::string text;
    int value;
};

// What a row of the settings page shows: a caption, an optional note below it, and either
// CHOICES (one button each) or, when there are none, a level in percent with "작게" and "크게"
// buttons that move it by STEP.
struct SettingRowContent {
    std::string name;  // the row's object
    std::string caption;
    ComfortSetting setting;
    std::vector<SettingChoice> choices;
    int step = 10;
    std::string note;
    std::function<void(int value)> applied;  // puts a new value into effect; may be empty
    // Whether the setting can take effect here, and the note shown in place of NOTE when not.
    std::function<bool()> available;
    std::string unavailableNote;
};

// The page "settingsPage" ("설정"), hidden, with its way back home in the title bar and a
// scrolling list of rows; returns that list, to which addSettingRow adds rows.
Object& buildSettingsPage(World& world, Object& canvas, MainMenu& menu);

// Adds one row at the end of the settings list ROWS.
SettingRow& addSettingRow(World& world, Object& rows, const SettingRowContent& content);

}  // namespace sb
