// The application's interface file "Main": the layout of the "About"
// window. What the code looks up is the version text's command 'vers' and
// the buttons' commands ('ok  ' closes, 'info' asks for the version notes).
#include "engine/dialogs/nib_windows.h"
#include "game/core/menus.h"
#include "platform/toolkit/controls.h"

namespace {

ControlLayout Text(Rect rect, const char* title, uint32_t command = 0) {
    return ControlLayout{kStaticTextKind, rect, title, command, 0, 0, 0, 0, 1, -1};
}

ControlLayout Button(Rect rect, const char* title, uint32_t command) {
    return ControlLayout{kPushButtonKind, rect, title, command, 0, 0, 0, 0, 1, -1};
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
