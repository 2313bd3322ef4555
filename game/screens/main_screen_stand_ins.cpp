#include "game/screens/main_screen_stand_ins.h"

void Handbook::Open(int16_t) {}
void ShowHandbook(int16_t) {}
void PrefsScreen::Open() {}
void ChooseReplay() {}
void ChooseLevelScreen() {}
