/*
 * Puts the questions and the notice around a mode change to the user. Both questions first settle
 * what they can from the preference or the mode list, and open a dialog only for the cases left
 * over. The notice sounds an alert, shows its text and then shuts the program down.
 */
#include "engine/display/display_mode_dialogs.h"

#include <algorithm>
#include <string>

#include "engine/app/main_prefs.h"
#include "engine/app/startup.h"
#include "engine/core/application.h"
#include "engine/dialogs/confirm_dialogs.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/display/game_window.h"
#include "engine/display/gamma_fade.h"
#include "engine/text/strings.h"
#include "platform/alert_sound.h"

namespace {
constexpr int16_t kConfirmTicks = 600;  // ten seconds to confirm a new mode
constexpr int16_t kOKButton = 1, kCancelButton = 2;

std::string ApplicationName() {
    char name[32];
    PToCStr(APPL.name, name);
    return name;
}
}  // namespace

uint8_t DisplayAskDialog(int16_t width, int16_t height) {
    if (mainPREFS.monitorMode == 0) return 1;
    if (mainPREFS.monitorMode != 1) return 0;
    const std::string question = ApplicationName() + " will look better displayed at a resolution of " +
                                 std::to_string(width) + "x" + std::to_string(height) +
                                 ".  Is it OK to change?";
    return ConfirmDialog(question.c_str(), 2) == kOKCommand;
}

uint8_t DisplayConfirmDialog(Display& display) {
    int32_t index = -1;
    // GetMode answers 0 for a mode that is not listed and leaves index at -1, so this return also
    // protects the subscript below.
    if (!display.GetMode(&index, nullptr)) return 0;
    if (display.modes[uint32_t(index)].safe) return 1;
    SetGammaTable(curResGAMMA, nullptr);
    Str255 message;
    CToPStr(
        "The settings for your monitor have been changed.  Click OK to confirm that the monitor is displayed "
        "correctly.  Click Cancel or wait 10 seconds to revert to the previous settings.",
        message);
    return ConfirmDialog2(message, kConfirmTicks, kOKButton, kCancelButton) == kOKCommand;
}

void DisplayErrorDialog(int16_t width, int16_t height, int16_t depth) {
    PlatformAlertSound();
    // Up to 8 bits the text gives a number of colours, 1 << depth: depth 8 reads "256
    // colors/grays", while depth 16 reads "16 bit color". The clamp keeps a negative depth from
    // becoming an invalid shift.
    const std::string colours = depth > 8
                                    ? std::to_string(depth) + " bit color"
                                    : std::to_string(1 << std::clamp<int>(depth, 0, 8)) + " colors/grays";
    const std::string message = "Sorry, " + ApplicationName() + " requires a monitor at least " +
                                std::to_string(width) + "x" + std::to_string(height) +
                                " capable of displaying " + colours + ".";
    AlertDialog(message.c_str(), "", "OK");
    Shutdown(0);
}
