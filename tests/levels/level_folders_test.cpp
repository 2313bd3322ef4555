/*
 * Checks which folders a level takes its piece sets and skies from and which key it ends up with.
 * The tests wire a bare Level by hand: SetupFolders takes both packages, SetCryptKey offers a key,
 * and CheckBuiltIn then decides whether that key stands. A custom package keeps its own key, while
 * a built-in level falls back to the built-in one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/levels/level.h"
#include "level_fixture.h"

namespace {

using LevelFolders = LevelTest;

TEST_F(LevelFolders, MissingFoldersAreMadeInBothPackages) {
    const std::string customPath = root + "/Castle.ru3levels";
    MakeFolder(customPath);
    FileClass custom = FileClassOfPath(customPath);
    Level level;
    // The fixture made just "Piece Sets" in the built-in package, so the other three folders
    // checked below come from this call.
    level.SetupFolders(&package, &custom);
    EXPECT_TRUE(Exists(app + "/Sky Maps"));
    EXPECT_TRUE(Exists(customPath + "/Piece Sets"));
    EXPECT_TRUE(Exists(customPath + "/Sky Maps"));
    EXPECT_EQ(level.psetFolder.ref.path, app + "/Piece Sets");
    EXPECT_EQ(level.customSkyFolder.ref.path, customPath + "/Sky Maps");
    EXPECT_EQ(level.levelsFile, &package);
    EXPECT_EQ(level.customFile, &custom);
}

TEST_F(LevelFolders, AFolderThatCannotBeMadeIsFatal) {
    // A plain file stands where the package folder should be, so no folder can be made inside it.
    WriteFile(root + "/Blocked.ru3levels", "");
    FileClass blocked = FileClassOfPath(root + "/Blocked.ru3levels");
    Level level;
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { level.SetupFolders(&package, &blocked); }, &text));
    EXPECT_NE(text.find("Couldn't locate the custom \"Piece Sets\" folder."), std::string::npos) << text;
    EXPECT_NE(text.find("Level::SetupFolders()"), std::string::npos);
}

TEST_F(LevelFolders, TheKeyFollowsThePackage) {
    const std::string customPath = root + "/Castle.ru3levels";
    MakeFolder(customPath);
    FileClass custom = FileClassOfPath(customPath);
    Level level;
    level.SetupFolders(&package, &custom);
    level.SetCryptKey(PStrOf("Castle Key"));
    level.CheckBuiltIn(nullptr);
    EXPECT_EQ(level.builtIn, 0);
    EXPECT_EQ(std::string(Str(level.cryptKey)), "Castle Key");

    level.SetCryptKey(PStrOf(std::string(32, 'k')));
    EXPECT_EQ(std::string(Str(level.cryptKey)), "Castle Key") << "a key of 32 characters is refused";

    // The built-in package named as a custom set is the built-in package.
    MakeFolder(root + "/RU3 Levels.ru3levels");
    FileClass builtInPackage = FileClassOfPath(root + "/RU3 Levels.ru3levels");
    level.customFile = &builtInPackage;
    // This call drops the custom file and also replaces "Castle Key", which was still in force.
    level.CheckBuiltIn(nullptr);
    EXPECT_EQ(level.customFile, nullptr);
    EXPECT_EQ(level.builtIn, 1);
    EXPECT_EQ(std::string(Str(level.cryptKey)), "Test Key!");
}

}  // namespace
