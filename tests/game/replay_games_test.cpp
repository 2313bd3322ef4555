// Recording a game and playing it back on the game screen: the same hero
// positions step by step from exactly the bits written, the old-version
// alert before a replay that still plays, and damaged replays refused before
// the game opens, the program's holidays left as they were.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/app/screen.h"
#include "engine/data/plist_tag.h"
#include "engine/dialogs/dialog_params.h"
#include "game/core/game_state.h"
#include "game/core/kept_holidays.h"
#include "game/core/replay_blocks.h"
#include "game/core/replay_files.h"
#include "game/core/replay_games.h"
#include "game/herofile/hero_file.h"
#include "game/screens/replay_info.h"
#include "game/view/day_night.h"
#include "platform/big_endian.h"
#include "platform/key_codes.h"
#include "support/game_screen_fixture.h"

namespace {

// What a frame starts with: the hero where the earlier steps left him, the
// bits the recorder has used so far and the day-night clock's step count.
struct FrameStart {
    int16_t left, top;
    int8_t facing;
    int32_t bits;
    int16_t recorder;
    std::string level;
    int32_t clockSteps;
    bool operator==(const FrameStart& other) const {
        return left == other.left && top == other.top && facing == other.facing && level == other.level;
    }
};

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

uint32_t LengthAt(const std::string& replay, size_t at) {
    return ReadBigEndian32(reinterpret_cast<const uint8_t*>(replay.data() + at));
}

// Where a replay's blocks start: the hero prefs (after its marker byte), the
// hero data and the engine's stream (the seed, then the bits).
size_t PrefsAt(const std::string& replay) { return 4 + LengthAt(replay, 0) + 1; }
size_t DataAt(const std::string& replay) { return PrefsAt(replay) + 4 + LengthAt(replay, PrefsAt(replay)); }
size_t StreamAt(const std::string& replay) { return DataAt(replay) + 4 + LengthAt(replay, DataAt(replay)); }

class ReplayGamesTest : public GameScreenTest {
protected:
    // Frames past this many end the game: a replay that never ends fails
    // instead of hanging.
    static constexpr int kFrameLimit = 200;

    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        PREFS.enhancedFPS = 0;
        playersHero = heroFILE;
        CToPStr("Great Hall", gotoLevelNAME);  // a replay's game starts in its own level
    }

    void TearDown() override {
        SetScreenFrameHook(nullptr);
        mainREPLAY.Reset();
        heroFILE = playersHero;
        replayINFO = ReplayInfo{};
        CToPStr("Ante Room ll", gotoLevelNAME);
        GameScreenTest::TearDown();
    }

    // Runs the game with the frame hook noting each frame's start; `script`
    // gets the frame's number first.
    std::vector<FrameStart> RunNoting(void (*run)(), void (*script)(int frame) = nullptr) {
        std::vector<FrameStart> frames;
        SetScreenFrameHook([&frames, script] {
            const int frame = int(frames.size());
            frames.push_back({HERO.base.rect.left, HERO.base.rect.top, HERO.facing, mainREPLAY.bitCount, mainREPLAY.GetState(),
                              std::string(reinterpret_cast<const char*>(mainLEVEL.levelName + 1),
                                          mainLEVEL.levelName[0]),
                              timeINFO.stepCount});
            if (script) script(frame);
            if (frame == kFrameLimit) CloseScreen();
        });
        run();
        SetScreenFrameHook(nullptr);
        return frames;
    }

    // Records the scripted walk on "Ante Room ll" into "New Replay": right,
    // then a jump, then left, then Escape and "Save". The frames noted; the
    // dialog's text is not kept.
    std::vector<FrameStart> RecordWalk() {
        CToPStr("Ante Room ll", replayINFO.levelName);
        randomSEED = 0x2468ACE1;
        EXPECT_TRUE(NewReplayFile(nullptr));
        testing::internal::CaptureStderr();
        const std::vector<FrameStart> frames = RunNoting(RecordReplay, [](int frame) {
            switch (frame) {
                case 2: Key(kKeyRightArrow, true); break;
                case 14: Key(kKeySpace, true); break;
                case 16: Key(kKeySpace, false); break;
                case 20: Key(kKeyRightArrow, false); Key(kKeyLeftArrow, true); break;
                case 30: Key(kKeyLeftArrow, false); break;
                case kEscapeFrame:
                    Key(kKeyEscape, true);
                    Key(kKeyEscape, false);
                    PlatformScriptDialogClick(kOKCommand);
                    break;
            }
        });
        testing::internal::GetCapturedStderr();
        return frames;
    }
    // The bytes of the recorded walk's file.
    std::string RecordedWalk() {
        RecordWalk();
        return ReadBytes(ReplayPath("New Replay.ru3replay"));
    }
    static constexpr int kEscapeFrame = 36;

    // Plays the replay of that file name from the replay folder.
    std::vector<FrameStart> Play(const char* fileName) {
        EXPECT_TRUE(OpenReplayFile(fileName));
        CToPStr("New Replay", mainREPLAY.name);
        randomSEED = 1;  // the replay's own seed is put back
        return RunNoting(PlayReplay);
    }

    std::string ReplayPath(const char* fileName) {
        FindReplayFolder();
        return replayFOLD.ref.path + "/" + fileName;
    }

    HeroFile playersHero;
};

TEST_F(ReplayGamesTest, APlayedRecordingRepeatsTheHeroStepByStepFromExactlyTheBitsWritten) {
    const std::vector<FrameStart> recorded = RecordWalk();
    ASSERT_LT(int(recorded.size()), kFrameLimit) << "the saved recording ends the game";
    // The last frame that starts recording: Escape and "Save" stop it.
    int last = 0;
    while (last + 1 < int(recorded.size()) && recorded[last + 1].recorder == kReplayRecording) last++;
    ASSERT_GE(last, kEscapeFrame);
    ASSERT_LE(last, kEscapeFrame + 2) << "Escape arrives with the next events";
    EXPECT_EQ(mainREPLAY.GetState(), kReplayIdle);
    EXPECT_EQ(mainREPLAY.file, nullptr);
    // The stream after the seed: every bit written, padded to a byte boundary
    // (a whole 0 byte when it ends on one).
    const int32_t bitsWritten = mainREPLAY.bitCount;
    ASSERT_GT(bitsWritten, 0);
    const std::string file = ReadBytes(ReplayPath("New Replay.ru3replay"));
    EXPECT_EQ(file.size(), StreamAt(file) + 4 + size_t(bitsWritten / 8 + 1));
    EXPECT_EQ(recorded[1].level, "Ante Room ll");
    EXPECT_NE(recorded[last].left, recorded[0].left) << "the script moved the hero";

    gameTIME = Time{7, 30, 15};
    timeINFO.lastAdvance = 40;
    timeINFO.stepCount = 44;
    testing::internal::CaptureStderr();
    const std::vector<FrameStart> played = Play("New Replay.ru3replay");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("older version"), std::string::npos) << said;
    ASSERT_GT(played.size(), size_t(last)) << said;
    ASSERT_LT(int(played.size()), kFrameLimit) << "playback ends when the recording runs out";
    for (int frame = 0; frame <= last; frame++) {
        EXPECT_TRUE(played[frame] == recorded[frame]) << "frame " << frame;
        EXPECT_EQ(played[frame].bits, recorded[frame].bits) << "frame " << frame;
        // The clock's counts start from 0 in both, whatever they were.
        EXPECT_EQ(played[frame].clockSteps, recorded[frame].clockSteps) << "frame " << frame;
    }
    EXPECT_GE(played.back().bits, bitsWritten) << "playback reads every bit written";
    EXPECT_EQ(timeINFO.lastAdvance, timeINFO.stepCount) << "the clock advanced on the last step";
    EXPECT_EQ(heroFILE.replayActive, 1);
    EXPECT_EQ(mainREPLAY.GetState(), kReplayIdle);
    EXPECT_EQ(mainREPLAY.file, nullptr);
    EXPECT_EQ(gameTIME.hour, 7);
    EXPECT_EQ(gameTIME.minute, 30);
    EXPECT_EQ(gameTIME.second, 15);
}

TEST_F(ReplayGamesTest, AReplayOfAnOlderVersionAlertsAndPlays) {
    const std::string recording = RecordedWalk();
    // The same replay, its information saying 1.2.0.
    PlistRoot info;
    info.SetString("Level Name", "Ante Room ll");
    info.SetString("Hero Name", "");
    PlistTag* version = info.NewDictionary("Version");
    version->SetShort("Major Rev", 1);
    version->SetShort("Minor Rev", 0x20);
    version->SetShort("Stage", 0x80);
    version->SetShort("Non Release", 0);
    FILE* old = std::fopen(ReplayPath("Old.ru3replay").c_str(), "wb");
    ASSERT_NE(old, nullptr);
    WriteReplayBlock(old, info);
    std::fclose(old);
    WriteBytes(ReplayPath("Old.ru3replay"),
               ReadBytes(ReplayPath("Old.ru3replay")) + recording.substr(PrefsAt(recording) - 1));

    testing::internal::CaptureStderr();
    const std::vector<FrameStart> played = Play("Old.ru3replay");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("This replay was recorded with an older version of RU3, and may not play back correctly."),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("1.2"), std::string::npos) << said;
    EXPECT_GT(played.size(), size_t(kEscapeFrame)) << "it plays all the same";
    EXPECT_GT(mainREPLAY.bitCount, 0);
}

TEST_F(ReplayGamesTest, ADamagedReplayIsRefusedBeforeTheGameOpens) {
    // Recorded in the Halloween week, refused on Christmas Day: the
    // program's holidays stay.
    const KeptHolidays keptFlags;
    halloweenMODE = 1;
    christmasMODE = 0;
    const std::string good = RecordedWalk();
    const size_t seedAt = StreamAt(good);
    struct Case {
        const char* what;
        std::string file;
        const char* said;
    };
    const Case cases[] = {
        {"info length past the end", std::string("\x7F\xFF\xFF\xF0", 4) + good.substr(4),
         "This replay file is damaged and cannot be played."},
        {"hero data cut short", good.substr(0, seedAt - 3), "This replay file is damaged and cannot be played."},
        {"no seed", good.substr(0, seedAt + 2), "The replay ends before its random seed."},
    };
    for (const Case& c : cases) {
        WriteBytes(ReplayPath("Damaged.ru3replay"), c.file);
        heroFILE.skill = 3;
        heroFILE.heroInfo.rocks = 77;
        heroFILE.replayActive = 0;
        halloweenMODE = 0;
        christmasMODE = 1;
        testing::internal::CaptureStderr();
        const std::vector<FrameStart> played = Play("Damaged.ru3replay");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
        EXPECT_TRUE(played.empty()) << c.what;
        EXPECT_EQ(gamePLAY, 0) << c.what;
        EXPECT_EQ(heroFILE.skill, 3) << c.what << ": the player's hero stays";
        EXPECT_EQ(heroFILE.heroInfo.rocks, 77) << c.what;
        EXPECT_EQ(heroFILE.replayActive, 0) << c.what;
        EXPECT_EQ(halloweenMODE, 0) << c.what << ": the program's holidays stay";
        EXPECT_EQ(christmasMODE, 1) << c.what;
        EXPECT_EQ(mainREPLAY.GetState(), kReplayIdle) << c.what;
        EXPECT_EQ(mainREPLAY.file, nullptr) << c.what;
    }
}

}  // namespace
