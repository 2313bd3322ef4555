// The game's message box: a GL overlay over the dimmed view with the
// parchment frame and its shadow, the message word-wrapped in the note face,
// a default button, "Cancel" and, for training notes, a "Skip Help Screens"
// check box. Only the front alert takes input: a click, Return or keypad
// Enter (the default button), Escape ("Cancel", which a hidden "Cancel"
// ignores) or the joystick (focus moves and presses). The button that
// closes it becomes the result string.
//
// The ID string, set before Open, chooses the variant: "Note" alerts are
// counted when a new one is placed, each lying 8 pixels right and 4 down
// per "Note" already open; "Training" shows the check box, which ends the
// training when the note closes with it ticked; "Quit Game" asks "Quit" or
// "Cancel", and "Quit" ends the game (not the program); "Delete Replay"
// starts the pointer on "Cancel".
//
// alertSCREEN asks the program's questions and lives for the whole run;
// help notes (HelpBox) are alerts of their own that free themselves in the
// Process that closes them.
#pragma once

#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"
#include "engine/gui/overlay_screens.h"

class AlertScreen : public ScreenGL {
public:
    enum : uint8_t { kDefaultButton = 0, kCancelButton = 1 };

    // Lays the alert out for the message and opens it in front. The
    // default button is titled firstTitle ("Continue" when empty, "Quit"
    // for "Quit Game"); "Cancel" shows with "Quit" and "Delete". The byte
    // is not used.
    void Open(const char* message, int8_t unused = 0, const char* firstTitle = "");
    void Process() override;
    void Draw() override;
    // The text word-wrapped for the rectangle into textImage, rendered at
    // 1.6 times its drawn size; nothing without the GUI's image buffer.
    void RenderText(const char* text, FT_Face face, float size, const Rect* rect);

    ButtonGL buttons[2];  // the default button, "Cancel"
    CheckboxGL skipHelpBox;
    uint8_t selfOwned = 0;  // a help note: deleted once it has closed
    uint8_t cursorWasVisible = 0;
    ImageGL textImage;
    std::string message;  // the text shown
    Rect textRect{};      // where the message is drawn

private:
    bool HasID(const char* id) const { return idString == id; }
    // A button's click: the result, the close and, for "Quit Game", the
    // quit or the way back to the game.
    void Answer(int button);
    // After the close: the cursor as it was, the training state, the input
    // dropped, and a help note gone.
    void AfterClose();
};

extern AlertScreen alertSCREEN;

// What a closed alert leaves in the game: the training's note read, and
// the teleport and escape keys taken as already answered, so that a key
// still held from the alert does nothing.
void NoteAlertClosed();
// What a closed training note leaves besides: with "Skip Help Screens"
// ticked, the training's end (every control on, the arrow gone).
void TrainingNoteClosed(uint8_t skipped);
