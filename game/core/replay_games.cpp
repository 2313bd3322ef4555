#include "game/core/replay_games.h"

#include <cstdio>

#include "engine/app/replay.h"
#include "engine/app/screen.h"
#include "engine/app/versions.h"
#include "engine/core/application.h"
#include "engine/core/errors.h"
#include "engine/text/strings.h"
#include "game/core/fades.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/core/globals.h"
#include "game/core/kept_holidays.h"
#include "game/core/replay_files.h"
#include "game/herofile/hero_file.h"
#include "game/screens/replay_info.h"
#include "game/view/day_night.h"
#include "platform/types.h"

namespace {

// The oldest version whose replays are known to play back correctly.
const NumVersion kFaithfulReplayVersion = VersionValue(1, 2, 1, kFinalStage);

void WarnOfOldVersion() {
    if (CompareVersion(replayINFO.version, kFaithfulReplayVersion) >= 0) return;
    Str255 versionText;
    GetVersionString(replayINFO.version, versionText, 1);
    char detail[256];
    PToCStr(versionText, detail);
    AlertDialog("This replay was recorded with an older version of RU3, and may not play back correctly.", detail,
                "OK");
}

// The sky's drift runs on from game to game and shows in the picture; a
// recording and its playback both start it from the sky's origin, so that
// the played game looks as the recorded one did.
void RestartSkyDrift() {
    SkyMap& sky = mainLEVEL.skyMap;
    sky.driftSumH = sky.driftSumV = 0;
    sky.driftPosH = sky.driftPosV = 0;
}

// Reads the replay's head and seed and starts the recorder playing; false
// (its alert shown) for a replay that cannot be played. The hero is only
// replaced by the recorded one when the whole head reads.
bool StartPlayback() {
    if (!LoadReplayInfo()) return false;
    WarnOfOldVersion();
    const HeroFile playersHero = heroFILE;
    if (!LoadReplayHero()) {
        heroFILE = playersHero;
        return false;
    }
    ResetClockCounters();
    RestartSkyDrift();
    // A rock thrown in the Halloween week splats where it would bounce, and
    // the holidays deck out the rooms: the game plays in the recording's.
    halloweenMODE = replayINFO.halloween;
    christmasMODE = replayINFO.christmas;
    mainREPLAY.Play();
    if (mainREPLAY.GetState() == kReplayPlaying) return true;
    heroFILE = playersHero;
    return false;
}

}  // namespace

void FinishReplay() {
    mainREPLAY.Stop();
    mainREPLAY.Reset();
    if (mainREPLAY.file) std::fclose(mainREPLAY.file);
    mainREPLAY.file = nullptr;
}

void RecordReplay() {
    SaveReplayInfo();
    HideInterface_VT();
    FadeOut_VT(1);
    SaveReplayHero();
    ResetClockCounters();
    RestartSkyDrift();
    mainREPLAY.Record();
    OpenScreen(&gameSCREEN);
    if (mainREPLAY.GetState() == kReplayRecording) APPL.SaveReplay();
    FinishReplay();
}

void PlayReplay() {
    const Time clock = gameTIME;
    KeptHolidays holidays;
    if (!StartPlayback()) {
        FinishReplay();
        return;
    }
    HideInterface_VT();
    FadeOut_VT(1);
    // The program's holidays and clock are back before the screen below
    // opens again (after the end screen, when the recording reaches the
    // ending): the main screen decks out its castle and lights its sky as it
    // opens, from the program's flags and today's date.
    OpenScreenThen(&gameSCREEN, [&] {
        holidays.PutBack();
        gameTIME = clock;
        CalcSkyColors();
        UpdateSkyColors(1);
    });
    FinishReplay();
}
