// The Computer Room's chooser of custom level sets: which items of the
// custom levels folder it lists, which it selects, and that it opens the
// list screen even over an empty or missing folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/objects/custom_set_chooser.h"
#include "game/screens/list_screen.h"
#include "game/screens/ru3_list.h"
#include "support/build_folder.h"
#include "support/kept_data_files.h"

namespace {

namespace fs = std::filesystem;

// Each test runs against a levels folder of its own in the temporary directory, named after the
// process, so no level sets from elsewhere can enter the list.
class CustomSetChooser : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("custom-sets-" + std::to_string(::getpid()));
        // Clears out what an earlier run with the same process number left. The folder is not made
        // again here, so a test that never calls Items works over a missing one.
        fs::remove_all(folder);
        savedFolder = levelsFOLD.ref.path;
        levelsFOLD.ref.path = folder.string();
        // The list screen reads its pictures from the sample data's package.
        graphicsFILE.ref.path = BuildFolder() + "/RU3 Graphics.ru3data";
        // The screen's list and ID are cleared so that ExpectOpened can only pass if the chooser
        // itself set them.
        listSCREEN.list = nullptr;
        listSCREEN.SetIDString("");
        levelsLIST.Init(0);
    }
    void TearDown() override {
        listSCREEN.Close();
        levelsFOLD.ref.path = savedFolder;
        heroFILE.customSlot = -1;
        // The first byte of a Str255 is its length, so zero empties the slot and no stored name
        // reaches the next test.
        for (Str255& name : heroFILE.customLevels) name[0] = 0;
        fs::remove_all(folder);
    }
    // Names ending in .ru3levels become folders and the others one-byte files. An empty vector
    // still creates the levels folder itself.
    void Items(const std::vector<std::string>& names) {
        fs::create_directories(folder);
        for (const std::string& name : names) {
            if (name.find('.') == std::string::npos || name.rfind(".ru3levels") == std::string::npos)
                std::ofstream(folder / name) << "x";
            else
                fs::create_directories(folder / name);
        }
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> texts;
        for (int16_t n = 0; n < levelsLIST.NumEntries(); n++) texts.push_back(levelsLIST.GetEntryText(n));
        return texts;
    }
    static void Stored(uint8_t slot, const char* name) { CToPStr(name, heroFILE.customLevels[slot]); }
    static void ExpectOpened(uint8_t slot) {
        EXPECT_EQ(listSCREEN.list, &levelsLIST);
        EXPECT_EQ(listSCREEN.IsOpen(), 1);
        EXPECT_EQ(listSCREEN.GetIDString(), "Choose Custom Levels");
        EXPECT_EQ(levelsLIST.GetTitle(), "Custom Levels");
        EXPECT_EQ(levelsLIST.enabled, 1);
        // Nine lines are expected over four entries as well as over none, so this is not the
        // number of sets found.
        EXPECT_EQ(levelsLIST.NumLines(), 9);
        EXPECT_EQ(heroFILE.customSlot, slot);
    }

    KeptDataFiles keptDataFiles;
    fs::path folder;
    std::string savedFolder;
};

TEST_F(CustomSetChooser, ListsTheSetsWithTheExactExtensionAndSelectsTheSlotsChoice) {
    // The last name has 32 characters before its extension, one too many. Gamma fails on the case
    // of its extension and .Hidden on its leading dot.
    Items({"Sample.ru3levels", "Beta.ru3levels", ".Hidden.ru3levels", "Gamma.RU3LEVELS", "Readme.txt",
           "ru3levels", "Set.ru3levels", "Thirty Two Characters In Name 12.ru3levels"});
    Stored(2, "Sample");
    ChooseCustomLevels(2);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Beta", "Sample", "Set", "ru3levels"}))
        << "in the folder's order; a name without a dot is its own extension; one over 31 characters is left out";
    // Entries count from 0: Beta is 0 and Sample, the stored choice, is 1.
    EXPECT_EQ(levelsLIST.selected, 1);
    ExpectOpened(2);
}

TEST_F(CustomSetChooser, AStoredSetThatIsGoneSelectsNothing) {
    Items({"Beta.ru3levels"});
    // Sample is stored for the slot but not in the folder; -1 stands for no selection, and the
    // list is filled all the same.
    Stored(0, "Sample");
    ChooseCustomLevels(0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Beta"}));
    EXPECT_EQ(levelsLIST.selected, -1);
}

TEST_F(CustomSetChooser, AnEmptyOrMissingFolderOpensAnEmptyList) {
    // The missing folder has to come first, since Items creates it and it then stays until
    // TearDown.
    for (bool exists : {false, true}) {
        SCOPED_TRACE(exists);
        if (exists) Items({});
        listSCREEN.list = nullptr;
        ChooseCustomLevels(3);
        EXPECT_TRUE(Listed().empty());
        ExpectOpened(3);
    }
}

}  // namespace
