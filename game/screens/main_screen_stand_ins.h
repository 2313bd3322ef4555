// What the main screen opens that is not built yet: the handbook, the
// preferences screen and the replay and level choosers.
#pragma once

#include <cstdint>

namespace Handbook {
void Open(int16_t page);
}
void ShowHandbook(int16_t page);
namespace PrefsScreen {
void Open();
}
// The replay chooser and the level chooser opened by button 2.
void ChooseReplay();
void ChooseLevelScreen();
