// The day-night clock: gameTIME runs 4 game seconds a game step (a day in 24
// real minutes). It chooses which two of the level sky's four time-of-day
// pictures (0 day, 1 sunset, 2 night, 3 sunrise) are cross-faded into the
// composed sky scenePMAP and how far, moves the sun and the moon along their
// arcs, fades 50 stars in at dusk and out at dawn, and plays the night and
// dawn animal sounds of outdoor rooms.
//
// Angles of the arcs are in 1/3000 of a turn, 0 pointing right and growing
// clockwise on the screen (750 a quarter).
//
// Field names of the sky's sprites:
//   stars (STAR): active -> base.on; rectangle (screen) -> base.rect;
//     picture index (into starPICT): sky::PictureIndex; fade (tint alpha,
//     0-32) -> color.a; fade direction (1 brighten, -1 dim) -> dirV; fade
//     delay -> timer; the frame index and sign drawn when shown ->
//     base.step, facing.
//   sun and moon (SUNMOON[0], [1]): position (16.16 screen coordinates) ->
//     posH, posV; previous position: sky::PreviousH, sky::PreviousV;
//     rectangle (screen) -> base.rect.
#pragma once

#include <cstdint>

#include "game/core/game_time.h"
#include "platform/types.h"

// The clock's bookkeeping. The step count grows by 4 each game step and the
// clock advances when it is more than timeSPEED beyond the last advance. A
// replay sets both counts to 0 when it starts recording or playing, so that
// playback advances the clock on the same steps as the recording.
struct TimeInfo {
    uint8_t running = 0;      // set once by InitDayNight
    uint8_t starsShown = 0;   // the stars are fading in or shown
    int32_t lastAdvance = 0;  // the step count at the clock's last advance
    int32_t stepCount = 0;
};

extern TimeInfo timeINFO;
extern int16_t timeSPEED;

// The span of the day the sky is in: the two pictures, the span's start and
// end hours and length (only hours are set), and the progress through it,
// 0-255.
extern int8_t prevSkyNum, nextSkyNum;
extern Time prevSkyTIME, nextSkyTIME, spanSkyTIME;
extern uint8_t skyFade;
extern Rect skyPICT, skyRECT;  // the sky pictures' source, scenePMAP's destination
extern Time starShowTIME, starHideTIME;

// The replay's start: both counts to 0.
void ResetClockCounters();

// Once, when the main screen starts: the sky pictures and strip, the clock
// at 00:00:00, the sky of that hour and the fixed star field.
void InitDayNight();
// One game step: the clock's advance with the sky's cheap refresh, then
// MoveSunMoon.
void DayNightProcess();
// The span of the current hour.
void CalcSkyColors();
// skyFade from the clock, and scenePMAP refreshed: full 1 blends the whole
// sky and its alpha and sets the stars for the hour; full 0 blends only the
// levels skyFade rose by since the last call (at most 8), one eighth of the
// pixels each.
void UpdateSkyColors(uint8_t full);

// Every star shown at full brightness, or hidden, with its fade delay
// cleared: a full sky update (a level's entry, a replay's start) leaves the
// stars in one state whatever came before, so their fades run on the same
// steps in a replay as in its recording.
void ShowStars();
void HideStars();
// Stars shown outside 05:00 to 18:10, hidden inside.
void ShowHideStars();

// The arcs' timing and the fixed star field, drawn from seed 5 with the
// game's seed kept.
void InitSunMoon();
// Spawns the sun (0) or the moon (1) where the clock puts it.
void ResetSunMoon(int8_t which);
// The sun's and the moon's rising, motion and setting, the stars' dusk and
// dawn, then PlayAmbientSounds.
void MoveSunMoon();
// One step of the stars' fades: a fade step every 9 calls.
void AnimateStars();
// Crickets and the owl at night, the rooster at dawn, in outdoor rooms;
// drawn for whatever the focus, heard only while the application is in front.
void PlayAmbientSounds();

// The position of body 0 (sun) or 1 (moon) at the current time, 16.16
// screen coordinates, and the arc angle it comes from.
struct SkyBodyPlace {
    int32_t angle;
    int32_t h, v;
};
SkyBodyPlace SunMoonPlace(int8_t which);

// The clock as "h:mm" (12-hour, no AM or PM) into a length-prefixed string
// of at least 6 bytes; nothing for nil.
void GetRealTime(unsigned char* text);
