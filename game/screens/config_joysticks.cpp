// The configuration screen's joystick side: binding joystick controls to
// the hero's actions while a key box or joystick slot waits, the panel of
// joystick-only actions sliding out under the dialog, and the joystick
// marks over the boxes of the actions that have a binding.
#include <algorithm>

#include "engine/input/joystick_actions.h"
#include "engine/input/joysticks.h"
#include "engine/math/geometry.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file_keys.h"
#include "game/screens/calibration_gui.h"
#include "game/screens/config_screen.h"
#include "game/screens/interface_layout.h"
#include "platform/toolkit/rects.h"

namespace {

// The first binding slides the dialog 40 right and the panel 80 left from
// under it; the panel's left middle starts 8 inside the dialog's left edge.
constexpr int16_t kDialogSlide = 40, kPanelSlide = 80, kPanelInset = 8;
// The view's middle lies 24 below the dialog's centre at home.
constexpr int16_t kHomeAboveMiddle = 24;
constexpr int16_t kPageVolume = 32;
constexpr float kPanelScale = 0.6f;
constexpr int16_t kPictureInset = 16;
constexpr int16_t kSlotLeftInset = 4, kSlotWidth = 94;
// The half pixel is cut off after the sum, so successive slots lie 27 and 28 pixels apart in turn.
constexpr float kSlotPitch = 27.5f;
constexpr int16_t kSlotAbove = 8, kSlotBelow = 16;
constexpr int16_t kClearWidth = 72, kClearHeight = 22;
constexpr float kMarkScale = 0.75f;
constexpr int16_t kMarkInset = 16;
// The analog aim that no box shows.
constexpr int8_t kAimAction = 10;
constexpr int32_t kActions = 15;

// The first entry for the action decides; an action without an entry counts as not analog.
uint8_t IsAnalog(int32_t action) {
    for (const InputNeed& need : inputNeed)
        if (need.action == action) return need.analog;
    return 0;
}

// The old bindings must be closed first, since closing by action afterwards would take the new one
// away too.
void Rebind(int32_t action, int device, int element) {
    CloseJoystickActions(action);
    OpenJoystickAction(uint16_t(device), uint16_t(element), IsAnalog(action), action);
}

}  // namespace

// Moves the panel and the dialog one step toward their goals. The panel counts as hidden once it
// has arrived at a goal to the right of the dialog's left edge, which is where HideJoysticksPopout
// sends it. That goal is 8 inside the dialog's home position, so the panel stays shown until the
// dialog, too, is less than 8 from home.
void ConfigScreen::SlidePanels() {
    if (popoutShown) {
        if (!popoutPos.Aligned(popoutGoal))
            popoutPos.Update(popoutGoal);
        else if (popoutGoal.h > rect.left)
            popoutShown = 0;
    }
    if (dialogPos.Aligned(dialogGoal)) return;
    // The step is taken as the difference between the new position and the old centre, and the
    // same offset goes to DragRectList and to rect, so that they move together.
    const Point before = CentreOf(rect);
    dialogPos.Update(dialogGoal);
    DragRectList(int16_t(dialogPos.pos.h - before.h), int16_t(dialogPos.pos.v - before.v));
    OffsetRect(&rect, int16_t(dialogPos.pos.h - before.h), int16_t(dialogPos.pos.v - before.v));
}

void ConfigScreen::ShowJoysticksPopout() {
    // Later bindings stop here; otherwise each would push the dialog another 40 to the right.
    if (popoutShown) return;
    popoutShown = 1;
    popoutPos.Reset();
    // Point takes v before h. With the dialog's left edge at 200, the panel starts at 208 and goes
    // to 128 while the dialog moves to 240.
    popoutPos.pos = Point{CentreV(rect), int16_t(rect.left + kPanelInset)};
    dialogPos.Reset();
    dialogPos.pos = CentreOf(rect);
    popoutGoal = Point{popoutPos.pos.v, int16_t(popoutPos.pos.h - kPanelSlide)};
    dialogGoal = Point{dialogPos.pos.v, int16_t(dialogPos.pos.h + kDialogSlide)};
    clearButton.SetTitle("Clear");
    clearButton.Render();
    clearButton.visible = 1;
    PlayAt(&pageSND, rect, kPageVolume);
}

// The goals come from the view's centre rather than from the present position, so the dialog
// returns home even from the middle of a slide. With the centre at 400 and a width of 300, the
// dialog's left edge goes to 250 and the panel to 258. popoutShown stays set until SlidePanels
// sees the panel arrive.
void ConfigScreen::HideJoysticksPopout() {
    const int16_t width = int16_t(rect.right - rect.left);
    dialogGoal = Point{int16_t(CentreV(mainRECT) - kHomeAboveMiddle), CentreH(mainRECT)};
    popoutGoal = Point{dialogGoal.v, int16_t(CentreH(mainRECT) - width / 2 + kPanelInset)};
    PlayAt(&pageSND, rect, kPageVolume);
}

void ConfigScreen::ClearJoysticks() {
    for (int32_t action = 0; action < kActions; action++) CloseJoystickActions(action);
    std::fill(std::begin(joyButtonDraw), std::end(joyButtonDraw), 0);
    HideJoysticksPopout();
}

void ConfigScreen::CaptureJoystick() {
    JoystickEvent event;
    // The queue is emptied completely, so presses that arrive while nothing waits are dropped
    // rather than bound later.
    while (GetJoystickEvent(&event)) {
        if (event.type != JoyVirtualPress) continue;
        const int8_t action = keyCapture >= 0 ? GetKeyAction(keyCapture) : GetJoyAction(joyCapture);
        JX_Joystick* stick = FindJoystick(event.device);
        // A stick half also starts the calibration panel, and resetRange makes its next Update
        // begin again from the dead zone.
        if (stick && IsJoystickVirtualAxis(stick, event.element)) {
            calibrationGUI.joystick = event.device;
            calibrationGUI.virtualButton = event.element;
            calibrationGUI.resetRange = 1;
            calibrationGUI.Show();
        }
        // An earlier event in this loop may have ended the wait by setting the index to -1. Such a
        // press can still switch the calibration panel but binds nothing.
        if (keyCapture < 0 && joyCapture < 0) continue;
        const int8_t opposite = GetOppositeAction(action);
        const int oppositeElement = stick ? GetJoystickVirtualOpposite(stick, event.element) : -1;
        // Binding one half of a stick binds the other half to the opposite action in the same
        // move. It needs both an opposite action and an opposite element; otherwise the pressed
        // control is bound alone.
        if (opposite >= 0 && oppositeElement >= 0) Rebind(opposite, event.device, oppositeElement);
        Rebind(action, event.device, event.element);
        ShowJoysticksPopout();
        CheckJoystickAssignments();
        // A waiting key box goes before a waiting joystick slot, as it did when the action was
        // chosen above.
        if (keyCapture >= 0) {
            PlayAt(assignSound, keyRects[keyCapture]);
            keyCapture = -1;
        } else {
            PlayAt(assignSound, joyRects[joyCapture]);
            joyCapture = -1;
        }
    }
}

void ConfigScreen::DrawPopout() {
    // Dividing by 1.6 turns picture pixels into layout units, and the panel is then 0.6 of the
    // dialog's size: a picture 640 wide gives about 240.
    const int16_t w = int16_t(float(dialogImage.Width()) * kPanelScale / 1.6f);
    const int16_t h = int16_t(float(dialogImage.Height()) * kPanelScale / 1.6f);
    const Rect panel{int16_t(popoutPos.pos.v - h / 2), popoutPos.pos.h, int16_t(popoutPos.pos.v - h / 2 + h),
                     int16_t(popoutPos.pos.h + w)};
    // Moved by 8 and grown by 16, the shadow reaches 8 past the panel at the left and top and 24
    // at the right and bottom.
    Rect shadow = panel;
    OffsetRect(&shadow, 8, 8);
    InsetRect(&shadow, -16, -16);
    shadowImage.Draw(shadow);
    dialogImage.Draw(panel);
    const int16_t left = int16_t(panel.left + kPictureInset), top = int16_t(panel.top + kPictureInset);
    const Rect picture{top, left, int16_t(top + LayoutSize(joystickImage.Height())),
                       int16_t(left + LayoutSize(joystickImage.Width()))};
    joystickImage.Draw(picture);
    // The slots are laid out again on each draw because the panel slides, and the capture border
    // and the marks below rely on them. With the picture's top at 100, slot 0 spans 92 to 116,
    // slot 1 119 to 143 and slot 2 147 to 171.
    for (int8_t slot = 0; slot < kJoystickSlots; slot++)
        joyRects[slot] = Rect{int16_t(float(slot) * kSlotPitch + float(picture.top - kSlotAbove)),
                              int16_t(picture.left - kSlotLeftInset),
                              int16_t(float(slot) * kSlotPitch + float(picture.top + kSlotBelow)),
                              int16_t(picture.left + kSlotWidth)};
    if (joyCapture >= 0 && captureBlink < kCaptureShown) DrawKeyBorder(joyRects[joyCapture], 0);
    clearButton.rect = Rect{int16_t(picture.bottom + kPictureInset), picture.left,
                            int16_t(picture.bottom + kPictureInset + kClearHeight), int16_t(picture.left + kClearWidth)};
    clearButton.Draw();
    // The marks come last so that they lie over the picture and use the slots just placed.
    DrawInputs(1);
}

// Looks up a box for each bound action, among the panel's slots when panel is set and among the
// key boxes otherwise. The search stops at the first match, so an action gets at most one mark per
// call.
void ConfigScreen::DrawInputs(uint8_t panel) {
    if (!IsOpen()) return;
    for (int8_t action = 0; action < kActions; action++) {
        if (!joyButtonDraw[action] || action == kAimAction) continue;
        const Rect* box = nullptr;
        for (int8_t slot = 0; slot < (panel ? kJoystickSlots : kKeyBoxes) && !box; slot++)
            if ((panel ? GetJoyAction(slot) : GetKeyAction(slot)) == action) box = panel ? &joyRects[slot] : &keyRects[slot];
        // An action may have a place in one of the two sets and not in the other; it is then
        // skipped in this pass.
        if (!box) continue;
        // The mark is half transparent at rest and opaque while joyButtonDown is 1.
        joyButtonIMAGE.alpha = 0.5f + 0.5f * float(joyButtonDown[action]);
        int16_t w = LayoutSize(joyButtonIMAGE.Width()), h = LayoutSize(joyButtonIMAGE.Height());
        if (panel) {
            w = int16_t(float(w) * kMarkScale);
            h = int16_t(float(h) * kMarkScale);
            // Its left edge half its width and 16 more inside the slot's right.
            const int16_t left = int16_t(box->right - w / 2 - kMarkInset);
            const int16_t top = int16_t(CentreV(*box) - 1 - h / 2);
            joyButtonIMAGE.Draw(Rect{top, left, int16_t(top + h), int16_t(left + w)});
        } else {
            joyButtonIMAGE.Draw(CentredAt(CentreH(*box), int16_t(CentreV(*box) - 2), w, h));
        }
    }
    // The image is shared by the marks of both passes, so the last mark's transparency must not
    // stay on it.
    joyButtonIMAGE.alpha = 1;
}
