// Story mode's typing of a line with its pauses, the letterbox's fade
// timing, and the hooks of the ending script's lines.
#include "game/screens/story_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/hero/hero_animation.h"
#include "game/hero/ending_script.h"

namespace {

class StoryTextTest : public testing::Test {
protected:
    void SetUp() override {
        storyTEXT.Init(2);
        storyMODE = 1;
        letterboxOn = 0;
        letterboxAlpha = 0;
        letterboxDir = 0;
        storyTextDELAY = 0;
        storyTextNUM = 0;
        textLineNum = 0;
    }
    void TearDown() override {
        storyMODE = 0;
        letterboxOn = 0;
        textLineNum = 0;
        storyTEXT.Init(0);
    }
    // The line as the ending script writes it: full text, nothing shown.
    static void WriteLine(const char* text) {
        CToPStr(text, storyTEXT[0].text);
        storyTextSIZE = int16_t(std::strlen(text));
        storyTEXT[0].text[0] = 0;
        textLineNum = 1;
    }
    // Types the whole line; for each character shown, the steps waited
    // after it (beyond the one step every character takes).
    static std::vector<int> PausesWhileTyping() {
        std::vector<int> pauses;
        while (storyTEXT[0].text[0] < storyTextSIZE) {
            const uint8_t shown = storyTEXT[0].text[0];
            AnimateStoryText();
            if (storyTEXT[0].text[0] == shown) {
                pauses.back()++;
            } else {
                pauses.push_back(0);
            }
        }
        return pauses;
    }
};

// The pause after each character (an entry per character, 0 for none).
std::vector<int> PausesAt(size_t length, std::vector<std::pair<size_t, int>> at) {
    std::vector<int> pauses(length, 0);
    for (auto [index, steps] : at) pauses[index] = steps;
    return pauses;
}

TEST_F(StoryTextTest, SentenceEndsAndSpeakersQuotesPauseByTheRules) {
    struct Case {
        const char* line;
        std::vector<std::pair<size_t, int>> pauses;  // index of the character, steps
    };
    // Pauses are counted while the next character waits, so the last
    // character's pause is not seen; every case ends with a plain letter.
    const Case cases[] = {
        {"Old Man:  \"Hi", {}},                      // the 11th character opens the speech
        {"Black Knight:  \"Ha", {{15, 6}}},          // the 16th pauses 7 steps
        {"Wait...now", {{4, 6}, {5, 6}, {6, 6}}},    // every dot
        {"What!?No", {{5, 6}}},                      // at the last mark only
        {"Go!!Now", {{3, 6}}},
        {"Old Man:  \"Go.\" Run", {{14, 6}}},        // at the closing quote, not the dot
        {"see._ Let", {{3, 6}, {4, 14}}},           // "_" a second's pause
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WriteLine(c.line);
        EXPECT_EQ(PausesWhileTyping(), PausesAt(std::strlen(c.line), c.pauses));
    }
    WriteLine("see._ Let");
    PausesWhileTyping();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(storyTEXT[0].text + 1), storyTEXT[0].text[0]), "see.  Let")
        << "the pause mark shows as a blank";
}

TEST_F(StoryTextTest, TheLastCharacterOfLinesEightAndNineMovesTheEndingOn) {
    struct Case {
        uint8_t lineNumber;
        int corvinSteps, halvekSteps;
    };
    for (const Case& c : {Case{8, 1, 0}, Case{9, 0, 1}, Case{7, 0, 0}}) {
        SCOPED_TRACE(int(c.lineNumber));
        const uint8_t corvin = corvinEndSTAGE, halvek = halvekEndSTAGE;
        storyTextNUM = c.lineNumber;
        storyTextPAUSE = -1;
        WriteLine("Ah");
        PausesWhileTyping();
        EXPECT_EQ(corvinEndSTAGE - corvin, c.corvinSteps);
        EXPECT_EQ(halvekEndSTAGE - halvek, c.halvekSteps);
        if (c.corvinSteps) {
            EXPECT_EQ(storyTextPAUSE, 0);
        }
    }
    corvinEndSTAGE = halvekEndSTAGE = 0;
}

TEST_F(StoryTextTest, TheBandsFadeInInSixteenStepsAndOutInSeventeen) {
    storyMODE = 0;
    StoryMode(1);
    EXPECT_EQ(letterboxAlpha, 1);
    EXPECT_TRUE(StoryTextBusy());
    int steps = 0;
    while (letterboxAlpha < 32) AnimateStoryText(), steps++;
    EXPECT_EQ(steps, 16);
    StoryMode(1);
    EXPECT_EQ(letterboxAlpha, 32) << "a second start leaves the bands where they are";

    StoryMode(0);
    EXPECT_EQ(storyMODE, 0);
    steps = 0;
    while (letterboxOn) AnimateStoryText(), steps++;
    EXPECT_EQ(steps, 17);
    EXPECT_FALSE(StoryTextBusy());

    // Turned around halfway out: back in from where the bands were.
    StoryMode(1);
    for (int i = 0; i < 5; i++) AnimateStoryText();
    StoryMode(0);
    for (int i = 0; i < 3; i++) AnimateStoryText();
    const int8_t halfway = letterboxAlpha;
    StoryMode(1);
    EXPECT_EQ(letterboxAlpha, halfway);
    AnimateStoryText();
    EXPECT_EQ(letterboxAlpha, halfway + 2);
}

}  // namespace
