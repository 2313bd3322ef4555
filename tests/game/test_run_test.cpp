// The level editor's test run: the request names a custom set and a level
// of it; the main screen, with a hero chosen, finds the set among the custom
// levels and opens the game on that level from that set, and the request is
// cleared whether it ran or not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/event_dispatch.h"
#include "engine/app/screen.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "game/core/program_events.h"
#include "game/herofile/heroes_folder.h"
#include "game/screens/main_controls.h"
#include "game/screens/main_screen.h"
#include "platform/app_events.h"
#include "support/game_screen_fixture.h"
#include "support/kept_data_files.h"
#include "support/main_screen_run.h"
#include "support/own_custom_levels.h"
#include "support/pinned_date.h"
#include "support/pstring_text.h"
#include "support/scratch_folder.h"
#include "support/sets_sharing_a_room_name.h"

namespace {

// What the game that the main screen opened had loaded after its first frame.
struct TestRunSeen {
    bool gameOpened = false;
    std::string level, set;
    int sizeX = 0, sizeY = 0;
};

// Posts the request as the command line does and runs the main screen until
// the game it opens (after the walk over the drawbridge) has come back, or
// for as long as that walk takes when none opens; the game is closed after
// one frame.
TestRunSeen RunMainScreenWithTestRun(const char* levelsFile, const char* level) {
    const OrdinaryDay ordinaryDay;  // the main screen sets no holiday
    const CustomSetOptions keptOptions = filePREFS;  // the run reads its set's options
    AEResetEventHandlers();
    InitLocalAppleEvents();
    PostTestRunEvent(levelsFile, level);
    TestRunSeen seen;
    RunMainScreen([&](int frame) { return !seen.gameOpened && frame < 400; },
                  [&](int frame) {
                      if (frame < 1) return true;
                      seen.gameOpened = true;
                      seen.level = PText(levelNAME);
                      Str255 setName{};
                      levelsFILE.GetName(setName);
                      seen.set = PText(setName);
                      seen.sizeX = mainLEVEL.sizeX;
                      seen.sizeY = mainLEVEL.sizeY;
                      return false;
                  });
    AEResetEventHandlers();
    filePREFS = keptOptions;
    return seen;
}

// The set named is the one played, though another set, found first by the
// level's name alone, holds a room of the same name.
TEST_F(GameScreenTest, ATestRunOpensItsLevelFromTheCustomSetAndIsThenDone) {
    ASSERT_TRUE(RememberAHero());
    const SetsSharingARoomName sets("program whose sets share a room name");
    const TestRunSeen seen = RunMainScreenWithTestRun("Sample.ru3levels", "Test Room");
    ASSERT_TRUE(seen.gameOpened);
    EXPECT_EQ(seen.level, "Test Room");
    EXPECT_EQ(seen.set, "Sample.ru3levels");
    // The plain room loaded whole.
    EXPECT_EQ(seen.sizeX, 20);
    EXPECT_EQ(seen.sizeY, 14);
    EXPECT_EQ(testRunMODE, 0);
}

// With the heroes folder empty no hero is chosen, and the run is refused.
TEST_F(GameScreenTest, ATestRunWithoutAHeroIsRefusedAndCleared) {
    FindHeroesFolder();
    const std::string heroes = heroFOLD.ref.path, aside = heroes + " aside";
    ASSERT_EQ(std::rename(heroes.c_str(), aside.c_str()), 0);
    testing::internal::CaptureStderr();
    const TestRunSeen seen = RunMainScreenWithTestRun("Sample.ru3levels", "Test Room");
    const std::string shown = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(heroes);
    ASSERT_EQ(std::rename(aside.c_str(), heroes.c_str()), 0);
    BuildHeroList(1);
    SelectHero(0);
    EXPECT_FALSE(seen.gameOpened);
    EXPECT_NE(shown.find("Please select a hero before doing a test run from the Level Editor."), std::string::npos)
        << shown;
    EXPECT_EQ(testRunMODE, 0);
}

TEST_F(GameScreenTest, ATestRunOfASetNotInTheCustomLevelsRunsNothingAndIsCleared) {
    ASSERT_TRUE(RememberAHero());
    // The name is matched exactly: another case is another set.
    for (const char* set : {"sample.ru3levels", "Sample", "Missing.ru3levels"}) {
        EXPECT_FALSE(RunMainScreenWithTestRun(set, "Test Room").gameOpened) << set;
        EXPECT_EQ(testRunMODE, 0) << set;
    }
}

// While the custom levels folder cannot be used (none beside the program,
// and a file where the support folder's would be), the run is refused,
// naming the set, the folder and what is wrong, and cleared.
TEST_F(GameScreenTest, ATestRunWithoutACustomLevelsFolderIsRefusedNamingIt) {
    ASSERT_TRUE(RememberAHero());
    const KeptDataFiles kept;
    const FileClass program = homeFOLD;
    const std::string nothingBeside = ScratchPath("nothing beside the program");
    ASSERT_EQ(mkdir(nothingBeside.c_str(), 0700), 0);
    homeFOLD = FileClassOfPath(nothingBeside);
    const std::string inTheWay = supportFOLD.ref.path + "/RU3 Custom Levels";
    ASSERT_FALSE(std::filesystem::exists(inTheWay));
    std::ofstream(inTheWay) << "not a folder";
    testing::internal::CaptureStderr();
    const TestRunSeen seen = RunMainScreenWithTestRun("Sample.ru3levels", "Test Room");
    const std::string shown = testing::internal::GetCapturedStderr();
    std::filesystem::remove(inTheWay);
    homeFOLD = program;
    EXPECT_FALSE(seen.gameOpened);
    EXPECT_NE(shown.find("The custom level set \"Sample.ru3levels\" cannot be opened: the \"RU3 Custom Levels\" "
                         "folder cannot be used.\n" +
                         inTheWay + ": a file, not a folder (-120)\n"),
              std::string::npos)
        << shown;
    EXPECT_EQ(testRunMODE, 0);
}

// Puts an item that is no file at the path: a FIFO, a folder or a symbolic
// link that leads to itself.
enum class NoFile { Fifo, Folder, LinkLoop };
void MakeNoFile(const std::filesystem::path& path, NoFile kind) {
    switch (kind) {
        case NoFile::Fifo:
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
            break;
        case NoFile::Folder:
            ASSERT_TRUE(std::filesystem::create_directory(path)) << path;
            break;
        case NoFile::LinkLoop:
            std::filesystem::create_symlink(path, path);
            break;
    }
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
    return count;
}

// A set whose "Options.txt", or whose own copy of a piece set the built-in
// package holds too, is no file: each is named once on standard error with
// what is wrong, nothing waits on a FIFO, and the room plays (no options
// read, the built-in piece set).
TEST_F(GameScreenTest, ATestRunNamesTheSetsItemsThatAreNoFilesAndPlays) {
    ASSERT_TRUE(RememberAHero());
    const struct {
        const char* set;
        NoFile options, pieceSet;
    } cases[] = {{"Odd Items A", NoFile::Fifo, NoFile::LinkLoop},
                 {"Odd Items B", NoFile::Folder, NoFile::Fifo},
                 {"Odd Items C", NoFile::LinkLoop, NoFile::Folder}};
    const std::filesystem::path sampleRoom = levelsFOLD.ref.path + "/Sample.ru3levels/Test Room.plist";
    const OwnCustomLevelsFolder custom("program with odd sets");
    for (const auto& c : cases) {
        const std::filesystem::path set = custom.Path() + "/" + c.set + ".ru3levels";
        std::filesystem::create_directories(set / "Piece Sets");
        std::filesystem::copy_file(sampleRoom, set / "Test Room.plist");
        MakeNoFile(set / "Options.txt", c.options);
        MakeNoFile(set / "Piece Sets" / "Basic Stamps.plist", c.pieceSet);
        testing::internal::CaptureStderr();
        const TestRunSeen seen = RunMainScreenWithTestRun((std::string(c.set) + ".ru3levels").c_str(), "Test Room");
        const std::string said = testing::internal::GetCapturedStderr();
        std::filesystem::remove_all(set);
        EXPECT_TRUE(seen.gameOpened) << c.set;
        EXPECT_EQ(seen.level, "Test Room") << c.set;
        EXPECT_EQ(seen.sizeX, 20) << c.set;
        for (const char* item : {"/Options.txt\" cannot be used: ", "/Piece Sets/Basic Stamps.plist\" cannot be used: "})
            EXPECT_EQ(Occurrences(said, std::string(c.set) + ".ru3levels" + item), 1u) << item << "\n" << said;
    }
}

}  // namespace
