/*
 * Turns the words of the command line into requests for code that runs later. A level request is
 * left in gotoLevelNAME with startLevelREQUESTED set, a test run is posted as an event, and the
 * remaining words are gathered and posted together once the loop ends. A malformed option returns
 * at once, so the documents gathered are not posted, though requests from earlier options stand.
 */
#include "game/core/command_line.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/text/strings.h"
#include "game/core/program_events.h"
#include "game/levels/level_lookup.h"
#include "game/screens/main_screen.h"
#include "platform/app_events.h"

namespace {
constexpr int kRefused = 2;
}  // namespace

int TakeCommandLine(int argc, char** argv) {
    std::vector<std::string> documents;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--level") == 0) {
            // The count is tested first, so strlen never meets the null pointer that ends argv.
            if (i + 1 >= argc || std::strlen(argv[i + 1]) > 31) {
                std::fprintf(stderr, "--level needs a level name of at most 31 characters.\n");
                return kRefused;
            }
            CToPStr(argv[++i], gotoLevelNAME);
            startLevelREQUESTED = 1;
        } else if (std::strcmp(argv[i], "--test-run") == 0) {
            const std::string setFolder = i + 1 < argc ? CustomSetFolderName(argv[i + 1]) : "";
            if (i + 2 >= argc || setFolder.size() > 255 || std::strlen(argv[i + 2]) > 31) {
                std::fprintf(stderr,
                             "--test-run needs a custom level set's name of at most 255 characters with its "
                             "\".ru3levels\" and a level name of at most 31.\n");
                return kRefused;
            }
            PostTestRunEvent(setFolder.c_str(), argv[i + 2]);
            // Steps over SET and LEVEL, which would otherwise be taken as documents.
            i += 2;
        } else {
            documents.push_back(argv[i]);
        }
    }
    PlatformPostOpenDocuments(documents);
    return 0;
}
