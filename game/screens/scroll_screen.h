// What the list screens share: a game list laid out on the scroll picture,
// centred in the view, over the dimmed game, with picture buttons along the
// scroll's foot. The owner opens its frame, places its own buttons and links
// its focus, then finishes the opening; it closes through Close. While one
// is open the main screen holds its own input (an overlay is open).
#pragma once

#include <cstdint>

#include "engine/app/mouse_input.h"
#include "engine/gui/overlay_screens.h"
#include "game/screens/game_buttons.h"

class RU3List;

class ScrollScreen : public ScreenGL {
public:
    // ScreenGL's close; the list disabled; the cursor hidden again when it
    // was hidden at the opening, and with a hidden cursor no events.
    void Close();
    // The dimmed view, the scroll's shadow and the scroll.
    void DrawFrame() const;
    // The list's title, entries and arrows.
    void DrawList() const;

    RU3List* list = nullptr;  // the list shown; not owned
    uint8_t cursorWasVisible = 0;

protected:
    // Keeps the list, resumes the screen, loads `art` as the picture beside
    // every entry, centres the frame (the scroll picture's size in the view)
    // at (320, 216), makes it the list's rectangle and lays the list out
    // there, rendered, unblinking and enabled.
    void OpenFrame(RU3List& shown, const char* art, int8_t lines, int16_t topOffset, int8_t stepAfter);
    // Opens the overlay in front with the events on and the list's focus
    // line 0; the focus goes onto the list's line `line` when the list has
    // entries, else onto `emptyTarget`; the cursor is shown.
    void FinishOpening(int16_t line, ControlGL* emptyTarget);
    // The list's own clicks and scrolling, its entries rendered again when
    // it scrolled.
    void HandleList(UserInput* input);
    // Only with the cursor showing: a press outside the frame, the escape
    // input or a quit request answers true (the screen is to close as
    // Cancel closes it); else Escape presses `cancel` and Return or the
    // keypad Enter presses `confirm`.
    bool AskedToLeave(const UserInput& input, ControlGL* cancel, ControlGL* confirm);
};

// The picture loaded into the flat button, which takes its size in the view
// centred at (h, v).
void PlaceFlatButton(FlatButton& button, const char* picture, int16_t h, int16_t v);
