/*
 * Runs the training lessons in order, as a countdown that fires again and again. TrainingProcess
 * counts stageDelay down and, at zero, hands the current stage to RunLesson, which fills helpTEXT,
 * switches controls, sets the delay anew, places the marker and opens the note. The stage does not
 * advance there except after the welcome, so a lesson left undone runs again as its own reminder,
 * and its steps must bear repeating. Progress comes from elsewhere: the training marker being
 * reached, or CheckTraining_Rocks in the rock lesson, both working on the shared helpSYST.
 */
#include "game/screens/training_script.h"

#include <array>
#include <string>

#include "engine/core/call_trace.h"
#include "engine/files/file_texts.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_box.h"
#include "game/screens/help_system.h"
#include "game/screens/marker_roles.h"
#include "game/screens/status_bar.h"
#include "game/screens/training_marker.h"

// Holds the latest instruction with its key names filled in; BuildInstruction overwrites it and
// OpenNote shows it.
Str255 helpTEXT;

namespace {

using Control = uint8_t TrainingControls::*;
using TC = TrainingControls;
// Zero could not mean "no marker", because SetTrainingMarker reads piece 0 as a plain level point.
constexpr int32_t kNoMarker = -1;

// One lesson: its instruction ({n} stands for the name of the hero's key n:
// 0 left, 1 right, 2 up, 3 down, 4 action, 5 duck, 6 jump, 7 teleport, 8
// weapon), the controls it switches on and off, the seconds before its
// note comes back, and where the marker goes (a cell of the level and an
// offset from the cell's top centre).
struct Lesson {
    // Key names are filled in when the note is built, so a reminder shows the keys as they are at
    // that moment.
    const char* text;
    // Pointers to members of TrainingControls, at most seven a list. Slots left out are null, and
    // RunLesson skips them.
    std::array<Control, 7> on, off;
    float reminderSecs;
    // The offset counts right and down from the cell's top centre: 189 with 16 and -16 puts the
    // marker 16 right of the centre and 16 above the top.
    int32_t markerPiece;
    int16_t dx, dy;
};

// The index is the stage number, and the training marker's code tests the same numbers: stage 4
// there is the stairs lesson here. Inserting or moving a lesson means changing those tests and the
// stage constants below. Controls a lesson does not list keep the state earlier lessons left them
// in.
const Lesson kLessons[] = {
    {"Welcome to the Vantrel training area!\r\rHere you will learn your basic moves, how to aim and throw rocks, and "
     "how to do battle with various weapons.",
     {}, {}, 0, kNoMarker, 0, 0},
    {"Let's start with running.  Practice running back and forth by using the {0} and {1} keys.  This gold arrow "
     "marker will show you where to go:",
     {&TC::canRun}, {}, 20, 185, 0, 0},
    {"That's fine.  Now let's go inside your house.  Stand next to the door's handle and press the {4} key to open it.",
     {&TC::canAct}, {}, 20, 190, 0, -16},
    {"Good!  You will encounter a lot of doors that need to be opened first before you can enter them.  Now position "
     "yourself in front of the door and press the {2} key to go inside.",
     {&TC::canEnter, &TC::canGoUp}, {&TC::canPickUp}, 20, 189, 16, -16},
    {"OK, see the stairs leading down to the basement?  Move over to the head of the stairs and practice using the "
     "{3} key to descend and the {2} key to ascend.",
     {&TC::canUseStairs}, {&TC::canEnter}, 20, 192, 0, 0},
    {"Great!  Here's another useful move:  Press and hold the {5} key to duck to the floor.  This is useful for "
     "avoiding certain dangers, or (as you'll see in a moment) crawling into hard to reach places.",
     {&TC::canDuck}, {&TC::canRun, &TC::canUseStairs, &TC::canGoUp}, 20, kNoMarker, 0, 0},
    {"Easy, huh?  Now that you know how to duck, you can crawl by using the {0} and {1} keys while in this crouched "
     "position.  Go ahead and try crawling under the table.",
     {&TC::canCrawl}, {}, 20, 253, 0, 0},
    {"Well done!  Next we'll try picking up items.  There is a bag of rocks in the other corner of the room.  Move "
     "over and stand next to it, then press the {4} key to pick it up.",
     {&TC::canPickUp, &TC::canRun}, {}, 20, 246, 0, -16},
    {"Good.  These rocks will come in handy for target practice.  Let's go back outside now. Go back up to the door, "
     "and press the {2} key to leave.",
     {&TC::canEnter, &TC::canUseStairs, &TC::canGoUp}, {}, 20, 189, 16, -16},
    {"Now let's learn how to jump.  A basic jump is done by pressing the {6} key.  For long distances, you can jump "
     "while running.  Lastly, you can jump downward while holding the {3} key.  Try each of these three techniques "
     "now.",
     {&TC::canJump}, {&TC::canEnter, &TC::canAct, &TC::canUseStairs, &TC::canClimb}, 30, kNoMarker, 0, 0},
    {"You've got it!  Now head down the stairs to the river and let's hitch a ride on one of those logs.",
     {&TC::canUseStairs}, {}, 20, 240, 8, -16},
    {"All you really need to do here is jump onto one log and ride it across.  When you reach the other side, jump "
     "off and pick up that bottle of elixir using the {4} key. ",
     {&TC::canPickUp}, {}, 30, 258, 16, -48},
    {"These elixir bottles will protect you from one bat or rat bite, so pick them up often!  Now you're going to "
     "have to jump from log to log in order to get back to the other side.",
     {}, {}, 30, 240, 8, -16},
    {"You made it!  The last stage of jump training is learning how to use the swinging ropes.  Go up to the base of "
     "the ladder and press the {2} key to climb up to the tree platform.",
     {&TC::canClimb}, {}, 20, 82, 0, 0},
    {"Stand near the edge of the platform and press the {6} key to grab the rope.  Right as the two ropes swing "
     "together, jump again to grab the next one.",
     {}, {&TC::canClimb}, 20, 96, 0, 0},
    {"Good job.  Now turn around and go back to the other side.  Watch the ropes carefully!  The timing is different "
     "because the rope on this side reaches the center a little later.",
     {}, {}, 20, 82, 0, 0},
    {"Well, that's all for this area.  Press the {3} key to go down the ladder.  When you reach the bottom, run left "
     "off the side of the screen.  You'll enter a new area where you'll learn how to aim and throw rocks!",
     {&TC::canClimb, &TC::canExitSide}, {}, 20, 182, -42, -64},
    {"Let's take down those vultures!  Aim your throwing arm by moving the mouse up and down.  When you think you "
     "are lined up, click the mouse button to throw a rock.",
     {&TC::canThrow, &TC::canAim, &TC::canCrawl},
     {&TC::canRun, &TC::canJump, &TC::canDuck, &TC::canExitSide, &TC::canUseStairs, &TC::canBomb}, 10, 75, 0, -24},
    {"Nice shooting!  You'll need to do a running jump to make it across this gap.  When you get to the other side, "
     "run over to the shovel leaning against that big tree and press the {4} key to pick it up.",
     {&TC::canThrow, &TC::canAim, &TC::canRun, &TC::canJump, &TC::canDuck, &TC::canPickUp}, {}, 30, 187, 0, -32},
    {"Let's try some basic moves with this shovel.  Click the mouse button to swing.  Block an opponent's swing by "
     "pressing the {4} key, or simply duck it by pressing the {5} key.  Try all three moves now.",
     {&TC::canPickUp, &TC::canAim, &TC::canAct, &TC::canDuck}, {&TC::canDrop}, 30, kNoMarker, 0, 0},
    {"Perfect.  Before we take on the henchman, we have to get through that wall.  First, put away your weapon by "
     "pressing the {8} key.  Then go down the stairs and pickup that bomb.",
     {&TC::canRun, &TC::canJump, &TC::canUseStairs, &TC::canPickUp, &TC::canDrawWeapon}, {}, 20, 227, 16, -16},
    {"Now go back up to the wall.  Kneel down in front of it by holding the {5} key, and click the mouse button to "
     "place a bomb.  \rRun away quickly before it blows up!",
     {&TC::canBomb}, {&TC::canDrawWeapon, &TC::canPickUp}, 20, 186, 0, -32},
    {"Time to fight!  Press the {8} key to get out your weapon.  As you move in closer, be ready to duck or block "
     "your opponent's attacks.  When the time is right, click the mouse button to swing at him.",
     {&TC::canDrawWeapon, &TC::canAim, &TC::canPickUp}, {}, 60, 182, -4, -52},
    {"Excellent!  The last thing you'll learn about weapons is how to drop one you no longer want.  With your weapon "
     "out, hold the {5} key to duck, then press the {4} key to drop.",
     {&TC::canDrop}, {&TC::canRun, &TC::canCrawl, &TC::canAct}, 20, kNoMarker, 0, 0},
    {"OK, now we need a way up!  Keep an eye out for switches, chains, and hidden floor plates.  You'll need to use "
     "them to get past many areas.  Go over to the switch on the wall and press the {4} key...",
     {&TC::canRun, &TC::canJump, &TC::canCrawl, &TC::canAim, &TC::canAct, &TC::canDrawWeapon}, {&TC::canPickUp}, 20,
     180, 12, -56},
    {"Ta-da!  Now jump onto the rope, climb up to the roof, and pickup that strange looking bottle...",
     {&TC::canPickUp}, {&TC::canUseStairs}, 30, 61, 0, -16},
    {"This is a magic teleport potion.  You can use them anytime to be transported to Vantrel's starting room.  Your "
     "training is now complete!  Press the {7} key to drink the potion and begin the game!",
     {&TC::canTeleport}, {}, 20, kNoMarker, 0, 0},
};
// Taken from the table, 27 now, so a lesson added at the end is played before training ends.
constexpr uint8_t kLessonCount = sizeof kLessons / sizeof kLessons[0];

// The lessons whose note waits one step on its reminder (the first running
// and door lessons), the rock lesson, which tops the rocks up, and the
// running lesson's first marker.
constexpr uint8_t kWelcome = 0, kRunning = 1, kEnteringDoor = 3, kRockLesson = 17;
// A floor, not a refill: 7 rocks become 10, while 12 stay 12.
constexpr uint8_t kRocksForTheLesson = 10;
// The welcome's time is the delay passed on to the running lesson. The other replaces the rock
// lesson's 10 second reminder while the hero is making progress.
constexpr float kWelcomeSecs = 0.5f, kHitGraceSecs = 30;
// A point in level coordinates, passed with piece 0, across first and then down.
constexpr int16_t kNoteMarkerH = 416, kNoteMarkerV = 208;

// The instruction with the hero's keys named, cut to 255 characters.
void BuildInstruction(const char* text) {
    // Copies the text and replaces each key mark with the name GetKeyString gives for its digit.
    // Other braces, such as {9}, would be copied as they stand.
    std::string built;
    for (const char* c = text; *c; c++) {
        // The tests run left to right and stop at the first failure, so a brace at the very end of
        // the text never leads to a read past the terminator.
        if (c[0] == '{' && c[1] >= '0' && c[1] <= '8' && c[2] == '}') {
            Str255 key;
            heroFILE.GetKeyString(int8_t(c[1] - '0'), key, 1);
            built += TextOf(key);
            // Together with the loop's own increment this passes the three characters of the mark.
            c += 2;
        } else {
            built += *c;
        }
    }
    // The cut is made after the names are filled in, so long key names can cost the end of an
    // instruction.
    CToPStr(built.c_str(), helpTEXT);
}

// Everything here that shows a note comes through this call, so helpTEXT must have been built
// first.
void OpenNote() { HelpBox(TextOf(helpTEXT).c_str(), "Training", 0); }

// The running lesson's note: the arrow shows at a point beside the note while
// the note opens, then goes back where it was, or, the first time, to the
// lesson's first spot.
void OpenRunningNote(const Lesson& lesson) {
    // Both values must be copied before the next call, which resets the marker, turns it on and
    // overwrites its home with the point beside the note. Restoring the saved home matters once
    // the lesson has moved to its second marker: a reminder must not send the hero back to the
    // first.
    const bool shown = trainMARK.base.on;
    const Point home = marker::Home(trainMARK);
    SetTrainingMarker(0, kNoteMarkerH, kNoteMarkerV);
    OpenNote();
    if (shown)
        SetTrainingMarker(0, home.h, home.v);
    else
        SetTrainingMarker(lesson.markerPiece, lesson.dx, lesson.dy);
}

// The stage must be below kLessonCount, which TrainingProcess checks. The order matters: the
// delay, rocks and marker are set before the note opens.
void RunLesson(uint8_t stage) {
    HelpSystem& t = helpSYST;
    const Lesson& lesson = kLessons[stage];
    if (stage == kRunning || stage == kEnteringDoor) {
        // When a reminder falls due, this pass just clears the flag. The delay is still 0, so the
        // next TrainingProcess call that gets through comes back here and shows the note.
        if (t.textShown) {
            t.textShown = 0;
            return;
        }
        t.textShown = 1;
    }
    BuildInstruction(lesson.text);
    // Switching on comes first, so a control named in both lists would end up off. Running the
    // lists again on a reminder gives the same result.
    for (const Control on : lesson.on)
        if (on) t.controls.*on = 1;
    for (const Control off : lesson.off)
        if (off) t.controls.*off = 0;
    // The welcome asks nothing of the hero, so it moves to the next stage at once, before its note
    // opens, and its reminder time of 0 goes unused.
    if (stage == kWelcome) {
        t.NextStage(GameSecs(kWelcomeSecs));
        OpenNote();
        return;
    }
    // From here the delay measures the time to the reminder. If the stage has not changed when it
    // runs out, the whole lesson runs again.
    t.stageDelay = GameSecs(lesson.reminderSecs);
    // Reminders pass here too, so a hero who has thrown most of the rocks gets enough to go on.
    if (stage == kRockLesson && heroFILE.heroInfo.rocks < kRocksForTheLesson) {
        heroFILE.heroInfo.rocks = kRocksForTheLesson;
        DisplayRocks();
    }
    // The running lesson returns early because OpenRunningNote places the marker itself, both
    // before and after its note.
    if (stage == kRunning) {
        OpenRunningNote(lesson);
        return;
    }
    // A lesson without a marker leaves the current one alone; it does not remove it.
    if (lesson.markerPiece != kNoMarker) SetTrainingMarker(lesson.markerPiece, lesson.dx, lesson.dy);
    OpenNote();
}

}  // namespace

// Meant to be called steadily, as each call that gets past the first test takes one unit off the
// delay. A delay of 3 is counted down by three calls, and the fourth runs the lesson.
void TrainingProcess() {
    TraceCall("TrainingProcess");
    HelpSystem& t = helpSYST;
    // While the hero is not alive, training is off or the game is paused, the countdown stands
    // still and later resumes where it stopped.
    if (!hero::Alive(HERO) || !t.active || gamePAUSE) return;
    if (t.stageDelay > 0) {
        t.stageDelay--;
        return;
    }
    // A negative delay holds the script: it is neither counted nor run until other code sets a new
    // one.
    if (t.stageDelay < 0) return;
    // Moving on from the last lesson gives stage 27, which has no table entry, so training ends
    // before the table is read.
    if (t.stage >= kLessonCount) {
        t.EndTraining();
        return;
    }
    RunLesson(t.stage);
}

// Each call during the rock lesson counts one success in subStep; at other stages it does nothing.
void CheckTraining_Rocks() {
    HelpSystem& t = helpSYST;
    if (!t.active || t.stage != kRockLesson) return;
    // Counting from 0, calls one to three reach 1, 2 and 3 and go on to postpone the reminder; the
    // fourth makes 4 and finishes the lesson.
    if (++t.subStep > 3) {
        LessonSignal();
        t.NextStage(GameSecs(1));
        // Returning here keeps the one second passed to NextStage from being replaced by the
        // longer delay below.
        return;
    }
    t.stageDelay = GameSecs(kHitGraceSecs);
}
