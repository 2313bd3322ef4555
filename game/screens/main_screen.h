// The main screen in front of the castle: the roster "Heroes of Merit",
// the four skill radios, the six buttons along the bottom (Play or New,
// Quit, Replay or Record, Info, Options, Training), the title and the
// version over the living castle scene (main_scenery.h). The program opens
// it once after the intro; it closes only when the player quits, and every
// game, replay or test run opened from it hands it back when it ends.
//
// Left idle for setReplayTime seconds (counted in frames, so half as long
// with "Enhanced FPS") it plays the attract replay; holding Option turns
// Replay into Record; V and T held together open the video modes once per
// press. A replay named on the command line, the level editor's test run
// and a level asked for on the command line start from its first frames.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/app/screen.h"
#include "engine/gl/gl_uncovered.h"
#include "engine/gl/image_gl.h"
#include "platform/types.h"

class MainScreen : public Screen {
public:
    // Named "MainScreen"; OS events and menus are handled on every frame.
    MainScreen();

    void Initialize() override;
    void Open() override;
    void OpenEffect() override;
    void Main() override;
    void CloseEffect() override;
    void Close() override;
    void Events() override;
};

// The level the next game starts in: "Ante Room ll" unless the command line
// chose another.
extern Str31 gotoLevelNAME;
// Set when the command line chose the level: the main screen's first frame
// then opens the game on it at once instead of waiting for Play.
extern uint8_t startLevelREQUESTED;

// Button 2's "Record" label, rendered by each opening like button 0's "New".
extern ImageGL recordButtonImage;
// The title picture and the version text drawn over the scene.
extern ImageGL titleImage, versionImage;
// 1 while button 2 reads "Record" (Option held).
extern uint8_t replayRecordMode;
// 1 while V and T were both held on the previous frame.
extern uint8_t videoModeTrigger;
// Idle seconds before the attract replay, and the countdown in frames.
extern int32_t setReplayTime, replayTime;
// The attract replay's name; empty: the built-in "Default Replay".
extern Str31 replayName;

// The hero's walk on the main screen, a byte of the hero sprite: 0 standing,
// 1 into the castle, 2 to the training ground.
enum : uint8_t { kHeroStanding = 0, kHeroWalkingIn = 1, kHeroGoingToTraining = 2 };
uint8_t HeroWalkMode();

// Button 0 with a hero: the interface hidden, the input given to the game,
// the drawbridge lowered and the hero sent over it into the castle.
void PlayGame();
// The main screen's handler of a chosen menu item; the game screen calls it
// too.
void MainMenus();
// The scroll wheel's handler on the game window (once on each window): a
// notch scrolls the list under the pointer by one entry, the replay or level
// chooser's list while it is enabled, else the roster on the main screen
// while the program is in front.
void InstallScrollWheelHandler();
// The corner window button: fades in while the mouse is near it and, while
// no game runs (or it is paused), cycles full screen, a 640 x 480 window, a
// 1024 x 768 window. The button when a click on it was handled, else nil.
struct UserInput;
class ControlGL;
ControlGL* HandleWindowButton(UserInput* input);
// What the GL presentation draws of the main screen over the scene: the
// roster, the title, the version and the controls; nothing while a game
// runs or the roster is hidden.
void DrawMainInterface();
// Forgets the interface's pixels kept between frames: the next frame draws
// it whole.
void ForgetKeptMainInterface();
// The window's pixels that the main screen's interface paints over
// whatever lies beneath this frame: the roster and the title where they
// are opaque, and the controls where they will be copied back from their
// kept pixels. Decides the latter for the DrawMainInterface that must
// follow in the same frame, drawn the same way. Empty whenever
// DrawMainInterface draws nothing.
std::vector<WindowBox> MainInterfaceCovers();
