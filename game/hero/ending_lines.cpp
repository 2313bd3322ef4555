/*
 * Feeds the ending's text into the two slots of storyTEXT, one line at a time. NextStoryText waits
 * out the pause and the typing delay, makes room, and then takes a line from the dialogue table
 * or, while the knight is undefeated, from his remarks. storyTextNUM picks the entry and
 * textLineNum the slot. Some dialogue lines also carry a cue that moves the stages of the ending
 * script, so text and walking keep in step.
 */
#include "game/hero/ending_lines.h"

#include <cstring>

#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/hero/ending_script.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/screens/story_text.h"

namespace {
constexpr int16_t kHold = -1;  // the dialogue waits until the script goes on

// What a dialogue line sets off in the scene, run by PlaceDialogueLine just before or just after
// the line is placed.
enum class Cue : uint8_t { none, faceHero, bothStagesOn, halvekLeaves };

struct DialogueLine {
    const char* text;
    int16_t pauseAfter;  // steps before the next line may come; kHold waits
    Cue before, after;
};

// The order is the order of speech, as storyTextNUM indexes it directly. A cue acts on whatever
// stage is current when its line comes up, so moving a row also moves the action tied to it.
const DialogueLine kDialogue[] = {
    {R"(Old Man:  "At last, I'm free!")", 0, Cue::none, Cue::none},
    {R"(Corvin:  "Wha...  Who are you!?")", 0, Cue::none, Cue::none},
    {R"(Old Man:  "No time to explain!  Hurry!  Follow me!")", kHold, Cue::none, Cue::none},
    {R"(Corvin:  "Wait!  Tell me who you are!")", GameSecs(1.5f), Cue::none, Cue::none},
    {R"(Old Man:  "...I'm Prince Halvek.")", GameSecs(2), Cue::faceHero, Cue::none},
    {R"("At least I was many years ago.  When I defeated the Black Knight, I fell under)", 0, Cue::none, Cue::none},
    {R"(the spell of his magic armor.  I've been trapped in that cursed stuff ever since.")", 0, Cue::none,
     Cue::none},
    {R"(Halvek:  "My eternal gratitude to you for rescuing me, sir.  What is your name?")", kHold, Cue::none,
     Cue::none},
    {R"(Corvin:  "You...  You're really Prince Halvek?  I'm your nephew!")", GameSecs(1), Cue::none, Cue::none},
    {R"(Halvek:  "Corvin, my boy!  You were just a young lad when I left.  I...  CORVIN, RUN!")", kHold,
     Cue::bothStagesOn, Cue::none},
    {R"(Halvek:  "Look!  We can escape on the Black Knight's ship!")", 0, Cue::none, Cue::none},
    {R"(Corvin:  "What about the village?  Shouldn't we return and let everyone know what has happened?")",
     GameSecs(1), Cue::none, Cue::none},
    {R"(Halvek:  "All in good time, nephew.  Our first priority is to get away from that armor.")", 0, Cue::none,
     Cue::none},
    {R"("Besides... There is someplace I've always wanted to see._ Let's get out of here.")", kHold, Cue::none,
     Cue::halvekLeaves},
};
// Worked out from the table, so an added row is picked up without another change.
constexpr int32_t kDialogueLines = sizeof kDialogue / sizeof kDialogue[0];

// The knight's greeting (0) and his taunt after the fight (1) by skill; at
// Advanced the real ending takes the taunt's place.
const char* const kRemarks[2][4] = {
    {R"(Black Knight:  "How did you get here so quickly?  You better not be cheating!")",
     R"(Black Knight:  "Ah, there you are.  I hope my guards didn't give you too much trouble.")",
     R"(Black Knight:  "It's about time you showed up.  Do you know how bored I get up here by myself?")",
     R"(Black Knight:  "What took you so long?  I was about to come see if you needed any help.")"},
    {R"(Black Knight:  "Don't make me laugh! Did you really expect to see an ending on Novice?")",
     R"(Black Knight:  "Hah!  You'll have to try harder than that if you want to see a real ending!")",
     R"(Black Knight:  "Not bad, but you still don't deserve an ending.  Come back when you're worthy!")", nullptr},
};

// The timers go back to 0 with the stage change because the new stages count their waits from
// there. bothStagesOn moves on from the current stages, while halvekLeaves sets stage 7 outright.
void Run(Cue cue) {
    switch (cue) {
        case Cue::faceHero: Halvek_FaceHero(); break;
        case Cue::bothStagesOn:
            halvekEndSTAGE++;
            corvinEndSTAGE++;
            hero::ActionTimer(HALVEK) = 0;
            hero::ActionTimer(HERO) = 0;
            break;
        case Cue::halvekLeaves:
            halvekEndSTAGE = 7;
            hero::ActionTimer(HALVEK) = 0;
            break;
        case Cue::none: break;
    }
}

// A null text becomes an empty line. textLineNum must be 0 or 1 here, which NextStoryText sees to
// by moving the lines up first.
void Place(const char* text) { CToPStr(text ? text : "", storyTEXT[textLineNum].text); }

// True when a line (or the knight's hold) was placed.
bool PlaceDialogueLine() {
    // Past the last line nothing is placed and no cue runs. A pauseAfter of 0 lets the next line
    // come as soon as the typing delay is over.
    if (storyTextNUM >= kDialogueLines) return false;
    const DialogueLine& line = kDialogue[storyTextNUM];
    Run(line.before);
    Place(line.text);
    if (line.pauseAfter != 0) storyTextPAUSE = line.pauseAfter;
    Run(line.after);
    storyTextNUM++;
    return true;
}

// storyTextNUM is not advanced, so it is the hold that keeps the same remark from being placed
// again on the next call. A skill outside 0 to 3 gives an empty line.
bool PlaceRemark() {
    if (storyTextNUM > 1) return false;
    const int8_t skill = heroFILE.SkillLevel();
    Place(skill >= 0 && skill <= 3 ? kRemarks[storyTextNUM][skill] : nullptr);
    storyTextPAUSE = kHold;
    return true;
}
}  // namespace

void NextStoryText() {
    // A positive pause loses 1 a call: with 3, three calls count it down and the fourth may place
    // a line. kHold is negative, so it stays until something else sets it to 0.
    if (storyTextPAUSE != 0 || storyTextDELAY != 0) {
        if (storyTextPAUSE > 0) storyTextPAUSE--;
        return;
    }
    if (textLineNum == 2) {
        storyTEXT[0u] = storyTEXT[1u];
        storyTEXT[1u].text[0] = 0;
        textLineNum = 1;
    }
    if (!(bknightDEFEAT ? PlaceDialogueLine() : PlaceRemark())) return;
    Str255& line = storyTEXT[textLineNum].text;
    // The length has to be saved before it is zeroed. The characters stay in place behind the zero
    // length, ready to be uncovered.
    storyTextSIZE = line[0];
    line[0] = 0;  // typed out again, a character a step
    textLineNum++;
}

// storyTextNUM is kept, so clearing the screen does not start the dialogue over.
void ClearStoryText() {
    storyTEXT.Init(2);
    storyTEXT.SetName("storyTEXT");
    storyTEXT[0u].text[0] = 0;
    storyTEXT[1u].text[0] = 0;
    textLineNum = 0;
    storyTextDELAY = 0;
    storyTextPAUSE = 0;
}
