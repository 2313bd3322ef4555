// The executable: the command line (game/core/command_line.h), then the
// program's life.
#include "engine/dialogs/alert_dialogs.h"
#include "game/core/command_line.h"
#include "game/core/program.h"

int main(int argc, char** argv) {
    if (const int refused = TakeCommandLine(argc, argv)) return refused;
    InstallAlertPresenter();
    return RunProgram();
}
