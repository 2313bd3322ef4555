// The ending with Halvek: the fourteen lines of the dialogue and what comes
// with each, the knight's remarks on the lower skills, the moving up of the
// shown lines, the script's time thresholds, and the darkening of a walker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/hero/ending_lines.h"
#include "game/hero/ending_script.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/screens/story_text.h"

namespace {

// Steps the ending by hand and reads the result out of shared globals: a test sets the dialogue's
// number, pause and stages, calls NextStoryText, EndGameProcess or DarkenHero, and checks what
// moved. The number of the next line, the two walkers' stages and their action timers drive each
// other, so the long dialogue test runs as one sequence, while the table tests call SetUp again
// for each case to start from zero. SetUp leaves the knight defeated, because with bknightDEFEAT
// at 0 NextStoryText gives his remarks instead of the dialogue. TearDown clears the same globals,
// and the skill that one test changes, for the tests that follow.
class EndingTest : public testing::Test {
protected:
    void SetUp() override {
        ClearStoryText();
        storyTextNUM = 0;
        bknightDEFEAT = 1;
        storyMODE = 0;
        endGameTIME = 0;
        halvekEndSTAGE = corvinEndSTAGE = 0;
        HERO.Reset();
        HALVEK.Reset();
        heroINPUT.Clear(1);
        halvekINPUT.Clear(1);
    }
    void TearDown() override {
        ClearStoryText();
        storyTEXT.Init(0);
        storyTextNUM = 0;
        bknightDEFEAT = storyMODE = 0;
        endGameTIME = 0;
        halvekEndSTAGE = corvinEndSTAGE = 0;
        heroFILE.skill = 0;
        heroINPUT.Clear(1);
        halvekINPUT.Clear(1);
    }
    // The line last placed, in full (its length byte counts what is typed).
    static std::string Placed() {
        // textLineNum counts the lines shown, so the newest one is at textLineNum - 1. Byte 0 is
        // the typed length, still 0 just after placing, so the text is read from byte 1 on and
        // storyTextSIZE gives its full length. At least one line must be shown, or the index
        // wraps.
        const Str255& line = storyTEXT[textLineNum - 1u].text;
        return std::string(reinterpret_cast<const char*>(line + 1), size_t(storyTextSIZE));
    }
    static void Walker(Hero& h, int16_t centreH, int16_t action = act::stand) {
        // Rect takes top, left, bottom, right: the walker is 40 high and 20 wide about centreH, so
        // a centre of 100 gives left 90 and right 110.
        h.base.rect = Rect{200, int16_t(centreH - 10), 240, int16_t(centreH + 10)};
        h.base.action = action;
        h.base.on = 1;
    }
};

TEST_F(EndingTest, TheDialogueTypesItsFourteenLinesExactlyWithTheirPausesAndCues) {
    struct Line {
        const char* text;
        int16_t pause;
    };
    // The pause is what the line leaves in storyTextPAUSE: 0 lets the next line come, a positive
    // number is counted down first, and -1 holds the text until something else sets it.
    const Line lines[] = {
        {R"(Old Man:  "At last, I'm free!")", 0},
        {R"(Corvin:  "Wha...  Who are you!?")", 0},
        {R"(Old Man:  "No time to explain!  Hurry!  Follow me!")", -1},
        {R"(Corvin:  "Wait!  Tell me who you are!")", 22},
        {R"(Old Man:  "...I'm Prince Halvek.")", 30},
        {R"("At least I was many years ago.  When I defeated the Black Knight, I fell under)", 0},
        {R"(the spell of his magic armor.  I've been trapped in that cursed stuff ever since.")", 0},
        {R"(Halvek:  "My eternal gratitude to you for rescuing me, sir.  What is your name?")", -1},
        {R"(Corvin:  "You...  You're really Prince Halvek?  I'm your nephew!")", 15},
        {R"(Halvek:  "Corvin, my boy!  You were just a young lad when I left.  I...  CORVIN, RUN!")", -1},
        {R"(Halvek:  "Look!  We can escape on the Black Knight's ship!")", 0},
        {R"(Corvin:  "What about the village?  Shouldn't we return and let everyone know what has happened?")", 15},
        {R"(Halvek:  "All in good time, nephew.  Our first priority is to get away from that armor.")", 0},
        {R"("Besides... There is someplace I've always wanted to see._ Let's get out of here.")", -1},
    };
    // Stages of 3 and timers of 50 differ from what the tenth line must leave (4 and 0), so the
    // checks there can't pass on values that were simply left alone.
    halvekEndSTAGE = corvinEndSTAGE = 3;
    hero::ActionTimer(HALVEK) = hero::ActionTimer(HERO) = 50;
    Walker(HERO, 100);
    Walker(HALVEK, 300);
    // Halvek stands at 300, right of the hero at 100, and faces away from him; the fifth line must
    // turn him to -1, toward the hero.
    HALVEK.facing = 1;
    for (int n = 0; n < 14; n++) {
        SCOPED_TRACE(n);
        // The line before may have left a pause. After the third line it is -1, and without this
        // the dialogue would stay there.
        storyTextPAUSE = 0;
        // The last line is met with Halvek at stage 5 and his timer running; after the loop the
        // stage must be 7 and the timer 0, so this line has a cue of its own.
        if (n == 13) halvekEndSTAGE = 5, hero::ActionTimer(HALVEK) = 40;
        NextStoryText();
        EXPECT_EQ(storyTextNUM, n + 1);
        EXPECT_EQ(Placed(), lines[n].text);
        EXPECT_EQ(storyTEXT[textLineNum - 1u].text[0], 0) << "typed out from the start";
        // From the second line on, two lines are shown: the new one, and the one before it moved
        // up.
        EXPECT_EQ(textLineNum, n == 0 ? 1 : 2);
        EXPECT_EQ(storyTextPAUSE, lines[n].pause);
        if (n == 4) {
            EXPECT_EQ(HALVEK.facing, -1) << "he turns to the hero before his name";
        }
        if (n == 9) {
            EXPECT_EQ(halvekEndSTAGE, 4);
            EXPECT_EQ(corvinEndSTAGE, 4);
            EXPECT_EQ(hero::ActionTimer(HALVEK), 0);
            EXPECT_EQ(hero::ActionTimer(HERO), 0);
        }
    }
    EXPECT_EQ(halvekEndSTAGE, 7);
    EXPECT_EQ(hero::ActionTimer(HALVEK), 0);

    // Past the last line the shown lines still move up, and nothing comes.
    storyTextPAUSE = 0;
    // A fifteenth call: the number stays at 14, the older line goes, the last moves up, and the
    // count falls from 2 to 1 with the second slot left empty.
    NextStoryText();
    EXPECT_EQ(storyTextNUM, 14);
    EXPECT_EQ(textLineNum, 1);
    EXPECT_EQ(storyTEXT[1u].text[0], 0);
}

TEST_F(EndingTest, ThePauseAndTheTypingDelayHoldTheNextLine) {
    struct Case {
        int16_t pause, delay, pauseAfter;
    };
    // A positive pause loses one a call, even while the typing delay also holds the text (2
    // becomes 1 with a delay of 3). The pause of -1 is not counted, and no case places a line.
    for (const Case& c : {Case{5, 0, 4}, Case{-1, 0, -1}, Case{0, 3, 0}, Case{2, 3, 1}}) {
        SetUp();
        storyTextPAUSE = c.pause;
        storyTextDELAY = c.delay;
        NextStoryText();
        EXPECT_EQ(storyTextNUM, 0);
        EXPECT_EQ(textLineNum, 0);
        EXPECT_EQ(storyTextPAUSE, c.pauseAfter);
    }
}

TEST_F(EndingTest, WithoutTheDefeatTheKnightsRemarkForTheSkillHoldsTheText) {
    // Indexed by storyTextNUM first, then by the skill from 0 to 3. The empty string is a real
    // entry: at number 1 the highest skill gets a line without words.
    const char* const remarks[2][4] = {
        {R"(Black Knight:  "How did you get here so quickly?  You better not be cheating!")",
         R"(Black Knight:  "Ah, there you are.  I hope my guards didn't give you too much trouble.")",
         R"(Black Knight:  "It's about time you showed up.  Do you know how bored I get up here by myself?")",
         R"(Black Knight:  "What took you so long?  I was about to come see if you needed any help.")"},
        {R"(Black Knight:  "Don't make me laugh! Did you really expect to see an ending on Novice?")",
         R"(Black Knight:  "Hah!  You'll have to try harder than that if you want to see a real ending!")",
         R"(Black Knight:  "Not bad, but you still don't deserve an ending.  Come back when you're worthy!")", ""},
    };
    for (uint8_t num = 0; num < 2; num++) {
        for (int8_t skill = 0; skill < 4; skill++) {
            SCOPED_TRACE(std::to_string(num) + " " + std::to_string(skill));
            SetUp();
            bknightDEFEAT = 0;
            heroFILE.skill = skill;
            storyTextNUM = num;
            NextStoryText();
            EXPECT_EQ(Placed(), remarks[num][skill]);
            EXPECT_EQ(storyTextPAUSE, -1);
            EXPECT_EQ(textLineNum, 1) << "an empty line counts too";
            EXPECT_EQ(storyTextNUM, num) << "the knight's animation sets the number";
        }
    }
    // There are remarks for numbers 0 and 1 only; at 2 nothing is placed and no pause is set.
    SetUp();
    bknightDEFEAT = 0;
    storyTextNUM = 2;
    NextStoryText();
    EXPECT_EQ(textLineNum, 0);
    EXPECT_EQ(storyTextPAUSE, 0);
}

TEST_F(EndingTest, TheWalksAndTheRopeAndTheStareBeginAtTheirSteps) {
    // Stage 9 keeps a walker out of the case, so that only the other one can act. time goes to
    // endGameTIME and timer to both action timers.
    struct Case {
        const char* name;
        uint8_t halvekStage, heroStage;
        int16_t time, timer;
        bool acted;
    };
    // The pairs stand on either side of each threshold. The clock is compared as set, since it
    // does not count outside story mode, but the action timer counts up within the step: 104
    // becomes 105 and starts the run, 103 becomes 104 and does not.
    const Case cases[] = {
        {"Halvek walks left at 119", 0, 9, 119, 0, false},
        {"Halvek walks left at 120", 0, 9, 120, 0, true},
        {"the hero walks left at 134", 9, 0, 134, 0, false},
        {"the hero walks left at 135", 9, 0, 135, 0, true},
        {"Halvek runs for the rope after 104", 4, 9, 0, 103, false},
        {"Halvek runs for the rope after 105", 4, 9, 0, 104, true},
        {"the hero stares up after 89", 9, 4, 0, 88, false},
        {"the hero stares up after 90", 9, 4, 0, 89, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Walker(HALVEK, 400);
        Walker(HERO, 500);
        halvekEndSTAGE = c.halvekStage;
        corvinEndSTAGE = c.heroStage;
        endGameTIME = c.time;
        hero::ActionTimer(HALVEK) = hero::ActionTimer(HERO) = c.timer;
        // A pause of -1 holds the dialogue, so no line's cue can change the stages under test.
        storyTextPAUSE = -1;
        EndGameProcess();
        if (c.halvekStage != 9) {
            EXPECT_EQ(halvekINPUT.left, c.acted);
        }
        if (c.heroStage == 0) {
            EXPECT_EQ(heroINPUT.left, c.acted);
        }
        // At stage 4 the hero's start shows in his action, not in his input, so leaving the stand
        // is what is checked.
        if (c.heroStage == 4) {
            EXPECT_EQ(HERO.base.action != act::stand, c.acted) << "he turns to look up";
        }
    }
}

TEST_F(EndingTest, TheClockCountsOnlyInStoryModeAfterTheDefeat) {
    struct Case {
        uint8_t story, defeated;
        int16_t after;
    };
    // The clock needs both flags: it goes from 0 to 1 with both set, and stays at 0 when either is
    // missing.
    for (const Case& c : {Case{1, 1, 1}, Case{0, 1, 0}, Case{1, 0, 0}}) {
        SetUp();
        storyTextPAUSE = -1;
        halvekEndSTAGE = corvinEndSTAGE = 9;
        storyMODE = c.story;
        bknightDEFEAT = c.defeated;
        EndGameProcess();
        EXPECT_EQ(endGameTIME, c.after);
    }
}

TEST_F(EndingTest, DarkenHeroTakesOneLevelAStepAndIsBlackAfter32) {
    Hero& h = HALVEK;
    h.color.Reset();
    // Green starts apart from red to show that it is overwritten, not lowered: 20 must become 31,
    // not 19.
    h.color.green = 20;
    DarkenHero(h);
    EXPECT_EQ(h.color.red, 31);
    EXPECT_EQ(h.color.green, 31) << "all three take the red level";
    EXPECT_EQ(h.color.blue, 31);
    // With the first call this makes 32 steps, taking red from 32 down to 0.
    for (int i = 1; i < 32; i++) DarkenHero(h);
    EXPECT_EQ(h.color.red, 0);
    EXPECT_EQ(h.color.blue, 0);
    // With red at 0 the call must leave green at 9. Copying the red level would make it 0.
    h.color.green = 9;
    DarkenHero(h);
    EXPECT_EQ(h.color.green, 9) << "at 0 nothing changes";
    EXPECT_EQ(h.color.alpha, 32);
}

}  // namespace
