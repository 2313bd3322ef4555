/*
 * Runs the overlay in which a hero's keys, colours, exits marker and, for a new hero, name are
 * set. Open binds a hero record, lays the screen out and renders the texts into pictures; Process
 * then handles a frame of input and Draw paints the state. Edits other than the typed name go
 * straight into the record, so Save writes it out and Cancel has to load it back. A waiting box or
 * slot is held in keyCapture or joyCapture, -1 meaning none, and conflictLock suspends both
 * captures. Label pictures are cached, so code that changes a key or the name must render it
 * again.
 */
#include "game/screens/config_screen.h"

#include <string>

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/mouse_input.h"
#include "engine/app/random.h"
#include "engine/files/file_finding.h"
#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"
#include "engine/input/joysticks.h"
#include "engine/math/geometry.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_fonts.h"
#include "game/core/game_images.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/picture_rects.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_file_keys.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/calibration_gui.h"
#include "game/screens/colour_chooser.h"
#include "game/screens/config_sounds.h"
#include "game/screens/hero_list.h"
#include "game/screens/interface_layout.h"
#include "game/screens/main_controls.h"
#include "game/screens/ru3_list.h"
#include "game/view/day_night.h"
#include "platform/key_codes.h"
#include "platform/toolkit/mac_roman.h"
#include "platform/toolkit/rects.h"

ConfigScreen configSCREEN;

namespace {

// The dialog's centre lies 104 pixels above the view's middle row.
constexpr int16_t kDialogCentreH = 320, kDialogCentreV = 216;
// The keyboard picture sits 5 right of and 26 above the dialog's centre.
constexpr int16_t kControlsRight = 5, kControlsUp = 26;
// Measured from the dialog's left and top edges to the middle of the calibration bar.
constexpr int16_t kBarCentreH = 40, kBarCentreV = 120;
constexpr int16_t kUpperDividerV = 56, kLowerDividerAboveBottom = 48;
constexpr int16_t kBoxSize = 16, kMarkerLeft = 20, kMarkerAboveBottom = 72;
constexpr int16_t kButtonWidth = 72, kButtonHeight = 22, kButtonsAboveBottom = 39;
constexpr int16_t kSaveLeftOfRight = 92, kButtonGap = 12, kDefaultsWidth = 80;
constexpr int16_t kNameInset = 14, kNameRightInset = 118, kNameHeight = 30;
// The colour chooser opens centred this far in from the dialog's right and
// down from its top.
constexpr int16_t kChooserInFromRight = 28, kChooserBelowTop = 168;

// The name's face is the italic BlackChancery: 24 for the layout, rendered
// at 1.6 times that.
constexpr float kNameLayoutSize = 24.0f;
// In layout pixels, compared with the width of the name before the next letter is added.
constexpr int16_t kNameMaxWidth = 183;
constexpr int16_t kCaretWidth = 2, kCaretHeight = 24, kCaretGap = 4;
constexpr float kKeyCharSize = 22.4f, kKeyNameSize = 14.4f;

// A flash counter starts here and CountFrames takes it down to 0, one a frame.
constexpr int8_t kFlashFrames = 10;
// The caret shows in frames 0 to 3 of each 8, so it is visible half the time.
constexpr int8_t kCaretCycle = 8, kCaretShown = 4;
constexpr int8_t kCaptureCycle = 20;
constexpr uint8_t kOwnPitch = 60;
constexpr float kShadowAlpha = 0.15f;
constexpr float kRed = 2.0f;

constexpr uint8_t kKeypadEnter = 76;

// The modifier keys, which no key box takes.
bool IsModifier(uint8_t key) { return key >= kKeyCommand && key <= kKeyControl; }

// The text is a Pascal string: byte 0 holds the length and the characters start at byte 1, with no
// terminator to rely on.
std::string NameText(ConstStringPtr name) {
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// Fills a rectangle by tinting the shared pixel image. The tint and alpha are put back afterwards
// because other drawing uses the same image.
void DrawTinted(const Rect& where, float red, float green, float blue, float alpha) {
    pixelIMAGE.red = red;
    pixelIMAGE.green = green;
    pixelIMAGE.blue = blue;
    pixelIMAGE.alpha = alpha;
    pixelIMAGE.Draw(where);
    pixelIMAGE.SetBright(1);
    pixelIMAGE.alpha = 1;
}

}  // namespace

void ConfigScreen::PlayAt(ALSound* sound, Rect where, int16_t volume) {
    PlaySound_Stereo_RU3(sound, NextChanRU3(), &where, volume, kOwnPitch, 0);
}

// Returns a reference into the hero record, so assigning to the result changes the hero himself.
// The table is built on each call because hero changes with every Open; n must be 0 to 3, as
// nothing checks it.
uint16_t& ConfigScreen::HeroColour(int8_t n) {
    uint16_t* colours[kHeroColours] = {&hero->shirt, &hero->pants, &hero->boots, &hero->hair};
    return *colours[n];
}

// The order matters: the old rectangles are cleared before LayOut adds new ones, hero is set
// before LayOut reads the marker from it, and the texts are rendered only once LayOut has given
// their rectangles a size.
void ConfigScreen::Open(HeroFile* configured, uint8_t isNew) {
    popoutShown = 0;
    ClearRects();
    hero = configured;
    newHero = isNew;
    LayOut();

    nameText[0] = 0;
    // A Str31 has room for the length byte and 31 characters, so a longer name is cut to fit.
    const uint8_t length = std::min<uint8_t>(hero->heroName[0], 31);
    for (uint8_t i = 1; i <= length; i++) nameText[i] = hero->heroName[i];
    nameText[0] = length;
    RenderHeroName(nameText);
    caret = int8_t(nameText[0]);
    // Only a new hero's name can be typed; for an existing hero the field just shows it, and key
    // boxes and swatches respond from the start.
    editingName = newHero;
    caretBlink = caretFlash = nameFlash = 0;
    AddRect(&nameRect);

    for (int8_t box = 0; box < kKeyBoxes; box++) RenderKey(box);
    keyCapture = joyCapture = -1;
    ClearConflicts();
    for (uint8_t& changed : colorChanged) changed = 0;

    InitInputDevices();
    // Drops input left from before the screen opened, which could otherwise be typed into the name
    // or press a button.
    JXFlushEvents(kKeyDownMask, 0, nullptr);
    FlushKeyState(kAllKeys);
    FlushJoystickEvents();
    if (CheckJoystickAssignments()) ShowJoysticksPopout();

    calibrationGUI.visible = 0;
    ScreenGL::Open(1);
}

// Places everything relative to the dialog's rectangle, which therefore has to be computed before
// any other. Needs hero to be set already.
void ConfigScreen::LayOut() {
    LoadGameImage(&dialogImage, "Interface/Dialog", 1);
    LoadGameImage(&shadowImage, "Interface/Dialog_Shadow", 1);
    LoadGameImage(&controlsImage, "Interface/HeroControls", 1);
    LoadGameImage(&joystickImage, "Interface/MoreControls", 1);
    LoadGameImage_3Part(keyBorder, "Interface/KeyBorder", 1);
    for (int i = 0; i < 4; i++) LoadSoundRU3(&pencilSounds[i], kPencilSoundNames[i], 0, -1);
    LoadSoundRU3(&eraserSound, kEraserSoundName, 0, -1);
    // These two point at sounds belonging to other objects; only the pencils and the eraser are
    // loaded for this screen.
    captureSound = &plateSND[1];
    assignSound = &mainGUI.checkboxSound;

    const int16_t w = LayoutSize(dialogImage.Width()), h = LayoutSize(dialogImage.Height());
    // Half the size is taken off the centre: a dialog laid out 300 high gets its top at 216 - 150
    // = 66.
    rect = Sized(int16_t(kDialogCentreV - h / 2), int16_t(kDialogCentreH - w / 2), h, w);

    const int16_t cw = LayoutSize(controlsImage.Width()), ch = LayoutSize(controlsImage.Height());
    controlsRect = Sized(int16_t(CentreV(rect) - ch / 2 - kControlsUp),
                         int16_t(CentreH(rect) - cw / 2 + kControlsRight), ch, cw);
    AddRect(&controlsRect);

    LoadGameImage(&calibrationGUI.barImage, "Interface/Controls/Calibration-Bar", 1);
    LoadGameImage(&calibrationGUI.thumbImage, "Interface/Controls/Calibration-Thumb", 1);
    const int16_t bw = LayoutSize(calibrationGUI.barImage.Width()),
                  bh = LayoutSize(calibrationGUI.barImage.Height());
    calibrationGUI.barRect =
        Sized(int16_t(rect.top + kBarCentreV - bh / 2), int16_t(rect.left + kBarCentreH - bw / 2), bh, bw);
    AddRect(&calibrationGUI.barRect);

    const int16_t dw = LayoutSize(dividerIMAGE.Width()), dh = LayoutSize(dividerIMAGE.Height());
    // The upper divider is measured from the dialog's top and the lower one from its bottom, so
    // they keep to their edges if the picture's height changes.
    dividerRects[0] =
        Sized(int16_t(rect.top + kUpperDividerV - dh / 2), int16_t(CentreH(rect) - dw / 2), dh, dw);
    dividerRects[1] = Sized(int16_t(rect.bottom - kLowerDividerAboveBottom - dh / 2),
                            int16_t(CentreH(rect) - dw / 2), dh, dw);
    AddRect(&dividerRects[0]);
    AddRect(&dividerRects[1]);

    for (int8_t box = 0; box < kKeyBoxes; box++) {
        keyRects[box] = configKeyRECT[box];
        // The table holds positions within the dialog; adding its corner turns them into the game
        // coordinates that clicks are tested against.
        OffsetRect(&keyRects[box], rect.left, int16_t(rect.top - 1));
        AddRect(&keyRects[box]);
    }
    for (int8_t n = 0; n < kHeroColours; n++) {
        colorRects[n] = heroColorRECT[n];
        OffsetRect(&colorRects[n], rect.left, int16_t(rect.top - 1));
        AddRect(&colorRects[n]);
    }

    exitMarkerBox.rect = Sized(int16_t(rect.bottom - kMarkerAboveBottom), int16_t(rect.left + kMarkerLeft),
                               kBoxSize, kBoxSize);
    exitMarkerBox.SetTitle("Show Exits Marker");
    exitMarkerBox.Render();
    exitMarkerBox.visible = 1;
    // The box only mirrors the hero's setting here; Process copies it back after each toggle.
    exitMarkerBox.value = hero->showExitMarker;
    AddRect(&exitMarkerBox.rect);

    const int16_t buttonsTop = int16_t(rect.bottom - kButtonsAboveBottom);
    buttons[0].rect = Sized(buttonsTop, int16_t(rect.right - kSaveLeftOfRight), kButtonHeight, kButtonWidth);
    // Cancel is placed from Save's left edge, so Save must come first. Save spans right - 92 to
    // right - 20 and Cancel right - 176 to right - 104, leaving the gap of 12.
    buttons[1].rect = Sized(buttonsTop, int16_t(buttons[0].rect.left - kButtonGap - kButtonWidth),
                            kButtonHeight, kButtonWidth);
    buttons[2].rect = Sized(buttonsTop, int16_t(rect.left + kMarkerLeft), kButtonHeight, kDefaultsWidth);
    const char* titles[3] = {"Save", "Cancel", "Defaults"};
    for (int i = 0; i < 3; i++) {
        buttons[i].SetTitle(titles[i]);
        buttons[i].Render();
        buttons[i].visible = 1;
        AddRect(&buttons[i].rect);
    }

    nameRect = Rect{int16_t(rect.top + kNameInset), int16_t(rect.left + kNameInset),
                    int16_t(rect.top + kNameInset + kNameHeight), int16_t(rect.right - kNameRightInset)};
}

// Draws the given text, not nameText, at kListRenderScale times the field's size. Without a buffer
// the former picture stays as it is.
void ConfigScreen::RenderHeroName(ConstStringPtr text) {
    ImageBuffer* buffer = BeginListText();
    if (!buffer) return;
    const Rect used{0, 0, int16_t(float(nameRect.bottom - nameRect.top) * kListRenderScale),
                    int16_t(float(nameRect.right - nameRect.left) * kListRenderScale)};
    DrawText(buffer, MacRomanToUtf8(NameText(text)).c_str(), blackchanceryFONT[1],
             kNameLayoutSize * kListRenderScale, 4.0f, float(used.bottom / 2 + 4), kAlignLeft);
    FinishListText(buffer, &nameImage, used);
}

// Measures at the unscaled layout size, since nameRect is in layout coordinates, and reads
// nameText, so the length byte must be up to date before this is called.
Rect ConfigScreen::GetCaret() const {
    const int32_t width =
        DrawTextWidth(MacRomanToUtf8(NameText(nameText)).c_str(), blackchanceryFONT[1], kNameLayoutSize);
    return Sized(nameRect.top, int16_t(nameRect.left + width + kCaretGap), kCaretHeight, kCaretWidth);
}

// Reached from both the Save button and Return in the name field. Once a name has been accepted it
// returns 1 at once, so a later Save is not held up by the check.
uint8_t ConfigScreen::CheckNewName() {
    if (!editingName) return 1;
    Str255 fileName;
    CToPStr((NameText(nameText) + ".ru3hero").c_str(), fileName);
    if (nameText[0] == 0 || FileNameExists(fileName, &heroFOLD)) {
        PlayAt(&barrierSND[0], nameRect);
        nameFlash = kFlashFrames;
        // With no letters there is nothing in the field to turn red, so the caret flashes as well.
        if (nameText[0] == 0) caretFlash = kFlashFrames;
        return 0;
    }
    PlayAt(&barrierSND[1], GetCaret());
    // Starts at 0 so that the length byte is copied along with the characters.
    for (uint8_t i = 0; i <= nameText[0]; i++) hero->heroName[i] = nameText[i];
    editingName = 0;
    return 1;
}

// Must be called after any change to the box's key, because Draw shows the stored picture and does
// not look at the hero's keys.
void ConfigScreen::RenderKey(int8_t box) {
    if (box < 0 || box >= kKeyBoxes) return;
    ImageBuffer* buffer = BeginListText();
    if (!buffer) return;
    const Rect& r = keyRects[box];
    const Rect used{0, 0, int16_t(float(r.bottom - r.top) * kListRenderScale),
                    int16_t(float(r.right - r.left) * kListRenderScale)};
    Str255 label{};
    // A nonzero result picks the smaller label face and keeps the text as given; otherwise the
    // label is put in capitals and drawn larger.
    const uint8_t named = hero->GetKeyString(box, label, 0);
    std::string text = NameText(label);
    const float middle = float(used.right) / 2;
    if (named) {
        DrawText(buffer, text.c_str(), gillsansFONT, kKeyNameSize, middle, float(used.bottom / 2 + 2),
                 kAlignCentre);
    } else {
        // The cast keeps bytes above 127 from reaching toupper as negative numbers, for which its
        // behaviour is undefined.
        for (char& c : text) c = char(toupper(static_cast<unsigned char>(c)));
        DrawText(buffer, MacRomanToUtf8(text).c_str(), vtFONT, kKeyCharSize, middle,
                 float(used.bottom / 2 + 4), kAlignCentre);
    }
    FinishListText(buffer, &keyImages[box], used);
}

void ConfigScreen::ClearConflicts() {
    for (int8_t& flash : conflictFlash) flash = 0;
    conflictLock = 0;
}

// One frame of the screen. Sliding and colour write-back come before the front test, so a colour
// picked while the chooser lies in front still reaches the hero; everything after it needs this
// screen in front.
void ConfigScreen::Process() {
    SlidePanels();
    WriteBackColours();
    if (!IsFront()) return;

    if (keyCapture < 0 && joyCapture < 0) ProcessInputs();
    // A copy, so the button keys below and TypeName at the end judge the same event whatever
    // happens to theEVENT in between.
    const EventRecord event = theEVENT;
    UserInput input{};
    GetUserInput(&input);
    // Copied before the controls are handed the modifiable input, so HandleClick tests the click
    // as it arrived.
    const UserInput pointer = input;

    // Escape and Return stand for Cancel and Save only when no name is being typed and nothing
    // waits for an input; otherwise Return has to accept the name, and either key may be the one
    // being assigned.
    if (!editingName && keyCapture < 0 && joyCapture < 0 && event.what == kKeyDownEvent) {
        // The key code sits in bits 8 to 15 of the message and the character in bits 0 to 7:
        // 0x240D gives key 0x24 and character 0x0D.
        const uint8_t key = uint8_t(event.message >> 8);
        if (key == kKeyEscape)
            buttons[1].Press(1);
        else if (key == kKeyReturn || key == kKeypadEnter)
            buttons[0].Press(1);
    }
    if (exitMarkerBox.HandleInput(&input, 0, 0)) {
        exitMarkerBox.Toggle();
        hero->showExitMarker = uint8_t(exitMarkerBox.value);
    }
    PressButtons(&input);
    // Save or Cancel may just have closed the screen, and the steps below must not go on working
    // on the hero then.
    if (!IsOpen()) {
        calibrationGUI.visible = 0;
        return;
    }
    if (popoutShown && clearButton.HandleInput(&input, 0, 0)) ClearJoysticks();
    if (!editingName && pointer.click) HandleClick(pointer.where);
    // The key goes first. If it is assigned, keyCapture is -1 again, and if it conflicts,
    // conflictLock is set; either way the joystick is not also read for that box in this frame.
    if (!conflictLock && keyCapture >= 0) CaptureKey();
    if (!conflictLock && (keyCapture >= 0 || joyCapture >= 0)) CaptureJoystick();
    calibrationGUI.Process();
    if (editingName) TypeName(event);
    CountFrames();
}

// CheckNewName runs only when Save was pressed, and a refused name leaves the screen open. The
// caller has to test IsOpen afterwards.
void ConfigScreen::PressButtons(UserInput* input) {
    if (buttons[0].HandleInput(input, 0, 0) && CheckNewName()) {
        Save();
        return;
    }
    if (buttons[1].HandleInput(input, 0, 0)) {
        Cancel();
        return;
    }
    if (buttons[2].HandleInput(input, 0, 0)) {
        hero->DefaultKeys();
        hero->DefaultColors();
        // Key labels are stored pictures and need rendering again; the swatches read the hero's
        // colours in every Draw and follow by themselves.
        for (int8_t box = 0; box < kKeyBoxes; box++) RenderKey(box);
    }
}

void ConfigScreen::Save() {
    if (newHero) {
        const std::string name = NameText(hero->heroName);
        // A nonzero result leaves the screen open with the hero unsaved. The name has been
        // accepted by then, so pressing Save again goes straight to this call.
        if (NewHeroFile(hero, name.c_str(), nullptr) != 0) return;
        heroLIST.SelectEntryString(name.c_str(), 0);
        SelectHero(heroLIST.selected);
    } else {
        if (heroLIST.selected >= 0) {
            // The selection counts rows in sorted order, while heroEntries has its own order;
            // SortedEntry turns the one into the other.
            HeroListEntry& row = *heroLIST.heroEntries[size_t(heroLIST.SortedEntry(heroLIST.selected))];
            row.colorTable = hero->colorTable;
            row.skill = hero->skill;
        }
        hero->SavePrefs(0);
    }
    // Comes after the row has the new colours, so that the head is rendered with them.
    if (heroLIST.selected >= 0) heroLIST.RenderHead(heroLIST.SortedEntry(heroLIST.selected));
    Close();
}

void ConfigScreen::Cancel() {
    if (newHero) {
        SelectHero(heroLIST.selected);
    } else {
        // The edits were made in the record itself, so only reading the file again undoes them.
        // The lookup is then pointed at the reloaded colours.
        hero->Load(nullptr, -1, 0);
        HERO.lookup = hero->colorTable;
    }
    Close();
}

// Carries the colour chooser's results into the hero. The chooser was given pointers to
// pickedColors and colorChanged, and a flag is cleared once its colour has been used.
void ConfigScreen::WriteBackColours() {
    for (int8_t n = 0; n < kHeroColours; n++) {
        if (!colorChanged[n]) continue;
        const RGBColor& c = pickedColors[n];
        // Keeps the top 5 bits of each 16-bit part and packs them as red, green, blue. Red 65535,
        // green 32768 and blue 0 become 31, 16 and 0, giving 31744 + 512 + 0 = 32256.
        HeroColour(n) = uint16_t((c.red >> 11) << 10 | (c.green >> 11) << 5 | (c.blue >> 11));
        hero->CalculateColors();
        colorChanged[n] = 0;
    }
}

void ConfigScreen::HandleClick(Point where) {
    // Any click first ends a capture in progress, so clicking beside the boxes is a way to give up
    // without assigning.
    keyCapture = joyCapture = -1;
    for (int8_t n = 0; n < kHeroColours; n++) {
        if (!PointInside(where, colorRects[n])) continue;
        // The chooser starts from the hero's present colour. It keeps working on these two array
        // elements after this method returns, which holds because they are members, not locals.
        IndexToRGB_16(HeroColour(n), &pickedColors[n]);
        chooseColorSCREEN.Open(&pickedColors[n], &colorChanged[n], int16_t(rect.right - kChooserInFromRight),
                               int16_t(rect.top + kChooserBelowTop));
        return;
    }
    for (int8_t box = 0; box < kKeyBoxes; box++) {
        if (!PointInside(where, keyRects[box])) continue;
        keyCapture = box;
        StartCapture(keyRects[box]);
        return;
    }
    // The slot rectangles count only while the panel is out.
    if (!popoutShown) return;
    for (int8_t slot = 0; slot < kJoystickSlots; slot++) {
        if (!PointInside(where, joyRects[slot])) continue;
        joyCapture = slot;
        StartCapture(joyRects[slot]);
        return;
    }
}

// The flushes make the capture wait for fresh input, so a key or control used just before the
// click is not taken. Resetting the blink shows the border at once.
void ConfigScreen::StartCapture(const Rect& where) {
    PlayAt(captureSound, where);
    captureBlink = 0;
    JXFlushEvents(kKeyDownMask, 0, nullptr);
    FlushKeyState(kAllKeys);
    FlushJoystickEvents();
    ClearConflicts();
    calibrationGUI.Hide();
}

void ConfigScreen::CaptureKey() {
    // Scans the 128 key codes upwards, so with several keys held the lowest code wins. Ending at
    // 128 means no usable key is down, and the box goes on waiting.
    uint8_t key = 0;
    while (key < 128 && (IsModifier(key) || !KeyState(key))) key++;
    if (key == 128) return;
    EventRecord taken;
    // Takes a key-down event from the queue, so the captured key is not left there to act as a
    // command, such as Escape for Cancel, once the capture is over.
    GetEvent(kKeyDownMask, &taken);
    for (int8_t other = 0; other < kKeyBoxes; other++) {
        // Pressing the key the box already has is no conflict. A key held by another box is
        // refused: both boxes flash and keyCapture stays set, so the player can try another key
        // when the lock ends.
        if (other == keyCapture || hero->keyNum[other] != key) continue;
        PlayAt(&barrierSND[0], keyRects[other]);
        conflictFlash[other] = conflictFlash[keyCapture] = kFlashFrames;
        conflictLock = 1;
        return;
    }
    hero->keyNum[keyCapture] = key;
    // Keys that SpecialKey picks out get '_' as a placeholder instead of a character; keyNum still
    // tells them apart.
    hero->keyChar[keyCapture] = int8_t(SpecialKey(key) ? '_' : GetCharCode(key));
    PlayAt(assignSound, keyRects[keyCapture]);
    RenderKey(keyCapture);
    keyCapture = -1;
}

// Edits only at the end of the name. Auto-repeat events count too, so holding a key repeats the
// letter or deletion, while a modifier other than Shift makes the key ignored.
void ConfigScreen::TypeName(const EventRecord& event) {
    if (event.what != kKeyDownEvent && event.what != kAutoKeyEvent) return;
    if (event.modifiers & ~kShiftModifier) return;
    const uint8_t key = uint8_t(event.message >> 8);
    if (key == kKeyEscape) return;
    if (key == kKeyReturn || key == kKeypadEnter) {
        CheckNewName();
        return;
    }
    if (key == kKeyDelete) {
        if (nameText[0] == 0) return;
        // The length is shortened first, because both GetCaret and the rendering go by it.
        nameText[0]--;
        caret = int8_t(nameText[0]);
        PlayAt(&eraserSound, GetCaret());
        RenderHeroName(nameText);
        return;
    }
    const uint8_t character = uint8_t(event.message & 0xFF);
    const int32_t width =
        DrawTextWidth(MacRomanToUtf8(NameText(nameText)).c_str(), blackchanceryFONT[1], kNameLayoutSize);
    // The width is measured without the new letter, so a name of exactly 183 still takes one more
    // and may end up wider. The character is unsigned, so accented Mac Roman letters pass the test
    // against space.
    if (nameText[0] < kMaxHeroNameLength && character != ':' && character != '/' && character >= ' ' &&
        width <= kNameMaxWidth) {
        // The length is raised before it is used as the index: with 4 letters it becomes 5 and the
        // new one goes into byte 5.
        nameText[++nameText[0]] = character;
        caret = int8_t(nameText[0]);
        PlayAt(&pencilSounds[RandomOf(4)], GetCaret());
        RenderHeroName(nameText);
    } else {
        PlayAt(&barrierSND[0], GetCaret());
        // Restarts the blink in its visible half so that the red caret is seen at once.
        caretBlink = 0;
        caretFlash = kFlashFrames;
    }
}

void ConfigScreen::CountFrames() {
    caretBlink = int8_t((caretBlink + 1) % kCaretCycle);
    if (caretFlash > 0) caretFlash--;
    if (nameFlash > 0) nameFlash--;
    captureBlink = int8_t((captureBlink + 1) % kCaptureCycle);
    for (int8_t& flash : conflictFlash) {
        if (flash == 0) continue;
        // Both boxes of a conflict are set to the same count, so they reach 0 in the same pass and
        // the lock opens as the red borders vanish. The first count comes off in the frame of the
        // conflict itself.
        if (--flash == 0) conflictLock = 0;
    }
}

// Paints from back to front: the panel comes first so that the dialog covers the part of it that
// is still tucked underneath.
void ConfigScreen::Draw() {
    if (popoutShown) DrawPopout();
    Rect shadow = rect;
    // Shifted by 16 and grown by 24, the shadow reaches 8 pixels past the dialog at the top and
    // left and 40 at the bottom and right.
    OffsetRect(&shadow, 16, 16);
    InsetRect(&shadow, -24, -24);
    shadowImage.Draw(shadow);
    dialogImage.Draw(rect);
    controlsImage.Draw(controlsRect);
    dividerIMAGE.Draw(dividerRects[0]);
    dividerIMAGE.Draw(dividerRects[1]);

    for (int8_t box = 0; box < kKeyBoxes; box++) {
        keyImages[box].Draw(keyRects[box]);
        // A conflict's steady red border takes precedence over the blinking one of the waiting
        // box.
        if (conflictFlash[box])
            DrawKeyBorder(keyRects[box], 1);
        else if (box == keyCapture && captureBlink < kCaptureShown)
            DrawKeyBorder(keyRects[box], 0);
    }
    DrawInputs(0);

    for (int8_t n = 0; n < kHeroColours; n++) {
        RGBColor c;
        IndexToRGB_16(HeroColour(n), &c);
        Rect swatch = colorRects[n];
        InsetRect(&swatch, 1, 1);
        DrawTinted(swatch, float(c.red) / 65535.0f, float(c.green) / 65535.0f, float(c.blue) / 65535.0f, 1);
    }

    Rect below = nameRect;
    OffsetRect(&below, 2, 2);
    // With brightness 0 the name is painted black, first faintly as its own shadow, then in full.
    // Raising red alone after that gives the flash, and the brightness is restored for the next
    // frame.
    nameImage.SetBright(0);
    nameImage.alpha = kShadowAlpha;
    nameImage.Draw(below);
    nameImage.alpha = 1;
    if (nameFlash) nameImage.red = kRed;
    nameImage.Draw(nameRect);
    nameImage.SetBright(1);

    if (editingName && caretBlink < kCaretShown) {
        Rect caretRect = GetCaret();
        Rect caretShadow = caretRect;
        OffsetRect(&caretShadow, 2, 2);
        DrawTinted(caretShadow, 0, 0, 0, kShadowAlpha);
        DrawTinted(caretRect, caretFlash ? kRed : 0, 0, 0, 1);
    }

    calibrationGUI.Draw();
    exitMarkerBox.Draw();
    for (ButtonGL& button : buttons) button.Draw();
}

// Draws the border as two end caps with the middle piece repeated between them. The tint set on
// the pieces is undone at the end, or a red conflict border would carry over.
void ConfigScreen::DrawKeyBorder(const Rect& box, uint8_t conflict) {
    for (ImageGL& piece : keyBorder) {
        piece.SetBright(0);
        if (conflict) piece.red = kRed;
    }
    const int16_t leftWidth = LayoutSize(keyBorder[0].Width());
    const int16_t middleWidth = LayoutSize(keyBorder[1].Width());
    const int16_t rightWidth = LayoutSize(keyBorder[2].Width());
    const int16_t rightLeft = int16_t(box.right - rightWidth);
    keyBorder[0].Draw(Rect{box.top, box.left, box.bottom, int16_t(box.left + leftWidth)});
    int16_t h = int16_t(box.left + leftWidth);
    // The last piece is pulled back to end at the right cap, overlapping its neighbour. With caps
    // of 8, a middle of 20 and a box from 0 to 50, pieces cover 8 to 28 and 22 to 42. The width
    // test prevents an endless loop when the middle has no width.
    while (middleWidth > 0 && h < rightLeft) {
        const int16_t end = std::min<int16_t>(int16_t(h + middleWidth), rightLeft);
        keyBorder[1].Draw(Rect{box.top, int16_t(end - middleWidth), box.bottom, end});
        h = int16_t(h + middleWidth);
    }
    keyBorder[2].Draw(Rect{box.top, rightLeft, box.bottom, box.right});
    for (ImageGL& piece : keyBorder) piece.SetBright(1);
}

int8_t GetNewSkill() { return heroLIST.selected < 0 ? mainSkill : heroFILE.SkillLevel(); }

void TakeFreshHero() {
    // Read first, because the skill may come from the very record that is reset below.
    const int8_t skill = GetNewSkill();
    heroFILE.file = FileClass();
    heroFILE.New(skill, 1);
    heroFILE.heroName[0] = 0;
}

void NewHero() {
    // Remembered before the reset; the clock and sky are set back only if a hero was selected.
    const bool selected = heroLIST.selected >= 0;
    TakeFreshHero();
    HERO.lookup = heroFILE.colorTable;
    if (selected) {
        gameTIME.Set(0, 0, 0);
        CalcSkyColors();
        UpdateSkyColors(1);
    }
    configSCREEN.Open(&heroFILE, 1);
}
