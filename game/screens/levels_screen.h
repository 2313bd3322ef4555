// The level chooser (levelsSCREEN, "Choose Level"): the level a new replay
// is recorded on, from the built-in levels the hero has visited or, with the
// "Custom" radio, from the levels of every custom level set. Record stays
// disabled until a level is chosen; pressed (or a level double-clicked), it
// closes the chooser, names the level in the replay information and records
// a new replay there. Escape, a quit request or a press outside the scroll
// closes it as Cancel does; Return or the keypad Enter presses Record.
#pragma once

#include "engine/gui/checkbox_gl.h"
#include "game/screens/scroll_screen.h"

class LevelsScreen : public ScrollScreen {
public:
    void Open(RU3List& shown, const char* art);
    void Process() override;
    void Draw() override;

    RadioGL sourceRadios[2];  // "Built-In", "Custom"
    FlatButton cancelButton;
    FlatButton recordButton;

private:
    void LinkFocus();
    // The radio clicked turned on, the other off, and the list refilled from
    // its source.
    void ChooseSource(int which);
    // Record: the chosen level named in the replay information and a new
    // replay recorded there.
    void Record();
};

extern LevelsScreen levelsSCREEN;
