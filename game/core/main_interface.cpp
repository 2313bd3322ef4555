// The application's interface file "Main": the layouts of the "About"
// window, the "Game Prefs" sheet and the "Video Modes" dialog. What the code looks up is the version
// text's command 'vers', the buttons' commands ('ok  ' closes, 'not!'
// cancels, 'info' asks for the version notes) and the commands of the
// sheet's nine check boxes.
#include "engine/dialogs/nib_windows.h"
#include "game/core/menus.h"
#include "game/screens/video_modes_dialog.h"
#include "platform/toolkit/controls.h"

namespace {

ControlLayout Text(Rect rect, const char* title, uint32_t command = 0) {
    return ControlLayout{kStaticTextKind, rect, title, command, 0, 0, 0, 0, 1, -1};
}

ControlLayout Button(Rect rect, const char* title, uint32_t command) {
    return ControlLayout{kPushButtonKind, rect, title, command, 0, 0, 0, 0, 1, -1};
}

// A check box of the "Game Prefs" sheet in its column and row.
ControlLayout CheckBox(int16_t column, int16_t row, const char* title, const char (&command)[5]) {
    const auto left = int16_t(20 + column * 190), top = int16_t(44 + row * 24);
    return ControlLayout{
        kCheckBoxKind, Rect{top, left, int16_t(top + 16), int16_t(left + 180)}, title, FourCC(command), 0, 0, 0, 0, 1,
        -1};
}

WindowLayout GamePrefs() {
    return WindowLayout{"Game Prefs",
                        "Game Preferences",
                        400,
                        210,
                        {
                            Text(Rect{14, 20, 32, 380}, "Graphics and start-up"),
                            CheckBox(0, 0, "Enhanced FPS", "30fp"),
                            CheckBox(0, 1, "Skip Frames", "skip"),
                            CheckBox(0, 2, "Show FPS", "sfps"),
                            CheckBox(0, 3, "Show Replay Info", "repl"),
                            CheckBox(0, 4, "Smooth Scaling", "smot"),
                            CheckBox(1, 0, "Sprite Shadows", "shad"),
                            CheckBox(1, 1, "Sky Objects", "sobj"),
                            CheckBox(1, 2, "Show Intros", "intr"),
                            CheckBox(1, 3, "Check for Updates", "upda"),
                            Button(Rect{170, 228, 190, 298}, "Cancel", FourCC("not!")),
                            Button(Rect{170, 310, 190, 380}, "OK", FourCC("ok  ")),
                        }};
}

const InterfaceFile& MainInterfaceFile() {
    static const InterfaceFile file{
        "Main",
        {
            WindowLayout{"About",
                         "About Duravu to Vantrel",
                         360,
                         150,
                         {
                             Text(Rect{20, 20, 40, 340}, "Duravu to Vantrel"),
                             Text(Rect{48, 20, 66, 340}, "Version", FourCC("vers")),
                             Button(Rect{110, 20, 130, 150}, "Version Info", FourCC("info")),
                             Button(Rect{110, 270, 130, 340}, "OK", FourCC("ok  ")),
                         }},
            GamePrefs(),
            VideoModesLayout(),
        }};
    return file;
}

}  // namespace

void OpenMainNib() {
    static bool registered = false;
    if (!registered) RegisterInterfaceFile(&MainInterfaceFile());
    registered = true;
    CreateNibReference("Main", &mainNIB);
}
