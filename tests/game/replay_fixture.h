// A fixture for the replay files: the application's folders in a temporary
// home, the options key, dialogs without a display that take scripted
// answers (their texts captured from standard error), and a recorder, a
// hero and a replay record that start afresh and are put back afterwards;
// the game clock starts at midnight of the first day and is put back too.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/dialogs/alert_dialogs.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/text/strings.h"
#include "game/core/cipher_keys.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/replay_files.h"
#include "game/herofile/hero_file.h"
#include "game/screens/replay_info.h"
#include "platform/toolkit/dialog_script.h"
#include "platform/toolkit/window_screen.h"
#include "support/alert_seams.h"
#include "support/build_folder.h"
#include "support/temporary_home.h"

class ReplayFilesTest : public TemporaryHome {
protected:
    std::string replays;  // where the replay folder is made: in the support folder

    void SetUp() override {
        TemporaryHome::SetUp();
        const std::string support = dataHome + "/Duravu to Vantrel";
        std::filesystem::create_directories(support);
        MakeFolder(app + "/Resources");
        // The program's version comes from its information list.
        MakeFolder(app + "/Contents");
        std::filesystem::copy_file(BuildFolder() + "/Contents/Info.plist", app + "/Contents/Info.plist");
        homeFOLD = FileClassOfPath(app);
        supportFOLD = FileClassOfPath(support);
        resourcesFOLD = FileClassOfPath(app + "/Resources");
        replays = support + "/RU3 Replays";
        CToPStr(kOptionsCryptKey, optionsCryptKEY);
        ShowAlertsHeadless();
        PlatformClearDialogScript();
        dlogPARAMS.Reset();
        foundTime = gameTIME;
        FreshRecords();
        testing::internal::CaptureStderr();
        capturing = true;
    }

    void TearDown() override {
        StandardError();
        if (mainREPLAY.file) std::fclose(mainREPLAY.file);
        mainREPLAY.file = nullptr;
        mainREPLAY.Reset();
        FreshRecords();
        gameTIME = foundTime;
        EXPECT_EQ(PlatformDialogScriptLength(), 0u) << "dialog answers left untaken";
        PlatformClearDialogScript();
        dlogPARAMS.Reset();
        LeaveAlertsUnshown();
        TemporaryHome::TearDown();
    }

    // What the dialogs wrote so far (captured once).
    const std::string& StandardError() {
        if (capturing) {
            errText = testing::internal::GetCapturedStderr();
            capturing = false;
        }
        return errText;
    }

    // The recorded hero: Ada, playing Intermediate with some stock and the
    // view mirrored in sepia.
    void MakeRecordedHero() {
        WriteFile(app + "/Ada.ru3hero", "");
        heroFILE.file = FileClassOfPath(app + "/Ada.ru3hero");
        heroFILE.skill = 2;
        heroFILE.heroInfo.rocks = 12;
        heroFILE.heroInfo.elixirs = 3;
        heroFILE.heroInfo.warps = 1;
        heroFILE.heroInfo.keys = 2;
        heroFILE.heroInfo.bombs = 4;
        heroFILE.heroInfo.gas = 50;
        heroFILE.videoMode = 2;
        heroFILE.videoFlipH = 1;
    }

    // Records a replay of "Ante Room ll" by that hero with the seed
    // 0x12345678 and the bits 1, 0, 1 into a new replay file; its path.
    std::string RecordSample() {
        MakeRecordedHero();
        CToPStr("Ante Room ll", replayINFO.levelName);
        randomSEED = 0x12345678;
        EXPECT_TRUE(NewReplayFile(nullptr));
        SaveReplayInfo();
        SaveReplayHero();
        mainREPLAY.Record();
        for (uint8_t bit : {1, 0, 1}) ReplayBit(bit);
        mainREPLAY.Stop();
        mainREPLAY.Reset();
        return mainREPLAY.path;
    }

private:
    bool capturing = false;
    std::string errText;
    // A program started earlier in the process keeps its clock.
    Time foundTime;

    static void FreshRecords() {
        heroFILE = HeroFile{};
        gameTIME = Time{};
        replayINFO = ReplayInfo{};
        replaySTR[0] = 0;
        replayFOLD = FileClass{};
        mainREPLAY.name[0] = 0;
    }
};
