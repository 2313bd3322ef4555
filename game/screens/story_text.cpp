#include "game/screens/story_text.h"

#include "engine/core/call_trace.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/hero/ending_lines.h"
#include "game/hero/ending_script.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_roles.h"

uint8_t letterboxOn;
int8_t letterboxDir;
int8_t letterboxAlpha;
uint8_t textLineNum;
int16_t storyTextSIZE;
int16_t storyTextDELAY;
uint8_t storyTextNUM;
int16_t storyTextPAUSE;

namespace {

constexpr int8_t kOpaque = 32;
// A speaker's prefix ends by the 11th character: a quote there opens the
// speech and gives no pause.
constexpr int16_t kPrefixEnd = 11;
constexpr uint8_t kCorvinHookLine = 8, kHalvekHookLine = 9;

void FadeBands() {
    letterboxAlpha = int8_t(letterboxAlpha + 2 * letterboxDir);
    if (letterboxAlpha > kOpaque) letterboxAlpha = kOpaque;
    if (letterboxAlpha < 0) letterboxOn = 0;
}

// Whether the character just shown ends a sentence: "." "!" "?" pause
// unless a closing quote or a further mark follows ("!?" pauses at its last
// mark, ".\"" at the quote), and a closing quote pauses.
bool EndsSentence(uint8_t c, int16_t shown, int16_t next) {
    const bool quoteNext = next == '"';
    switch (c) {
        case '.': return !quoteNext;
        case '!': return !quoteNext && next != '?' && next != '!';
        case '?': return !quoteNext;
        case '"': return shown > kPrefixEnd;
        default: return false;
    }
}

void RunLineHooks() {
    if (storyTextNUM == kCorvinHookLine) {
        corvinEndSTAGE++;
        storyTextPAUSE = 0;
        hero::ActionTimer(HERO) = 0;
    } else if (storyTextNUM == kHalvekHookLine) {
        halvekEndSTAGE++;
    }
}

void TypeCharacter(Str255& line) {
    const int16_t shown = int16_t(++line[0]);
    const uint8_t c = line[shown];
    const int16_t next = shown < storyTextSIZE ? line[shown + 1] : -1;
    if (EndsSentence(c, shown, next)) storyTextDELAY = GameSecs(0.5f);
    if (c == '_') {
        // "_" marks a second's pause and shows as a blank.
        line[shown] = ' ';
        storyTextDELAY = GameSecs(1);
    }
    if (shown == storyTextSIZE) RunLineHooks();
}

}  // namespace

void StoryMode(uint8_t on) {
    if (on) {
        if (!letterboxOn) letterboxAlpha = 1;
        letterboxDir = 1;
        letterboxOn = 1;
    } else {
        letterboxDir = -1;
    }
    storyMODE = on;
}

bool StoryTextBusy() { return letterboxOn != 0; }

void AnimateStoryText() {
    TraceCall("AnimateStoryText");
    FadeBands();
    if (!storyMODE) return;
    if (storyTextDELAY > 0) storyTextDELAY--;
    if (textLineNum == 0 || textLineNum > storyTEXT.Size() ||
        storyTEXT[textLineNum - 1u].text[0] >= storyTextSIZE) {
        NextStoryText();
        return;
    }
    if (storyTextDELAY == 0) TypeCharacter(storyTEXT[textLineNum - 1u].text);
}
