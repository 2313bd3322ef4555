// The executable: the command line, then the program's life.
//
//   duravu-to-vantrel [--level NAME]
//
// --level starts the game in the named level instead of "Ante Room ll".
#include <cstdio>
#include <cstring>

#include "engine/dialogs/alert_dialogs.h"
#include "engine/text/strings.h"
#include "game/core/program.h"
#include "game/screens/main_screen.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--level") != 0) continue;
        if (i + 1 >= argc || std::strlen(argv[i + 1]) > 31) {
            std::fprintf(stderr, "--level needs a level name of at most 31 characters.\n");
            return 2;
        }
        CToPStr(argv[++i], gotoLevelNAME);
    }
    InstallAlertPresenter();
    return RunProgram();
}
