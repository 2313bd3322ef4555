// The executable: the command line, then the program's life.
//
//   duravu-to-vantrel [--level NAME] [--test-run LEVELS-FILE LEVEL] [FILE.ru3replay ...]
//
// --level starts a game in the named level at once, before the main screen
// waits for Play (which leads into "Ante Room ll").
// --test-run asks for the level editor's test run of LEVEL from the custom
// levels file LEVELS-FILE. Files named play as replays (the open-documents
// request); start-up hands both requests to the program's event handlers.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dialogs/alert_dialogs.h"
#include "engine/text/strings.h"
#include "game/core/program.h"
#include "game/core/program_events.h"
#include "game/screens/main_screen.h"
#include "platform/app_events.h"

int main(int argc, char** argv) {
    std::vector<std::string> documents;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--level") == 0) {
            if (i + 1 >= argc || std::strlen(argv[i + 1]) > 31) {
                std::fprintf(stderr, "--level needs a level name of at most 31 characters.\n");
                return 2;
            }
            CToPStr(argv[++i], gotoLevelNAME);
            startLevelREQUESTED = 1;
        } else if (std::strcmp(argv[i], "--test-run") == 0) {
            if (i + 2 >= argc || std::strlen(argv[i + 1]) > 255 || std::strlen(argv[i + 2]) > 31) {
                std::fprintf(stderr,
                             "--test-run needs a levels file name of at most 255 characters and a level name of at "
                             "most 31.\n");
                return 2;
            }
            PostTestRunEvent(argv[i + 1], argv[i + 2]);
            i += 2;
        } else {
            documents.push_back(argv[i]);
        }
    }
    PlatformPostOpenDocuments(documents);
    InstallAlertPresenter();
    return RunProgram();
}
