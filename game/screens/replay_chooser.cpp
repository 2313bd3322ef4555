#include "game/screens/replay_chooser.h"

#include "engine/files/file_finding.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/core/replay_files.h"
#include "platform/result_codes.h"

void DeleteReplay(ConstStringPtr name) {
    Str255 fileName;
    ReplayFileName(name, fileName);
    FileClass replay;
    if (FileNameExists(fileName, &replayFOLD) && FindFile(&replay, fileName, &replayFOLD) == noErr)
        DeleteFile(&replay);
}
