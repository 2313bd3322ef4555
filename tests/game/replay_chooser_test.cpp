// The replay chooser's work on the replay folder: which items it lists, and
// deleting a replay with its " (DEBUG)" companion when a recording is
// discarded.
#include "game/screens/replay_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/text/string_classes.h"
#include "game/screens/ru3_list.h"
#include "replay_fixture.h"

namespace {

class ReplayChooser : public ReplayFilesTest {
protected:
    void SetUp() override {
        ReplayFilesTest::SetUp();
        FindReplayFolder();
    }
    void TearDown() override {
        replayLIST.Init(0);
        ReplayFilesTest::TearDown();
    }
    void Items(const std::vector<std::string>& names) {
        for (const std::string& name : names) WriteFile(replays + "/" + name, "x");
    }
    // The folder's order is the platform's: the listed names as a set.
    static std::vector<std::string> Listed() {
        BuildReplayList();
        EXPECT_EQ(replayLIST.enabled, 1);
        std::vector<std::string> names;
        for (int16_t n = 0; n < replayLIST.NumEntries(); n++) names.push_back(replayLIST.GetEntryText(n));
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Trashed() const {
        std::vector<std::string> names;
        std::error_code none;
        for (const auto& item : std::filesystem::directory_iterator(dataHome + "/Trash/files", none))
            names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ReplayChooser, ListsOnlyItemsWithTheExactExtensionAndANameItCanHold) {
    Items({"A.ru3replay", "B.RU3REPLAY", ".C.ru3replay", "D.ru3replay.bak", "E"});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A"}));

    // No item is looked into: a folder and a dangling link of the name are
    // listed too; 31 characters fit an entry, 32 would name no file.
    std::filesystem::create_directory(replays + "/Folder.ru3replay");
    ASSERT_EQ(symlink((replays + "/gone").c_str(), (replays + "/Broken.ru3replay").c_str()), 0);
    Items({"Thirty One Characters In Name 1.ru3replay", "Thirty Two Characters In Name 12.ru3replay"});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "Broken", "Folder", "Thirty One Characters In Name 1"}));

    // The link, which cannot be read, does not stop a deletion.
    EXPECT_EQ(DeleteReplay(PStr("A")), 1);
    EXPECT_FALSE(Exists(replays + "/A.ru3replay"));
}

TEST_F(ReplayChooser, AnEmptyFolderGivesAnEmptyEnabledList) {
    EXPECT_TRUE(Listed().empty());
}

// The name of 24 characters is the one whose file name and companion's name
// no longer fit 31 characters: it goes all the same.
TEST_F(ReplayChooser, DeleteMovesTheReplayAndItsCompanionToTheTrash) {
    struct Case {
        const char* what;
        std::vector<std::string> present;
        const char* name;
        uint8_t result;
        std::vector<std::string> trashed;
    };
    const std::string longName = "Twenty Four Characters!!";
    ASSERT_EQ(longName.size(), 24u);
    const Case cases[] = {
        {"both", {"R.ru3replay", "R (DEBUG)", "Rest.ru3replay"}, "R", 1, {"R (DEBUG)", "R.ru3replay"}},
        {"the companion alone", {"S (DEBUG)", "s.ru3replay"}, "S", 0, {"S (DEBUG)"}},
        {"a long name",
         {longName + ".ru3replay", longName + " (DEBUG)"},
         longName.c_str(),
         1,
         {longName + " (DEBUG)", longName + ".ru3replay"}},
        {"nothing of the name", {"T.ru3replay"}, "U", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(replays);
        std::filesystem::remove_all(dataHome + "/Trash");
        std::filesystem::create_directories(replays);
        Items(c.present);
        EXPECT_EQ(DeleteReplay(PStr(c.name)), c.result);
        EXPECT_EQ(Trashed(), c.trashed);
        for (const std::string& item : c.present) {
            const bool gone = std::find(c.trashed.begin(), c.trashed.end(), item) != c.trashed.end();
            EXPECT_EQ(Exists(replays + "/" + item), !gone) << item;
        }
    }
}

}  // namespace
