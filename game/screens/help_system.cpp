#include "game/screens/help_system.h"

#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"

// The main screen's opening ends any training before a game runs; the
// program starts in that state, so that a game opened without the main
// screen (a test run, the tests' own games) finds every control on.
HelpSystem helpSYST = [] {
    HelpSystem off{};
    off.EnableAll();
    return off;
}();

namespace {
// The lessons that ask for three moves move on once all three are done.
constexpr uint8_t kMovesOfALesson = 3;
}  // namespace

void LessonSignal() {
    PlayLevelSound_RU3(&orbSND[1], NextChanRU3(), &trainMARK.base.rect, 255, 72);
    trainMARK.color.alpha = int8_t(trainMARK.color.alpha - 1);
}

void CompleteLesson(uint8_t stage, float seconds) {
    if (!helpSYST.active || helpSYST.stage != stage) return;
    LessonSignal();
    helpSYST.NextStage(GameSecs(seconds));
}

void CountLessonMove(uint8_t stage, uint8_t& done) {
    if (!helpSYST.active || helpSYST.stage != stage || done) return;
    LessonSignal();
    done = 1;
    if (++helpSYST.subStep == kMovesOfALesson) helpSYST.NextStage(GameSecs(1));
}

void HelpSystem::StartTraining() {
    active = 1;
    stage = 0;
    subStep = 0;
    stageDelay = 0;
    // An arrow a training before this one left on would stand in the first
    // lessons' way: the running lesson sends it back to where it showed.
    trainMARK.base.on = 0;
    DisableAll();
}

void HelpSystem::NextStage(int16_t delay) {
    stageDelay = delay;
    stage = uint8_t(stage + 1);
    subStep = 0;
    textShown = 0;
    helpRead = 0;
}

void HelpSystem::EndTraining() {
    active = 0;
    stage = 0;
    subStep = 0;
    stageDelay = -1;
    trainMARK.base.on = 0;
    EnableAll();
}
