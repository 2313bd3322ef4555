// The hero's configuration: the overlay in which the player names a new
// hero and sets a hero's own controls. A picture of the keyboard carries
// the nine key boxes, each assigned by clicking it and pressing a key (or a
// joystick control); four swatches open the colour chooser; a check box
// shows or hides the exits marker; Save, Cancel and Defaults. While any
// joystick binding exists a panel with the five joystick-only actions and
// "Clear" slides out under the dialog's left side, and a calibration bar
// shows the travel of a stick half being bound.
//
// Keys, colours, joystick bindings and the marker act on the hero record at
// once (the hero on the main screen is redrawn in his new colours); Save
// writes them into the hero's file, or makes the file of a new hero, and
// Cancel reloads the hero from his file (for a new hero: the hero chosen
// before). A new hero's name holds at most 23 characters, so that it and
// ".ru3hero" always make a file name; ':' and '/' are refused.
#pragma once

#include <cstdint>

#include "engine/app/mouse_input.h"
#include "engine/gl/image_gl.h"
#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"
#include "engine/gui/overlay_screens.h"
#include "engine/math/momentum.h"
#include "engine/sound/al_sound.h"
#include "engine/text/strings.h"
#include "platform/events.h"
#include "platform/types.h"

class HeroFile;

constexpr int8_t kKeyBoxes = 9;
constexpr int8_t kJoystickSlots = 5;
constexpr int8_t kHeroColours = 4;
// A new hero's name, in characters.
constexpr uint8_t kMaxHeroNameLength = 23;

class ConfigScreen : public ScreenGL {
public:
    // Builds the screen for the hero and opens it in front; with newHero the
    // player types the name first and Save makes the hero's file.
    void Open(HeroFile* hero, uint8_t newHero);
    void Process() override;
    void Draw() override;

    // The name in the name field's picture.
    void RenderHeroName(ConstStringPtr text);
    // The caret: 2 x 24 right of the name.
    Rect GetCaret() const;
    // Accepts a name not being edited; refuses an empty name or one whose
    // file exists (the name then shows red); accepts the rest into the hero.
    uint8_t CheckNewName();
    // The key's label in the box's picture; boxes outside 0 to 8 are ignored.
    void RenderKey(int8_t box);
    void DrawKeyBorder(const Rect& box, uint8_t conflict);
    // The joystick marks over the key boxes (panel 0) or the joystick slots
    // (panel 1) of the actions that have a binding.
    void DrawInputs(uint8_t panel);
    void ClearConflicts();
    void ShowJoysticksPopout();
    void HideJoysticksPopout();

    ImageGL dialogImage, shadowImage;  // "Interface/Dialog", "Interface/Dialog_Shadow"
    ImageGL controlsImage;             // "Interface/HeroControls"
    ImageGL joystickImage;             // "Interface/MoreControls"
    ImageGL nameImage;
    ImageGL keyImages[kKeyBoxes];
    ImageGL keyBorder[3];  // "Interface/KeyBorder": left cap, middle, right cap
    ALSound pencilSounds[4];
    ALSound eraserSound;
    ALSound* captureSound = nullptr;
    ALSound* assignSound = nullptr;
    Rect nameRect{}, controlsRect{}, dividerRects[2]{};
    ButtonGL buttons[3];  // "Save", "Cancel", "Defaults"
    ButtonGL clearButton;
    CheckboxGL exitMarkerBox;
    HeroFile* hero = nullptr;
    uint8_t newHero = 0;
    uint8_t popoutShown = 0;
    MomentumPoint dialogPos, popoutPos;
    Point dialogGoal{}, popoutGoal{};
    Rect joyRects[kJoystickSlots]{};
    uint8_t editingName = 0;
    Str31 nameText{};
    int8_t caret = 0;
    int8_t caretBlink = 0;
    int8_t caretFlash = 0, nameFlash = 0;
    int8_t keyCapture = -1, joyCapture = -1;
    int8_t captureBlink = 0;
    uint8_t conflictLock = 0;
    int8_t conflictFlash[kKeyBoxes]{};
    Rect keyRects[kKeyBoxes]{};
    RGBColor pickedColors[kHeroColours]{};
    uint8_t colorChanged[kHeroColours]{};
    Rect colorRects[kHeroColours]{};

private:
    void LayOut();
    void SlidePanels();
    void WriteBackColours();
    void PressButtons(UserInput* input);
    void Save();
    void Cancel();
    // A click in game coordinates: a swatch opens the colour chooser, a key
    // box or (panel out) a joystick slot starts waiting for an input.
    void HandleClick(Point where);
    void StartCapture(const Rect& where);
    void CaptureKey();
    void CaptureJoystick();
    void TypeName(const EventRecord& event);
    void CountFrames();
    void DrawPopout();
    // Every joystick binding removed, the panel put away.
    void ClearJoysticks();
    // The hero's colour n (0 shirt, 1 pants, 2 boots, 3 hair).
    uint16_t& HeroColour(int8_t n);
    // The sound from the place on the screen, at its own pitch.
    static void PlayAt(ALSound* sound, Rect where, int16_t volume = kFullVolume);

    static constexpr int16_t kFullVolume = 255;
    // A waiting box's border shows for this many frames of the blink's 20.
    static constexpr int8_t kCaptureShown = 10;
};

extern ConfigScreen configSCREEN;

// A fresh hero with default settings on the new hero's skill in heroFILE,
// opened in the configuration screen to be named; his file is made only
// when the player saves him there.
void NewHero();
// heroFILE made that fresh hero, with no name and no file: nothing he does
// reaches the file of a hero chosen before.
void TakeFreshHero();
// The skill a new hero starts on: the one shown without a hero, else the
// current hero's.
int8_t GetNewSkill();
