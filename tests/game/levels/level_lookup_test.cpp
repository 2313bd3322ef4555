// Finding a level's file: exact names, the built-in package before the
// custom sets, sets by their exact extension and name, in folder order.
#include "game/levels/level_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/file_class.h"
#include "game/core/globals.h"
#include "support/kept_main_level.h"
#include "support/temporary_home.h"

namespace {

class LevelLookup : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        savedPackage = ru3LevelsFILE;
        savedFolder = levelsFOLD;
        savedSet = levelsFILE;
        ru3LevelsFILE.ref.path = MakePackage(root + "/RU3 Levels.ru3levels", {"Great Hall", "Shared"});
        levelsFOLD.ref.path = root + "/Custom";
        MakeFolder(levelsFOLD.ref.path);
        MakePackage(levelsFOLD.ref.path + "/Alpha.ru3levels", {"Twin", "Shared"});
        MakePackage(levelsFOLD.ref.path + "/Beta.ru3levels", {"Twin", "Only Beta"});
        MakePackage(levelsFOLD.ref.path + "/Capital.RU3LEVELS", {"Hidden"});
    }
    void TearDown() override {
        mainLEVEL.SetupFolders(&ru3LevelsFILE, nullptr);
        ru3LevelsFILE = savedPackage;
        levelsFOLD = savedFolder;
        levelsFILE = savedSet;
        TemporaryHome::TearDown();
    }

    std::string MakePackage(const std::string& path, std::initializer_list<const char*> levels) {
        MakeFolder(path);
        MakeFolder(path + "/Piece Sets");
        MakeFolder(path + "/Sky Maps");
        for (const char* level : levels) WriteFile(path + "/" + level + ".plist", "<plist/>");
        return path;
    }

    FileClass savedPackage, savedFolder, savedSet;

private:
    // The lookups set the level's folders and its set in use.
    KeptMainLevel keptLevel;
};

TEST_F(LevelLookup, FindsTheExactNameInThePackageThenTheSetsInFolderOrder) {
    struct Case {
        const char* name;
        const char* setName;
        bool found;
        uint8_t fromSet;
        const char* where;  // the folder that holds the file found
    } kCases[] = {
        {"Great Hall", "", true, 0, "/RU3 Levels.ru3levels"},
        {"Shared", "", true, 0, "/RU3 Levels.ru3levels"},  // the package before any set
        {"Shared", "Alpha", true, 0, "/RU3 Levels.ru3levels"},
        {"Twin", "", true, 1, "/Custom/Alpha.ru3levels"},  // the first set the folder yields
        {"Twin", "Beta", true, 1, "/Custom/Beta.ru3levels"},
        {"Great Hall", "", true, 0, "/RU3 Levels.ru3levels"},  // the set found before is forgotten
        {"Only Beta", "Alpha", false, 0, ""},
        {"Only Beta", "beta", false, 0, ""},  // set names compare exactly
        {"great hall", "", false, 0, ""},     // so do level names
        {"Hidden", "", false, 0, ""},         // an extension in capitals is no set
        {"Hidden", "Capital", false, 0, ""},
        {"", "", false, 0, ""},
        {"Nowhere", "", false, 0, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " in set '" + c.setName + "'");
        FileClass file;
        uint8_t fromSet = 7;
        EXPECT_EQ(FindLevelFile(c.name, c.setName, &file, &fromSet), c.found);
        EXPECT_EQ(fromSet, c.fromSet);
        if (c.found) {
            EXPECT_EQ(file.ref.path, root + c.where + "/" + c.name + ".plist");
        }
        EXPECT_EQ(mainLEVEL.customFile != nullptr, c.fromSet == 1) << "the set in use is recorded";
    }
}

}  // namespace
