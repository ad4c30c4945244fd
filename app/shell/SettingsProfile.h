#pragma once
#include <array>

// The "Settings" dialog's five flags as the application's profile holds
// them, one section each; a missing value reads as clear.
using SettingsFlags = std::array<bool, 5>;

SettingsFlags ReadSettingsFlags();
void WriteSettingsFlags(const SettingsFlags& flags);

// Whether folder walks take in subfolders when the program starts: yes,
// unless the first of the flags was stored clear.
bool ReadRecurseSubfoldersAtStart();
