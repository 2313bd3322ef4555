/*
 * Works through the event flags in a fixed order, with pausing last. The close box is turned into
 * a quit request before that flag is tested, so one call handles both.
 */
#include "game/core/event_hooks.h"

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/app/main_prefs.h"
#include "engine/app/screen.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/main_colour_table.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pause.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "platform/key_codes.h"

uint8_t jumpPuzzleREVEAL;

namespace {
// Set while the pause input is held, so that holding it pauses only once.
uint8_t pauseLatch;

constexpr int16_t kMainColourTableID = 128;
}  // namespace

void CustomEvents() {
    if (!gamePLAY || gamePAUSE) SendScreenEvent();
    if (closeBoxEVENT) quitEVENT = 1;
    if (quitEVENT) QuitApplication();
    if (prefsEVENT) {
        MainPrefsDialog(0);
        prefsEVENT = 0;
    }
    if (fullScreenEVENT) {
        LoadCTable(&mainCLUT, kMainColourTableID);
        InstallScrollWheelHandler();
    }
    if (gamePLAY && !jumpPuzzleREVEAL && !storyMODE) {
        if (heroINPUT.pause || KeyEvent(kKeyP, kCommandKey)) {
            if (!pauseLatch) PauseGame();
            pauseLatch = 1;
        }
    }
    // Outside the block above, so that letting go during a story or a reveal also readies the next
    // press.
    if (!heroINPUT.pause) pauseLatch = 0;
    // Cleared after the pause test, so pausing is still refused in this call and possible from the
    // next.
    if (jumpPuzzleREVEAL == 255) jumpPuzzleREVEAL = 0;
}
