/*
 * Ends a recording by asking the player what becomes of its file. SaveReplay repeats the dialog
 * until one answer settles it, with the recorder still running in the meantime; RenameRecording
 * does the renaming and keeps mainREPLAY.path in step with the file. ErrorTrap leads to the same
 * dialog through APPL.
 */
#include "game/core/replay_saving.h"

#include <string>

#include "engine/app/key_state.h"
#include "engine/app/replay.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/dialogs/save_replay_dialog.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/text/c_strings.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/bosses/black_knight/end_story.h"
#include "game/core/game_state.h"
#include "game/core/replay_files.h"
#include "game/screens/replay_chooser.h"
#include "platform/result_codes.h"

namespace {

void AlertNameTaken(ConstStringPtr name) {
    std::string message = "A replay named \"^0\" already exists.  Please choose a different name.";
    ParamText_Str(&message, std::string(reinterpret_cast<const char*>(name + 1), name[0]).c_str(), nullptr,
                  nullptr, nullptr);
    AlertDialog(message.c_str(), "", "OK");
}

// Gives the recording's file the name + ".ru3replay"; true when it now has
// that name (also when it had it already).
bool RenameRecording(ConstStringPtr name, ConstStringPtr originalFileName) {
    Str255 fileName;
    ReplayFileName(name, fileName);
    FileClass recording = FileClassOfPath(mainREPLAY.path);
    if (FSRefRename255(&recording.ref, fileName) == noErr) {
        mainREPLAY.path = recording.ref.path;
        return true;
    }
    // Keeping the offered name is a success even when the rename to itself is refused: "New
    // Replay" saved as "New Replay" ends the dialog instead of raising the alert.
    return EqualStr(fileName, originalFileName, true, true);
}

}  // namespace

uint8_t SaveReplay() {
    if (mainREPLAY.GetState() != kReplayRecording) return 0;
    Str31 original;
    CopyString(mainREPLAY.name, original);
    Str255 originalFileName;
    ReplayFileName(original, originalFileName);
    Str31 name;
    CopyString(original, name);

    for (bool finished = false; !finished;) {
        dlogPARAMS.showCancel = !(gameOVER || bkEndStory);
        const uint32_t answer = SaveReplayDialog(PStr("Save replay as:"), name);
        if (answer == kCancelCommand) {
            gameQUIT = 0;
            finished = true;
        } else if (answer == kOKCommand) {
            finished = RenameRecording(name, originalFileName);
            // Stopped only after the rename, so a taken name leaves the recording under way for
            // the next round.
            if (finished) mainREPLAY.Stop();
            else AlertNameTaken(name);
        } else if (answer == kDontCommand) {
            mainREPLAY.Stop();
            // The file still bears the original name, as no rename has succeeded by this point;
            // `name` may hold an edited one that belongs to another replay.
            DeleteReplay(original);
            finished = true;
        }
    }
    FlushKeyState(kAllKeys);
    return 1;
}

void ErrorTrap() { APPL.SaveReplay(); }
