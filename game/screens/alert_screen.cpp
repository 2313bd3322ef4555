/*
 * Shows a note with a text, one or two buttons and, in training, a checkbox, and takes the
 * player's answer. Open lays everything out around the alert picture, renders the text to an image
 * and then opens the screen. Process feeds keys and clicks to the buttons; Answer stores the
 * chosen title as the result and closes. Once the screen is closed, Process calls AfterClose,
 * which restores cursor and input and may delete the object. The screen's ID string picks the
 * variant, such as "Quit Game" or "Training".
 */
#include "game/screens/alert_screen.h"

#include <string>
#include <vector>

#include "engine/app/event_pump.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/key_state.h"
#include "engine/app/mouse_input.h"
#include "engine/app/replay.h"
#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/control_navigation.h"
#include "engine/gui/gui_vars.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_fonts.h"
#include "game/core/game_screen.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/screens/dialog_frame.h"
#include "game/screens/focus_navigation.h"
#include "game/screens/game_cursor.h"
#include "game/screens/help_system.h"
#include "game/screens/interface_layout.h"
#include "game/screens/note_wrap.h"
#include "game/view/sky_drawing.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "platform/toolkit/rects.h"

AlertScreen alertSCREEN;

namespace {

// The text is rendered at 1.6 times its size in the view.
constexpr float kRenderScale = 0.625f;
// The frame's centre before the offset of the notes already open.
constexpr int16_t kCentreH = 320;
constexpr int16_t kCentreV = 216;
constexpr int16_t kNoteOffsetH = 8;
constexpr int16_t kNoteOffsetV = 4;
// Drawn at 0.625 of its size, this comes out as 16 in the view.
constexpr float kNoteTextSize = 25.6f;
constexpr int16_t kButtonWidth = 88;
constexpr int16_t kCancelLeftOfDefault = 100;
constexpr int16_t kCheckboxSize = 16;

}  // namespace

void AlertScreen::Open(const char* message, int8_t, const char* firstTitle) {
    // With two notes counted, the frame moves 16 right and 8 down, so the ones beneath still show.
    const int16_t notes = CountScreensWithIDString("Note");
    const int16_t w = LayoutSize(alertIMAGE.image.Width());
    const int16_t h = LayoutSize(alertIMAGE.image.Height());
    rect = Sized(int16_t(kCentreV - h / 2), int16_t(kCentreH - w / 2), h, w);
    OffsetRect(&rect, int16_t(kNoteOffsetH * notes), int16_t(kNoteOffsetV * notes));

    textRect = Rect{int16_t(rect.top + 16), int16_t(rect.left + 56), int16_t(rect.bottom - 60), int16_t(rect.right - 16)};
    this->message = message;
    RenderText(message, noteFONT, kNoteTextSize, &textRect);

    const int16_t cx = int16_t(rect.left + (rect.right - rect.left) / 2);
    const int16_t cy = int16_t(rect.top + (rect.bottom - rect.top) / 2);
    const int16_t buttonHeight = LayoutSize(mainGUI.buttonImages[0].Height());
    ButtonGL& ok = buttons[kDefaultButton];
    ButtonGL& cancel = buttons[kCancelButton];
    ok.rect = Sized(int16_t(cy - buttonHeight / 2 + 64), int16_t(cx - kButtonWidth / 2 + 96), buttonHeight, kButtonWidth);
    ok.SetTitle("Continue");
    ok.visible = 1;
    cancel.rect = ok.rect;
    // At 88 wide, a shift of 100 leaves a gap of 12 between the buttons.
    OffsetRect(&cancel.rect, -kCancelLeftOfDefault, 0);
    cancel.SetTitle("Cancel");
    cancel.visible = 1;
    skipHelpBox.rect = Sized(int16_t(cy + 56), int16_t(cx - 128), kCheckboxSize, kCheckboxSize);
    skipHelpBox.SetTitle("Skip Help Screens");
    skipHelpBox.Render();
    skipHelpBox.visible = HasID("Training");

    const std::string first = firstTitle ? firstTitle : "";
    // Quitting keeps the Cancel button shown above; otherwise only the title "Delete" brings it
    // up. A null or empty title reads "Continue".
    if (HasID("Quit Game")) {
        ok.SetTitle("Quit");
    } else {
        ok.SetTitle(first.empty() ? "Continue" : first.c_str());
        cancel.visible = first == "Delete";
    }
    ok.Render();
    if (cancel.visible) cancel.Render();

    // The same object can be opened again with other controls showing, so old links go first. The
    // new ones run from left to right: checkbox, Cancel, default button, leaving out what is
    // hidden.
    ok.navigation.clear();
    cancel.navigation.clear();
    skipHelpBox.navigation.clear();
    if (cancel.visible) {
        LinkSideBySide(&cancel, &ok);
        if (skipHelpBox.visible) LinkSideBySide(&skipHelpBox, &cancel);
    } else if (skipHelpBox.visible) {
        LinkSideBySide(&skipHelpBox, &ok);
    }

    ScreenGL::Open(1);
    EnableAllEvents();
    // The pointer starts on Cancel for "Delete Replay", so that note must be opened with the title
    // "Delete", or Cancel is hidden.
    SnapMouseToControl(HasID("Delete Replay") ? &cancel : &ok);
    // Must be read before the cursor is shown: AfterClose hides it again only if it was hidden
    // here.
    cursorWasVisible = CursorVisibleRU3();
    if (!cursorWasVisible) ShowCursorRU3();
    HandleCursorRU3();
    // Keys and clicks queued before the note appeared must not answer it.
    JXFlushEvents(kMouseAndKeyMask, 0, &theEVENT);
    ClearInputs(1);
}

// Draws into the GUI's shared buffer, then copies the part used to textImage; without a buffer
// textImage stays as it was.
void AlertScreen::RenderText(const char* text, FT_Face face, float size, const Rect* rect) {
    ImageBuffer* buffer = mainGUI.imageBuff;
    if (!buffer) return;
    buffer->Clear();
    buffer->color.Reset();
    // The box is the view rectangle enlarged by 1.6: 200 wide in the view gives 320 to wrap and
    // draw in.
    buffer->color.SetBright(0.0f);
    const Rect box{0, 0, int16_t(float(rect->bottom - rect->top) / kRenderScale),
                   int16_t(float(rect->right - rect->left) / kRenderScale)};
    const float margin = size / 6.0f;
    const float lineHeight = 1.2f * size;
    const auto width = [&](const std::string& s) { return DrawTextWidth(s.c_str(), face, size); };
    const std::vector<std::string> lines = WrapNoteText(text, width, box.right);
    for (size_t k = 0; k < lines.size(); k++)
        DrawText(buffer, lines[k].c_str(), face, size, margin, 6.5f * margin + float(k) * lineHeight, kAlignLeft);
    textImage.Update(*buffer, box);
    textImage.hasAlpha = 1;
}

void AlertScreen::Process() {
    if (!IsFront()) return;
    UserInput input{};
    GetUserInput(&input);
    ProcessJoystickNavigation();
    // A key only presses the button; the answer is taken below, when HandleInput reports it.
    if (KeyEvent(kKeyEscape))
        buttons[kCancelButton].Press(1);
    else if (KeyEvent(kKeyReturn) || KeyEvent(kKeyKeypadEnter))
        buttons[kDefaultButton].Press(1);
    if (CursorVisibleRU3()) {
        for (int i : {kDefaultButton, kCancelButton})
            if (buttons[i].HandleInput(&input, 0, 0)) Answer(i);
        if (skipHelpBox.HandleInput(&input, 0, 0)) skipHelpBox.Toggle();
    }
    if (IsOpen()) return;
    // Nothing may touch the object after this call, which may have deleted it.
    AfterClose();
}

void AlertScreen::Answer(int button) {
    // The title doubles as the result, so a changed title also changes what is reported.
    SetResultString(buttons[button].GetTitle().c_str());
    Close();
    if (!HasID("Quit Game")) return;
    // Either answer settles the quit asked for (by the window's close box, a
    // quit key or a signal): Quit ends the game, not the program, and Cancel
    // forgets it, or the program would still hold it once the game went on.
    quitEVENT = 0;
    applQUIT = 0;
    if (button != kDefaultButton) return;
    gameOVER = 1;
    if (gamePAUSE) HideCursorRU3();
    // gameQUIT is tested here and so may be cleared only afterwards.
    if (gameQUIT) bknightDEFEAT = 0;
    oldMazePict = Rect{0, 0, 0, 0};
    gameQUIT = 0;
}

void NoteAlertClosed() {
    helpSYST.helpRead = 1;
    heroINPUT.teleportHeld = 1;
    heroINPUT.escape = 0;
}

void TrainingNoteClosed(uint8_t skipped) {
    // The choice is the player's input: a recording keeps it, and the
    // played game, which shows no note, takes it from there.
    if (!ReplayBit(skipped)) return;
    helpSYST.EnableAll();
    helpSYST.active = 0;
    trainMARK.base.on = 0;
}

void AlertScreen::AfterClose() {
    if (!cursorWasVisible) HideCursorRU3();
    // Events stay enabled if a cursor is still showing.
    if (!CursorVisibleRU3()) DisableAllEvents();
    NoteAlertClosed();
    // Called with an unticked box too, so that ReplayBit gets the choice either way.
    if (HasID("Training")) TrainingNoteClosed(skipHelpBox.value);
    JXFlushEvents(kMouseAndKeyMask, 0, &theEVENT);
    FlushKeyState(kAllKeys);
    ResetFPSTimer();
    // Has to stay last, as no member may be used after it.
    if (selfOwned) delete this;
}

void AlertScreen::Draw() {
    // Only the front note dims, so stacked notes darken the view once, and it does so before its
    // own frame is drawn.
    if (IsFront()) DimView();
    DrawShadowedFrame(alertIMAGE, rect);
    textImage.Draw(textRect);
    buttons[kDefaultButton].Draw();
    buttons[kCancelButton].Draw();
    if (skipHelpBox.visible) skipHelpBox.Draw();
}
