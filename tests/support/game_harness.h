// The scenario harness: the real program on the sample castle, run step by
// step with scripted input. Every setting that could change a game is
// pinned (the seed, the skill, the hero and his progress, holidays,
// "Enhanced FPS", "Skip Frames", "Show FPS", "Show Replay Info", the
// mirrored view and the time of day), the clock is virtual and the script's
// bits enter as the keyboard record that the input merge reads, so a
// scenario plays the same game on every run, whatever ran before it. A
// scenario may read the keys instead (its keys then go down and up through
// the platform's event injection, as a player's do), and joystick events of
// scripted devices always join the merge. Each
// step can be summed up by a hash of the 640 x 480 build picture and a hash
// of the logic state (support/game_state_hash.h), and the picture exported
// as PNG. The frames are composed but not shown in the window unless a test
// asks for that (support/window_picture.h). A scripted game can also be recorded into a replay file and the
// file played back, both on the screen stack as the program runs them.
//
// With "Enhanced FPS" a step spans two frames: the frame that carries the
// step and the in-between frame after it, so that the camera has made its
// two moves when the step returns, as it has without.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/app/event_pump.h"
#include "engine/app/random.h"
#include "engine/app/replay.h"
#include "engine/app/screen.h"
#include "engine/core/application.h"
#include "engine/gui/overlay_screens.h"
#include "engine/input/input_data.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/png_images.h"
#include "engine/text/strings.h"
#include "game/core/game_screen.h"
#include "game/core/game_suspension.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/core/program_events.h"
#include "game/core/replay_games.h"
#include "game/core/replay_skip.h"
#include "game/herofile/hero_file.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "game/screens/replay_info.h"
#include "game/screens/status_bar.h"
#include "game/view/day_night.h"
#include "platform/toolkit/dialog_script.h"
#include "support/build_folder.h"
#include "support/headless_game.h"
#include "support/game_state_hash.h"
#include "support/kept_game_clock.h"
#include "support/window_picture.h"

// The input bits of one scripted step.
enum StepBits : uint32_t {
    kStepLeft = 1u << 0,
    kStepRight = 1u << 1,
    kStepUp = 1u << 2,
    kStepDown = 1u << 3,
    kStepJump = 1u << 4,
    kStepShoot = 1u << 5,
    kStepAction = 1u << 6,
    kStepDuck = 1u << 7,
    kStepAimUp = 1u << 8,
    kStepAimDown = 1u << 9,
    kStepTeleport = 1u << 10,
    kStepWeapon = 1u << 11,
    kStepPause = 1u << 12,
};

// A step summed up: the logic state's hash and the build picture's.
struct StepHashes {
    uint64_t state, pixels;
    bool operator==(const StepHashes& o) const { return state == o.state && pixels == o.pixels; }
};

// The input of one scripted step.
struct ScriptedStep {
    uint32_t bits;
    int16_t aimDelta;
};

// What a scenario may choose; everything else is pinned.
struct ScenarioSettings {
    uint32_t seed = 0x5EED0001;
    int8_t skill = 1;
    uint8_t enhancedFPS = 0;
    uint8_t skipFrames = 0;
    // The lives the game starts with, in place of the hero's full count
    // that a game opens with (the safe rooms fill them up again).
    uint8_t lives = 0;
    Time time{12, 0, 0};  // the game clock at the start
    uint8_t halloween = 0;  // the Halloween flag is on, as the main screen sets it in the Halloween week
    // Run on the pinned hero before his game opens, in an opened and in a
    // recorded game: what he has won before it (armour, powers, orbs, a
    // room's secrets), which a recording's hero blocks carry to its
    // playback. The progress pinned is a fresh hero's.
    std::function<void()> progress{};
    // Run on the opened level before its first step, in a recorded and in a
    // played game alike: sets up what the level's objects do not place yet.
    std::function<void()> prepare{};
    // Played as a skipped replay plays: the game's logic alone, nothing
    // drawn, faded or heard, from room to room (the skip is held, where a
    // replay's ends at the next room entered). For tests that read only the
    // game's state over many rooms.
    bool logicOnly = false;
    // Run before every frame of a played game, given the steps it has
    // played so far: what the viewer does while the replay plays.
    std::function<void(int stepsPlayed)> viewer{};
    // A recording's question where to save it is left to the test, which
    // answers it in the window as a player does; otherwise the harness
    // answers it itself (SaveReplayGoingOn).
    bool playerAnswersSaveQuestion = false;
};

class GameHarness {
public:
    using Settings = ScenarioSettings;

    // Brings the program up (once per process), its frames composed but not
    // shown (support/window_picture.h); false without a display.
    static bool Start() {
        if (!std::getenv("DISPLAY") || !StartUpHeadless(BuildFolder().c_str())) return false;
        ComposeFramesWithoutShowing();
        return true;
    }

    // What Start set taken out again, for the suites after in a process of
    // other tests: the real clock, alerts, focus and pointer, and the frames
    // shown as the program shows them. The program stays up.
    static void Leave() {
        LeaveProgramSeams();
        ShowFramesAgain();
    }

    ~GameHarness() { Close(); }

    // The game screen opened on the level with the settings pinned.
    void OpenLevel(const char* name, const Settings& settings = Settings()) {
        Close();
        Pin(settings);
        if (settings.progress) settings.progress();
        CToPStr(name, gotoLevelNAME);
        randomSEED = settings.seed;
        gameSCREEN.Open();
        PinLives();
        SetScreenState(kScreenRunning);
        SetKeyboardScript(&script);
        if (settings.logicOnly) {
            replaySKIP.skipping = 1;
            replaySKIP.skipHold = 1;
        }
        // With "Enhanced FPS" the first frame carries no step: it is run
        // here, so that every Step starts on a frame with one.
        if (settings.prepare) settings.prepare();
        if (PREFS.enhancedFPS && !fpsInterpolate) Frame();
        open = true;
    }

    void Close() {
        if (!open) return;
        open = false;
        SetKeyboardScript(nullptr);
        gameSCREEN.Close();
        gameSCREEN.Dispose();
        replaySKIP.Reset();
    }

    // How a step ended.
    enum class StepEnd {
        kStepped,        // the game took its step and goes on
        kGameOver,       // the hero lost his last life: the game-over scene played, a key ended it
                         // as a player's does, and the game goes on lying down in "Ante Room ll"
        kGameSuspended,  // a screen is open over the game: it took no step, nor will until it closes
        kGameClosed,     // the game screen is closing: no step comes any more
    };

    // One game step with these input bits and aim delta. A step never
    // waits on a player: the game-over scene, which waits for a key, is
    // given one.
    StepEnd Step(uint32_t bits, int16_t aimDelta = 0) {
        if (!open || GetScreenState() != kScreenRunning) return StepEnd::kGameClosed;
        ScriptInput(bits, aimDelta);
        bool pressedOn = false;
        uint32_t framesShown = 0;
        WatchShownFrames([&](uint32_t) {
            if (eachFrameShown) eachFrameShown();
            if (++framesShown == kFramesOfTheLongestStep) {
                pressedOn = true;
                ScriptInput(bits | kStepAction, aimDelta);
            }
        });
        Frame();
        if (PREFS.enhancedFPS && GetScreenState() == kScreenRunning) Frame();
        WatchShownFrames(nullptr);
        ScriptInput(bits, aimDelta);
        if (GetScreenState() != kScreenRunning) return StepEnd::kGameClosed;
        if (pressedOn) return StepEnd::kGameOver;
        if (IsGameSuspended()) return StepEnd::kGameSuspended;
        return StepEnd::kStepped;
    }

    // Called on every frame a step shows: a scenario watches through it what
    // a long step, such as the game-over scene, shows between its steps.
    std::function<void()> eachFrameShown;

    // More frames than a step shows, its room's fades out and in included:
    // a step that shows these many waits on the player, which only the
    // game-over scene does.
    static constexpr uint32_t kFramesOfTheLongestStep = 100;

    // One game step whose in-between frame of "Enhanced FPS" comes a tenth
    // of a second late, as when the machine falls behind: with "Skip
    // Frames" that frame is not drawn.
    void StepLate(uint32_t bits, int16_t aimDelta = 0) {
        ScriptInput(bits, aimDelta);
        Frame();
        PlatformAdvanceVirtualClock(100'000'000);
        Frame();
    }

    // Records a game on the level into the file (created anew): frame i
    // takes the input `input` gives it, a paused frame too; after `steps`
    // game steps the recorder stops and the game closes. The hashes after
    // each step.
    std::vector<StepHashes> Record(const std::string& file, const char* level, int steps,
                                   const std::function<ScriptedStep(int step)>& input,
                                   const Settings& settings = Settings()) {
        Close();
        Pin(settings);
        if (settings.progress) settings.progress();
        CToPStr(level, replayINFO.levelName);
        randomSEED = settings.seed;
        mainREPLAY.path = file;
        // A scenario's recording bears no replay name of the player's. A
        // name left by a replay chosen earlier in the process would let the
        // save dialog at a game over or the ending save the recording under
        // that name, moving it away from the file the scenario plays.
        mainREPLAY.name[0] = 0;
        mainREPLAY.file = std::fopen(file.c_str(), "wb");
        if (!mainREPLAY.file) return {};
        programSaveReplay = APPL.hooks.SaveReplay;
        if (!settings.playerAnswersSaveQuestion) APPL.hooks.SaveReplay = SaveReplayGoingOn;
        std::vector<StepHashes> hashes = RunNoting(RecordReplay, [&](int frame, int stepsTaken) {
            if (frame == 0 && settings.prepare) settings.prepare();
            if (stepsTaken == steps) {
                mainREPLAY.Stop();
                return false;
            }
            const ScriptedStep s = input(frame);
            ScriptInput(s.bits, s.aimDelta);
            return true;
        });
        APPL.hooks.SaveReplay = programSaveReplay;
        return hashes;
    }

    // Plays the replay file as the program plays one named on its command
    // line, with no input of its own (unless the settings' `viewer` gives
    // it some): the hashes after each step, up to the game's end, which
    // comes with the last step the recording holds, or `limit` steps.
    std::vector<StepHashes> Play(const std::string& file, const Settings& settings = Settings(),
                                 int limit = kPlayLimit) {
        Close();
        Pin(settings);
        const FSRef ref{file};
        if (AE_OpenFile(&ref) != 0 || !mainREPLAY.file) return {};
        return RunNoting(PlayReplay, [this, &settings, limit](int frame, int stepsPlayed) {
            if (frame == 0 && settings.prepare) settings.prepare();
            if (settings.viewer) settings.viewer(stepsPlayed);
            ScriptInput(0, 0);
            return frame < limit;
        });
    }

    // Steps past this many end a played game: a replay that never ends
    // fails instead of hanging.
    static constexpr int kPlayLimit = 20000;

    // Runs the game `run` opens on the screen stack with the script as the
    // keyboard. Before each frame the hashes the frame before left are noted,
    // unless the frame took no game step, paused or under a help note (the
    // replay holds the steps, not the time spent between them); `step` is
    // given the frame's number and the number of steps taken so far; when it
    // answers false the game closes, and any screen that takes its place
    // after it. The pictures of a recorded and a played
    // game are hashed outside the recording caption, which only the
    // recording draws.
    std::vector<StepHashes> RunNoting(const std::function<void()>& run,
                                      const std::function<bool(int frame, int stepsTaken)>& step) {
        std::vector<StepHashes> hashes;
        bool running = true;
        int frame = 0;
        bool noteWasOpen = false;  // at the frame before's start
        SetKeyboardScript(&script);
        SetScreenFrameHook([&] {
            // A game that closes may give way to another screen (the end
            // screen after the black knight's defeat): it closes as well.
            if (!running) {
                CloseScreen();
                return;
            }
            if (frame == 0) PinLives();
            const bool underNote = gameSuspended && noteWasOpen;
            noteWasOpen = CountScreensWithIDString("Note") > 0;
            if (frame > 0 && !gamePAUSE && !underNote) hashes.push_back({StateHash(), PixelHash(kRecordingCaption)});
            running = step(frame++, int(hashes.size()));
            if (!running) CloseScreen();
        });
        run();
        SetScreenFrameHook(nullptr);
        SetKeyboardScript(nullptr);
        return hashes;
    }

    // The input the next keyboard read takes.
    void ScriptInput(uint32_t bits, int16_t aimDelta) { script = InputOf(bits, aimDelta); }

    // The game's input record for a scripted step's bits.
    static InputData InputOf(uint32_t bits, int16_t aimDelta) {
        InputData in;
        auto bit = [bits](uint32_t b) { return uint8_t((bits & b) != 0); };
        in.left = bit(kStepLeft);
        in.right = bit(kStepRight);
        in.up = bit(kStepUp);
        in.down = bit(kStepDown);
        in.jump = bit(kStepJump);
        in.shoot = bit(kStepShoot);
        in.action = bit(kStepAction);
        in.duck = bit(kStepDuck);
        in.aimUp = bit(kStepAimUp);
        in.aimDown = bit(kStepAimDown);
        in.teleport = bit(kStepTeleport);
        in.weapon = bit(kStepWeapon);
        in.pause = bit(kStepPause);
        in.aimDelta = aimDelta;
        return in;
    }

    // The open game reads the hero's keys and the mouse from here on, in
    // place of the script.
    static void ReadKeys() { SetKeyboardScript(nullptr); }

    // "Recording", the blinking bullet and the kilobytes, which a recording
    // draws over the view's top left (Monaco 9, the pen at 16, 16) and a
    // played game does not.
    static constexpr Rect kRecordingCaption = {4, 16, 22, 160};

    // zlib's CRC-32 of the build picture's 640 x 480 pixels, row by row,
    // leaving out those inside `leaveOut`. A scenario hashes every frame: the
    // library's checksum runs at its own speed however the tests are compiled.
    static uint64_t PixelHash(const Rect& leaveOut = Rect{}) {
        const PixMap& map = **buildPMAP;
        const size_t left = size_t(std::clamp<int>(leaveOut.left, 0, 640));
        const size_t right = size_t(std::clamp<int>(leaveOut.right, int(left), 640));
        uLong crc = crc32_z(0, nullptr, 0);
        for (int y = 0; y < 480; y++) {
            const Bytef* row = static_cast<const Bytef*>(map.baseAddr) + size_t(y) * PixMapStride(&map);
            if (y >= leaveOut.top && y < leaveOut.bottom) {
                crc = crc32_z(crc, row, left * 2);
                crc = crc32_z(crc, row + right * 2, (640 - right) * 2);
            } else {
                crc = crc32_z(crc, row, 640 * 2);
            }
        }
        return crc;
    }

    static uint64_t StateHash() { return GameStateHash(); }

    // A 16-bit picture's top-left 640 x 480 at 8 bits a channel, as the
    // window shows a frame; by default the build picture.
    static ShownFrame BuildFrame(PixMapHandle picture = nullptr) {
        const PixMap& map = picture ? **picture : **buildPMAP;
        ShownFrame frame{640, 480, {}};
        frame.rgb.reserve(640 * 480 * 3);
        for (int y = 0; y < 480; y++) {
            const uint8_t* row = static_cast<const uint8_t*>(map.baseAddr) + size_t(y) * PixMapStride(&map);
            for (int x = 0; x < 640; x++) {
                uint16_t p;
                std::memcpy(&p, row + x * 2, 2);
                for (int shift : {10, 5, 0}) frame.rgb.push_back(uint8_t(((p >> shift) & 31) * 255 / 31));
            }
        }
        return frame;
    }

    // The build picture as an RGBA PNG file; true when written.
    static bool ExportPNG(const std::string& path) {
        const ShownFrame frame = BuildFrame();
        std::vector<uint8_t> rgba;
        rgba.reserve(640 * 480 * 4);
        for (size_t i = 0; i < frame.rgb.size(); i += 3) {
            rgba.insert(rgba.end(), frame.rgb.begin() + long(i), frame.rgb.begin() + long(i) + 3);
            rgba.push_back(255);
        }
        return SavePNG(path.c_str(), rgba.data(), 640, 480, 0, nullptr, 0) == 1;
    }

private:
    static void Pin(const Settings& settings) {
        PREFS.Defaults();
        PREFS.enhancedFPS = settings.enhancedFPS;
        PREFS.skipFrames = settings.skipFrames;
        PREFS.showFPS = 0;
        PREFS.showReplayInfo = 0;
        halloweenMODE = settings.halloween;
        christmasMODE = 0;
        heroFILE.heroInfo = HeroInfo();
        PinProgress();
        // The hero's own settings as a fresh hero has them: his keys, no
        // video effect, and his default colours, in which he is drawn and
        // which a recording's hero block carries to its playback.
        heroFILE.NewPrefs();
        // Day 1 as a new hero's: the bar shows the day, and a replay's hero
        // comes back on day 1 at the least.
        heroFILE.day = 1;
        pinnedLives = settings.lives;
        heroFILE.skill = settings.skill;
        heroFILE.replayActive = 0;  // a played replay leaves its hero's flag set
        // The sky's drift runs on from game to game; each scenario starts
        // it from the same place.
        mainLEVEL.skyMap.driftSumH = mainLEVEL.skyMap.driftSumV = 0;
        // The day-night clock runs on from game to game too: each scenario
        // starts at its own time with the sun and moon yet to rise.
        gameTIME = settings.time;
        ResetClockCounters();
        // The view's position runs on from game to game as well: each
        // scenario starts it at the top left.
        mainLEVEL.viewH = mainLEVEL.viewV = 0;
        SUNMOON[0].base.on = SUNMOON[1].base.on = 0;
        // A stick unplugged by an earlier scenario leaves its last direction
        // held in the joystick record, and the merge would keep steering the
        // hero by it: each scenario starts with no input held.
        ClearInputs(1);
    }

    // The hero's progress as a fresh hero has it, whatever an earlier game
    // in the process won: no power, armour, stored weapon, orb or story
    // flag, nothing saved of any skill, his clock at 0:00:00, and a fresh
    // hero's full count of lives. A scenario gives its hero more in its
    // settings' `progress`.
    static void PinProgress() {
        const HeroFile fresh;
        heroFILE.heroData = fresh.heroData;
        heroFILE.fullLives = fresh.fullLives;
        std::copy(std::begin(fresh.powers), std::end(fresh.powers), heroFILE.powers);
        std::copy(std::begin(fresh.armor), std::end(fresh.armor), heroFILE.armor);
        heroFILE.weapon = fresh.weapon;
        std::copy(std::begin(fresh.orbs), std::end(fresh.orbs), heroFILE.orbs);
        heroFILE.gotSword = fresh.gotSword;
        heroFILE.gotCrossbow = fresh.gotCrossbow;
        heroFILE.witchCaveOpen = fresh.witchCaveOpen;
        heroFILE.vtShieldOpen = fresh.vtShieldOpen;
        heroFILE.graveyardOpen = fresh.graveyardOpen;
        heroFILE.bkDefeated = fresh.bkDefeated;
        heroFILE.time = fresh.time;
    }

    // The scenario's lives, given after the game has drawn its bar with the
    // lives the game started with: the bar shows them as well.
    static void PinLives() {
        heroFILE.heroInfo.lives = pinnedLives;
        DisplayLives(0);
    }

    // A frame as the screen stack runs it: the next event taken, then Main.
    static void Frame() {
        GetEvent(kEveryEventMask, &theEVENT);
        gameSCREEN.Main();
    }

    // The program asks where to save a recording when its game ends, and
    // at the ending when Halvek turns to the viewer. The harness answers as
    // a player who goes on recording: Cancel where it is offered (the
    // scenario decides how long a recording runs). Where it is not, Save
    // needs a name and the recording has none, so the dialog closes
    // unanswered, which the program takes as Cancel too.
    static uint8_t SaveReplayGoingOn() {
        PlatformScriptDialogKey(0x1B);
        const uint8_t asked = programSaveReplay ? programSaveReplay() : 0;
        PlatformClearDialogScript();
        return asked;
    }

    InputData script;
    bool open = false;
    // Its games pin the clock; the harness gone, the clock is as it found it.
    KeptGameClock keptClock;
    static inline uint8_t pinnedLives = 0;
    static inline uint8_t (*programSaveReplay)() = nullptr;
};
