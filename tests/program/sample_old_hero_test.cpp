// A player copies the sample data's old hero Ada, with her companion, into
// his heroes folder, as the README tells him, and starts the program: the
// real start-up converts her, the main screen's roster lists her, and her
// old file and its companion now lie in "Old Hero Files". The start-up and
// the main screen run in a child process under Xvfb; the child tells the
// roster's names and quits from the main screen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/screen.h"
#include "game/core/globals.h"
#include "game/core/program.h"
#include "game/screens/hero_list.h"
#include "platform/events.h"
#include "support/build_folder.h"
#include "support/program_child.h"

namespace {

const std::string kSampleOldHeroes = BuildFolder() + "/Sample Old Heroes";

bool Exists(const std::string& path) {
    struct stat item {};
    return lstat(path.c_str(), &item) == 0;
}

// The child: the program run to its main screen, where on the tenth frame
// the roster's names are told, each on a line of its own, before it quits.
[[noreturn]] void StartAndTellTheRoster(const std::string& home, int toParent) {
    PrepareProgramChild(home, false);
    SetScreenFrameHook([toParent] {
        static int mainFrames = 0;
        if (GetCurrentScreen() != &mainSCREEN || ++mainFrames != 10) return;
        std::string told;
        for (int16_t row = 0; row < heroLIST.NumEntries(); row++)
            told += heroLIST.GetEntryText(heroLIST.SortedEntry(row)) + "\n";
        (void)!write(toParent, told.data(), told.size());
        QuitApplication();
    });
    std::_Exit(RunProgram() == 0 ? 100 : 101);
}

TEST(SampleOldHero, CopiedIntoTheHeroesFolderIsListedAtStartUpAndItsOldFileMovedAside) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (Xvfb)";
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const std::string home = MakeProgramHome("sample-old-hero");
    const std::string heroes = ProgramDataFolder(home) + "/RU3 Heroes";
    ASSERT_EQ(mkdir(heroes.c_str(), 0700), 0);
    for (const char* name : {"Ada", "._Ada"})
        std::filesystem::copy_file(kSampleOldHeroes + "/" + name, heroes + "/" + name);

    const ProgramChildEnd end = RunProgramChildToItsEnd([&](int toParent) { StartAndTellTheRoster(home, toParent); });
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 100) << end.status;
    EXPECT_EQ(end.said, "Ada\n") << "the roster on the main screen";
    EXPECT_TRUE(Exists(heroes + "/Ada.ru3hero")) << "her new file";
    for (const char* name : {"Ada", "._Ada"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Exists(heroes + "/" + name)) << "moved out of the heroes folder";
        EXPECT_TRUE(Exists(heroes + "/Old Hero Files/" + name)) << "into \"Old Hero Files\"";
        EXPECT_TRUE(Exists(kSampleOldHeroes + "/" + name)) << "the sample data keeps its copy";
    }
}

}  // namespace
