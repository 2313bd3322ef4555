// The main screen's push buttons and skill radios, and the choice of the
// current hero among the roster's rows. The main screen lays the controls
// out, titles and draws them; the roster, the configuration screen and the
// main screen itself choose heroes through SelectHero.
#pragma once

#include <cstdint>

#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"

// Index 0 Play/New, 1 Quit, 2 Replay/Record, 3 Info, 4 Options, 5 Training.
constexpr int kMainButtons = 6;
extern ButtonGL mainButton[kMainButtons];
// Index = skill (0 Novice to 3 Advanced); value 1 marks the skill shown.
extern RadioGL skillRadio[4];
// The "New" label button 0 shows while no hero is chosen (rendered by each
// opening of the main screen).
extern ImageGL newButtonImage;
// The skill shown while no hero is chosen, and a new hero's first skill.
extern int8_t mainSkill;

// Shows or hides the six buttons, the four radios and the hero roster
// together.
void ShowMainButtons(uint8_t visible);
// Makes display row `index` of the roster the current hero: his file is
// loaded, the hero sprite takes his colours, the row is remembered as the
// previous hero and button 0 reads "Play". Negative: no hero ("New", the
// no-hero colours, the clock at 00:00:00, no video effect). A row whose
// file is gone or cannot be read selects no hero either, and the roster is
// read again.
void SelectHero(int16_t index);
// The radios from the current hero's skill, or mainSkill without a hero.
void UpdateSkillButtons();
