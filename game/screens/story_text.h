// Story mode: the scripted scenes' lines typed into the letterbox's bottom
// band one character a game step, pausing after the ends of sentences, and
// the bands' fade in and out. The ending script writes the lines into
// storyTEXT (the line's full length in storyTextSIZE, its length byte the
// characters shown so far) and moves the scene on.
#pragma once

#include <cstdint>

extern uint8_t letterboxOn;     // the bands are drawn
extern int8_t letterboxDir;     // +1 fading in, -1 fading out
extern int8_t letterboxAlpha;   // the bands' opacity in 32nds
extern uint8_t textLineNum;     // lines in use, 0 to 2; the last is being typed
extern int16_t storyTextSIZE;   // the full length of the line being typed
extern int16_t storyTextDELAY;  // game steps before the next character
extern uint8_t storyTextNUM;    // the ending script's next line
extern int16_t storyTextPAUSE;  // the ending script's wait, -1 until released

// on: the bands fade in (from the start when they were off) and the lines
// are typed and shown; off: the bands fade out and clear themselves.
void StoryMode(uint8_t on);
// The bands are up, from the start of story mode until they have faded out.
bool StoryTextBusy();
// One game step of the bands' fade and of the typing.
void AnimateStoryText();
