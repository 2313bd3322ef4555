// What the main screen opens that is not built yet: the configuration
// screen (a new hero is named in the engine's text prompt meanwhile) and the
// handbook.
#pragma once

#include <cstdint>

class HeroFile;

// A fresh hero on the new hero's skill, named in the text prompt; his file
// is made, the roster rebuilt and he is chosen. Nothing when the prompt is
// cancelled or the file cannot be made (NewHeroFile has said why).
void NewHero();
// The skill a new hero starts on: the one shown without a hero, else the
// current hero's.
int8_t GetNewSkill();

namespace ConfigScreen {
void Open(HeroFile* hero, uint8_t isNew);
}
namespace Handbook {
void Open(int16_t page);
}
void ShowHandbook(int16_t page);
