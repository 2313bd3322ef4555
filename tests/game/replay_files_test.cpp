// The replay file: its folder, new and opened files, its golden bytes, the
// head read back (the holidays of its recording among it), and damaged
// files refused before anything plays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "engine/data/cipher.h"
#include "game/core/game_state.h"
#include "game/core/kept_holidays.h"
#include "game/screens/replay_chooser.h"
#include "game/screens/ru3_list.h"
#include "platform/result_codes.h"
#include "replay_fixture.h"

namespace {

// A block as the file holds it: the length, then the text enciphered.
std::string Block(std::string text) {
    CryptData(reinterpret_cast<uint8_t*>(text.data()), int32_t(text.size()), optionsCryptKEY);
    const uint32_t n = uint32_t(text.size());
    return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + text;
}

// Property-list text as the engine writes it: one element a line, ended by
// a carriage return, indented by tabs.
std::string Entry(int depth, const std::string& key, const std::string& value) {
    const std::string tabs(size_t(depth), '\t');
    return tabs + "<key>" + key + "</key>\r" + tabs + value + "\r";
}
std::string Dictionary(int depth, const std::string& key, const std::string& body) {
    const std::string tabs(size_t(depth), '\t');
    return tabs + "<key>" + key + "</key>\r" + tabs + "<dict>\r" + body + tabs + "</dict>\r";
}
std::string Integer(int n) { return "<integer>" + std::to_string(n) + "</integer>"; }

std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

TEST_F(ReplayFilesTest, TheFolderIsBesideTheApplicationElseMadeInTheSupportFolder) {
    FindReplayFolder();
    EXPECT_EQ(replayFOLD.ref.path, replays);
    EXPECT_TRUE(Exists(replays));
    MakeFolder(app + "/RU3 Replays");
    FindReplayFolder();
    EXPECT_EQ(replayFOLD.ref.path, app + "/RU3 Replays");
}

// A file where the replay folder belongs (and another beside the program,
// which is no folder either): the program goes on without the folder, says
// once which it is and what is wrong, lists no replay, and refuses a
// recording naming the folder, making no file anywhere.
TEST_F(ReplayFilesTest, AFileInPlaceOfTheReplayFolderIsNamedAndTheProgramGoesOn) {
    WriteFile(replays, "not a folder");
    WriteFile(app + "/RU3 Replays", "beside");
    ASSERT_EQ(chdir(root.c_str()), 0);  // where a file of a relative name would go
    const std::string detail = replays + ": a file, not a folder (-120)\n";
    const std::string unusable =
        "The \"RU3 Replays\" folder cannot be used: no replay can be listed or recorded.\n" + detail;
    for (int time = 0; time < 2; time++) EXPECT_NE(FindReplayFolder(), noErr);
    EXPECT_EQ(replayFOLD.ref.path, "");
    BuildReplayList();
    EXPECT_EQ(replayLIST.NumEntries(), 0);
    EXPECT_FALSE(NewReplayFile(nullptr));
    EXPECT_EQ(mainREPLAY.file, nullptr);
    const std::string& said = StandardError();
    EXPECT_EQ(said.find(unusable), said.rfind(unusable)) << "said once a run: " << said;
    EXPECT_NE(said.find(unusable), std::string::npos) << said;
    EXPECT_NE(said.find("The game cannot be recorded: the \"RU3 Replays\" folder cannot be used.\n" + detail),
              std::string::npos)
        << said;
    EXPECT_EQ(ReadFile(replays), "not a folder");
    EXPECT_EQ(ReadFile(app + "/RU3 Replays"), "beside");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 2) << "the home and the program's folder";
}

TEST_F(ReplayFilesTest, NewFilesTakeFreeNamesFromNewReplay) {
    ASSERT_TRUE(NewReplayFile(nullptr));
    EXPECT_EQ(mainREPLAY.path, replays + "/New Replay.ru3replay");
    EXPECT_EQ(Text(mainREPLAY.name), "New Replay");
    ASSERT_NE(mainREPLAY.file, nullptr);
    ASSERT_TRUE(NewReplayFile(nullptr));
    EXPECT_EQ(mainREPLAY.path, replays + "/New Replay copy.ru3replay");
    EXPECT_EQ(Text(mainREPLAY.name), "New Replay copy");
    EXPECT_TRUE(Exists(replays + "/New Replay.ru3replay"));
}

// A name that turns out to be taken is never opened over: the alert once,
// and nothing to record into.
TEST_F(ReplayFilesTest, ATakenNameIsNotOpenedOver) {
    FindReplayFolder();
    WriteFile(replays + "/Mine.ru3replay", "the player's replay");
    EXPECT_FALSE(CreateReplayFile(PStr("Mine.ru3replay")));
    EXPECT_EQ(mainREPLAY.file, nullptr);
    EXPECT_EQ(ReadFile(replays + "/Mine.ru3replay"), "the player's replay");
    EXPECT_NE(StandardError().find("A replay file named \"Mine.ru3replay\" already exists.  Please use a different name."),
              std::string::npos)
        << StandardError();
}

TEST_F(ReplayFilesTest, GoldenBytes) {
    const std::string path = RecordSample();
    const std::string info =
        "<dict>\r\t<key>Level Name</key>\r\t<string>Ante Room ll</string>\r\t<key>Hero Name</key>\r"
        "\t<string>Ada</string>\r\t<key>Version</key>\r\t<dict>\r\t\t<key>Major Rev</key>\r"
        "\t\t<integer>1</integer>\r\t\t<key>Minor Rev</key>\r\t\t<integer>33</integer>\r"
        "\t\t<key>Stage</key>\r\t\t<integer>128</integer>\r\t\t<key>Non Release</key>\r"
        "\t\t<integer>0</integer>\r\t</dict>\r\t<key>Holidays</key>\r\t<dict>\r\t\t<key>Halloween</key>\r"
        "\t\t<false/>\r\t\t<key>Christmas</key>\r\t\t<false/>\r\t</dict>\r</dict>";
    // The hero's two blocks: his settings, then the current skill's progress
    // and the clock, as the record holds them (keys, colours and day as a
    // record never given its defaults has them).
    std::string keys, custom, powers, special;
    const int keyChars[9] = {97, 100, 119, 115, 113, 101, 95, 95, 95}, keyNums[9] = {0, 2, 13, 1, 12, 14, 49, 36, 48};
    for (int n = 0; n < 9; n++)
        keys += Entry(2, "KeyChar " + std::to_string(n), Integer(keyChars[n])) +
                Entry(2, "KeyNum " + std::to_string(n), Integer(keyNums[n]));
    for (int slot = 0; slot < 4; slot++) {
        custom += Entry(2, "Custom Levels " + std::to_string(slot), "<string></string>");
        for (const char* skill : {"Novice", "Beginner", "Intermediate", "Advanced"})
            custom += Entry(2, skill + std::string(" Trophy ") + std::to_string(slot), "<false/>");
    }
    for (int n = 0; n < 4; n++)
        powers += Entry(2, "Power " + std::to_string(n), "<false/>") + Entry(2, "Armor " + std::to_string(n), "<false/>");
    for (const char* flag : {"Got Sword", "Got Crossbow", "Witch Cave Open", "VT Shield Open", "Graveyard Open", "BK Defeated"})
        special += Entry(3, flag, "<false/>");
    const std::string prefs =
        "<dict>\r" + Dictionary(1, "Custom Keys", keys) +
        Dictionary(1, "Colors", Entry(2, "Shirt", Integer(0)) + Entry(2, "Pants", Integer(0)) +
                                    Entry(2, "Boots", Integer(0)) + Entry(2, "Hair", Integer(0))) +
        Entry(1, "Show Exit Marker", "<true/>") + Entry(1, "Show Clock", "<false/>") +
        Entry(1, "Video Mode", Integer(2)) + Entry(1, "Video FlipH", "<true/>") +
        Dictionary(1, "Custom Levels", custom) + "</dict>";
    const std::string data =
        "<dict>\r" + Entry(1, "Version", Integer(1)) + Entry(1, "Skill", Integer(2)) +
        Dictionary(1, "Intermediate",
                   Entry(2, "Lives", Integer(5)) + Entry(2, "Rocks", Integer(12)) + Entry(2, "Elixirs", Integer(3)) +
                       Entry(2, "Warps", Integer(1)) + Entry(2, "Keys", Integer(2)) + Entry(2, "Bombs", Integer(4)) +
                       Entry(2, "Gas", Integer(50)) + powers + Entry(2, "Weapon", "<string>none</string>") +
                       Dictionary(2, "Special", special)) +
        Dictionary(1, "Time", Entry(2, "hour", Integer(0)) + Entry(2, "minute", Integer(0)) +
                                  Entry(2, "second", Integer(0)) + Entry(2, "day", Integer(0))) +
        "</dict>";
    // The seed, then the bits 1, 0, 1 from the top of a byte padded with 0.
    const std::string stream = "\x12\x34\x56\x78\xA0";
    EXPECT_EQ(ReadFile(path), Block(info) + "\x01" + Block(prefs) + Block(data) + stream);
    EXPECT_EQ(replayINFO.version.majorRev, 1);
    EXPECT_EQ(replayINFO.version.minorAndBugRev, 0x21);
}

TEST_F(ReplayFilesTest, ARecordingPlaysBackItsHeadSeedAndBits) {
    RecordSample();
    heroFILE = HeroFile{};
    replayINFO = ReplayInfo{};
    randomSEED = 0;
    CopyString(PStr("New Replay"), mainREPLAY.name);
    ASSERT_TRUE(OpenReplayFile("New Replay.ru3replay"));
    ASSERT_TRUE(LoadReplayInfo());
    EXPECT_EQ(Text(replayINFO.levelName), "Ante Room ll");
    EXPECT_EQ(Text(replaySTR), "Ada");
    EXPECT_EQ(replayINFO.version.stage, 0x80);
    ASSERT_TRUE(LoadReplayHero());
    EXPECT_EQ(heroFILE.replayActive, 1);
    EXPECT_EQ(heroFILE.skill, 2);
    EXPECT_EQ(heroFILE.videoMode, 2);
    EXPECT_EQ(heroFILE.videoFlipH, 1);
    const HeroInfo& info = heroFILE.heroInfo;
    EXPECT_EQ((std::vector<int>{info.rocks, info.elixirs, info.warps, info.keys, info.bombs, info.gas}),
              (std::vector<int>{12, 3, 1, 2, 4, 50}));
    mainREPLAY.Play();
    EXPECT_EQ(randomSEED, 0x12345678u);
    EXPECT_EQ((std::vector<int>{ReplayBit(0), ReplayBit(1), ReplayBit(0)}), (std::vector<int>{1, 0, 1}));
    mainREPLAY.Stop();
}

// The holiday flags the game is recorded with are read back for its
// playback; a head written before they were kept, which has no "Holidays",
// gives none, whatever the replay read before it had.
TEST_F(ReplayFilesTest, TheHolidaysOfTheRecordingAreReadBackAndAHeadWithoutThemGivesNone) {
    const KeptHolidays keptFlags;
    halloweenMODE = 1;
    christmasMODE = 0;
    RecordSample();
    halloweenMODE = 0;
    christmasMODE = 1;
    CopyString(PStr("New Replay"), mainREPLAY.name);
    ASSERT_TRUE(OpenReplayFile("New Replay.ru3replay"));
    ASSERT_TRUE(LoadReplayInfo());
    EXPECT_EQ(replayINFO.halloween, 1);
    EXPECT_EQ(replayINFO.christmas, 0);
    std::fclose(mainREPLAY.file);
    mainREPLAY.file = nullptr;

    WriteFile(replays + "/Older.ru3replay",
              Block("<dict>\r\t<key>Level Name</key>\r\t<string>Ante Room ll</string>\r</dict>"));
    ASSERT_TRUE(OpenReplayFile("Older.ru3replay"));
    ASSERT_TRUE(LoadReplayInfo());
    EXPECT_EQ(replayINFO.halloween, 0);
    EXPECT_EQ(replayINFO.christmas, 0);
}

// The attract replay lies in the Resources folder and shows no hero name.
TEST_F(ReplayFilesTest, TheAttractReplayShowsNoHeroName) {
    const std::string path = RecordSample();
    std::filesystem::copy_file(path, app + "/Resources/Default Replay.ru3replay");
    CopyString(PStr("Something"), mainREPLAY.name);
    ASSERT_TRUE(OpenReplayFile(""));
    EXPECT_EQ(mainREPLAY.path, app + "/Resources/Default Replay.ru3replay");
    EXPECT_EQ(mainREPLAY.name[0], 0);
    ASSERT_TRUE(LoadReplayInfo());
    EXPECT_EQ(replaySTR[0], 0);
    EXPECT_EQ(Text(replayINFO.levelName), "Ante Room ll");
    EXPECT_FALSE(OpenReplayFile("Not There.ru3replay"));
}

TEST_F(ReplayFilesTest, DamagedFilesAreRefusedBeforeAnythingPlays) {
    const std::string good = ReadFile(RecordSample());
    const uint32_t infoLength = (uint8_t(good[2]) << 8) | uint8_t(good[3]);
    const size_t prefsAt = 4 + infoLength + 1;
    const uint32_t prefsLength = (uint8_t(good[prefsAt + 2]) << 8) | uint8_t(good[prefsAt + 3]);
    const size_t dataAt = prefsAt + 4 + prefsLength;
    auto replaced = [&](size_t at, const std::string& bytes) { return good.substr(0, at) + bytes + good.substr(at + bytes.size()); };
    struct Case {
        const char* what;
        std::string file;
        const char* fault;
    };
    const Case cases[] = {
        {"empty", "", "the replay information block is missing"},
        {"info length cut short", good.substr(0, 2), "the replay information block is missing"},
        {"info length past the end", replaced(0, std::string("\x7F\xFF\xFF\xF0", 4)),
         "the replay information block runs past the end of the file."},
        {"info length too short to decipher", replaced(0, std::string("\0\0\0\x1F", 4)),
         "the replay information block is too short to have been enciphered."},
        // A garbled end loses the root's "</dict>".
        {"info garbled", replaced(4 + infoLength - 8, std::string(8, 'x')),
         "the replay information block does not decipher into a property list."},
        {"info cut short", good.substr(0, 4 + infoLength - 1), "the replay information block runs past the end"},
        {"no prefs marker", good.substr(0, prefsAt - 1), "the hero prefs block is missing"},
        {"prefs length past the end", replaced(prefsAt, std::string("\xFF\xFF\xFF\xFF", 4)),
         "the hero prefs block runs past the end of the file."},
        {"prefs garbled", replaced(dataAt - 8, std::string(8, 'z')),
         "the hero prefs block does not decipher"},
        {"no data block", good.substr(0, dataAt), "the hero data block is missing"},
        {"data length past the end", replaced(dataAt, std::string("\0\x01\0\0", 4)),
         "the hero data block runs past the end of the file."},
        {"data cut short", good.substr(0, good.size() - 10), "the hero data block runs past the end"},
    };
    StandardError();  // each case's text is captured on its own
    for (const Case& c : cases) {
        WriteFile(replays + "/Damaged.ru3replay", c.file);
        testing::internal::CaptureStderr();
        ASSERT_TRUE(OpenReplayFile("Damaged.ru3replay")) << c.what;
        const bool accepted = LoadReplayInfo() && LoadReplayHero();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(accepted) << c.what;
        EXPECT_NE(said.find("This replay file is damaged and cannot be played."), std::string::npos) << c.what;
        // The file is named before what is wrong with it.
        EXPECT_NE(said.find(replays + "/Damaged.ru3replay: " + c.fault), std::string::npos) << c.what << ": " << said;
    }
}

}  // namespace
