/*
 * Keeps the game clock and drives the sky from it. DayNightProcess advances gameTIME,
 * CalcSkyColors picks the two pictures for the hour, and UpdateSkyColors blends them into
 * scenePMAP, either in full or a few passes at a time. MoveSunMoon then places sun and moon from
 * the time alone, starts the stars' fades, which AnimateStars carries out, and plays the ambient
 * sounds. Between calls oldFade and sceneBLEND record what scenePMAP holds, so they have to change
 * together with its pixels.
 */
#include "game/view/day_night.h"

#include <cmath>
#include <cstdio>

#include "engine/app/event_dispatch.h"
#include "engine/app/random.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/frame_registry.h"
#include "game/core/game_images.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/picture_rects.h"
#include "game/core/pools.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"
#include "game/view/cross_fade.h"
#include "game/view/sky_blend_record.h"
#include "game/view/sky_roles.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/fixed_math.h"
#include "platform/toolkit/rects.h"

TimeInfo timeINFO;
// The number of counter steps that must be exceeded before the clock moves. The counter grows by 4
// a call, so 0 advances the time on each call, 4 on every second and 10 on every third.
int16_t timeSPEED;
int8_t prevSkyNum, nextSkyNum;
Time prevSkyTIME, nextSkyTIME, spanSkyTIME;
// The blend level within the current span. It stays at 255 or below, because a span's end hour
// already belongs to the next span, which begins at level 0 with the same picture.
uint8_t skyFade;
Rect skyPICT, skyRECT;
Time starShowTIME, starHideTIME;

namespace {

constexpr int kStarCount = 50;
constexpr int16_t kSunFrames = 298, kMoonFrames = 299;
// The sweep comes to 1800 of 3000 units, more than half a turn, so both bodies start and end their
// arcs below the row they circle around.
constexpr int32_t kStartAngle = 2100, kEndAngle = 900, kAngleSweep = kEndAngle - kStartAngle + 3000;
constexpr int32_t kQuarterCircle = 750, kDist = 384;
constexpr int16_t kDefaultSunRow = 440;

// The start hour and the sweep in hours of the sun's and the moon's arcs.
Time startTime[2], endTime[2], timeSweep[2];

int32_t oldFade;  // the last level the incremental refresh blended

SkyBlendRecord sceneBLEND;  // what the scene's pixels hold

struct Span {
    int8_t start, end, prev, next;
};
// Start and end are hours, the end excluded, followed by the indices of the two pictures. The rows
// must cover 0 to 24 without a gap, since CalcSkyColors keeps the old span when no row matches.
// Rows with equal indices hold one picture still.
constexpr Span kSpans[] = {{0, 5, 2, 2},  {5, 6, 2, 3},   {6, 7, 3, 0},  {7, 16, 0, 0},
                           {16, 18, 0, 1}, {18, 19, 1, 2}, {19, 24, 2, 2}};

int32_t Seconds(const Time& t) { return t.hour * 3600 + t.minute * 60 + t.second; }

SkyMap& Sky() { return mainLEVEL.skyMap; }

// A blend with a picture missing draws nothing: what the scene holds is
// then unknown.
void NoteSceneBlend(PixMapHandle prev, PixMapHandle next, int32_t level, uint8_t full) {
    if (prev && *prev && next && *next)
        sceneBLEND.Note(prevSkyNum, nextSkyNum, level, full);
    else
        sceneBLEND.Forget();
}

bool StarsHidden() { return gameTIME >= starHideTIME && gameTIME < starShowTIME; }

// Two rectangles overlap when each one's left (top) lies within the other's
// span on both axes, one way round or the other.
bool Overlaps(const Rect& a, const Rect& b) {
    // Rectangles that merely touch, one's right equal to the other's left, do not count as
    // overlapping.
    const bool across = (a.left <= b.left && b.left < a.right) || (b.left <= a.left && a.left < b.right);
    const bool down = (a.top <= b.top && b.top < a.bottom) || (b.top <= a.top && a.top < b.bottom);
    return across && down;
}

// The rectangle centred on the body's position; enabled parts move with the
// rectangle's centre.
void CentreOnPlace(SpriteVT& body) {
    Rect& r = body.base.rect;
    // The old centre has to be read before CenterRectToFrame changes the rectangle, since the
    // parts are shifted by the difference.
    const int16_t oldH = int16_t((r.left + r.right) / 2), oldV = int16_t((r.top + r.bottom) / 2);
    CenterRectToFrame(&r, int16_t(body.posH >> 16), int16_t(body.posV >> 16), body.base.CurrentFrame());
    const int16_t dh = int16_t((r.left + r.right) / 2 - oldH), dv = int16_t((r.top + r.bottom) / 2 - oldV);
    for (uint32_t i = 0; i < SpriteClass::kPartCount; i++)
        if (body.parts[i].on) OffsetRect(&body.parts[i].rect, dh, dv);
}

}  // namespace

void ResetClockCounters() {
    // Both counters are cleared together because DayNightProcess tests their difference; clearing
    // one alone would distort the wait for the next advance.
    timeINFO.lastAdvance = 0;
    timeINFO.stepCount = 0;
}

void InitDayNight() {
    skyRECT = skyPICT = mainRECT;
    LoadImageRU3("Sky/Sky Stuff", skyStuffPMAP, 0, 0, nullptr);
    LoadImageRU3("Sky/Sky Stuff (alpha)", GetPixMapAlpha(skyStuffPMAP), 0, 0, nullptr);
    LoadImageRU3("Scenery/Mountains", backStripPMAP, 0, 0, &levelEXTRA.stripRect);
    Rect at = mainRECT;
    LoadImageRU3("Sky/Night Sky", scenePMAP, &at, nullptr);
    timeINFO.running = 1;
    gameTIME.Set(0, 0, 0);
    timeSPEED = 0;
    // The span has to be chosen first, as UpdateSkyColors reads its pictures and times.
    CalcSkyColors();
    UpdateSkyColors(1);
    InitSunMoon();
}

void DayNightProcess() {
    TraceCall("DayNightProcess");
    if (timeINFO.running) {
        timeINFO.stepCount += 4;
        if (timeINFO.stepCount - timeINFO.lastAdvance > timeSPEED) {
            gameTIME.second = int8_t(gameTIME.second + 4);
            // The carry runs from seconds up to the day: 23:59:56 plus 4 gives 60 seconds, which
            // rolls over to 0:00:00 and adds one to heroFILE.day.
            while (gameTIME.second >= 60) {
                gameTIME.second = int8_t(gameTIME.second - 60);
                if (gameTIME.minute > 58) {
                    gameTIME.minute = 0;
                    if (gameTIME.hour > 22) {
                        gameTIME.hour = 0;
                        heroFILE.day++;
                    } else {
                        gameTIME.hour++;
                    }
                } else {
                    gameTIME.minute++;
                }
            }
            if (gamePLAY) DisplayTime();
            CalcSkyColors();
            UpdateSkyColors(0);
            timeINFO.lastAdvance = timeINFO.stepCount;
        }
    }
    // Called even while the clock is stopped, so sun, moon, star switching and ambient sounds stay
    // in step with a time set from elsewhere.
    MoveSunMoon();
}

void CalcSkyColors() {
    for (const Span& span : kSpans) {
        if (gameTIME.hour < span.start || gameTIME.hour >= span.end) continue;
        prevSkyNum = span.prev;
        nextSkyNum = span.next;
        prevSkyTIME.Set(span.start, 0, 0);
        nextSkyTIME.Set(span.end, 0, 0);
        spanSkyTIME.Set(int8_t(span.end - span.start), 0, 0);
        return;
    }
}

void UpdateSkyColors(uint8_t full) {
    // A skipped replay frame leaves oldFade behind; the catch-up limit further down lets the next
    // refresh make up for it.
    if (!full && replaySKIP.skipping) return;
    const Time& now = gameTIME;
    // Span minus time left equals time since the span began. At 17:30 in the span 16-18 that is 1
    // hour and 30 minutes, 5400 of 7200 seconds, so skyFade becomes 192.
    const int32_t elapsed = (spanSkyTIME.hour - (nextSkyTIME.hour - now.hour)) * 3600 +
                            (spanSkyTIME.minute - (nextSkyTIME.minute - now.minute)) * 60 +
                            (spanSkyTIME.second - (nextSkyTIME.second - now.second));
    const int32_t total = Seconds(spanSkyTIME);
    if (total > 0) skyFade = uint8_t(uint32_t(elapsed * 256) / uint32_t(total));

    SkyMap& sky = Sky();
    // A sky without transitions has one fixed picture, copied only on a full update. The record is
    // dropped because the scene then holds no known blend, and the stars are left as they are.
    if (!sky.transitions) {
        sceneBLEND.Forget();
        if (full && sky.pictMap[0]) CopyBits(*sky.pictMap[0], *scenePMAP, &mainRECT, &mainRECT, 0, nullptr);
        return;
    }
    PixMapHandle prev = sky.pictMap[prevSkyNum], next = sky.pictMap[nextSkyNum];
    if (full) {
        BlendSprite(prev, next, scenePMAP, &skyPICT, &skyPICT, &skyRECT, &mainRECT, skyFade, 1);
        // The alpha plane is blended only here; the incremental refresh below touches the colours
        // alone.
        if (sky.alphaLoaded[0])
            BlendSprite_8(sky.alphaMap[prevSkyNum], sky.alphaMap[nextSkyNum], GetPixMapAlpha(scenePMAP), &skyPICT,
                          &skyPICT, &skyRECT, &mainRECT, skyFade, 1);
        // The whole sky now shows skyFade: the next refresh goes on from
        // there, whatever level an earlier span or room had reached.
        oldFade = skyFade;
        NoteSceneBlend(prev, next, skyFade, 1);
        ShowHideStars();
        return;
    }
    // Eight consecutive levels rewrite every pixel, so older ones would be wasted work. From 10 to
    // 40 the loop starts at 33 and makes at most eight passes.
    if (oldFade - skyFade < -7) oldFade = skyFade - 7;
    // A pass that would rewrite the pixels its phase already holds is left
    // out; a fall to a new span's start blends nothing and leaves the scene
    // as it was.
    if (oldFade <= skyFade) {
        for (int32_t level = oldFade; level <= skyFade; level++) {
            if (sceneBLEND.Holds(prevSkyNum, nextSkyNum, level)) continue;
            BlendSprite(prev, next, scenePMAP, &skyPICT, &skyPICT, &skyRECT, &mainRECT, level, 0);
            NoteSceneBlend(prev, next, level, 0);
        }
    }
    oldFade = skyFade;
}

// A star comes out where it stands: activated, its last place is its own,
// not the one it last had in a sky of an earlier game.
void ShowStars() {
    for (int i = kStarCount - 1; i >= 0; i--) {
        STAR[i].Activate();
        STAR[i].color.alpha = 32;
        STAR[i].dirV = 1;
        STAR[i].timer = 0;
    }
}

void HideStars() {
    for (int i = kStarCount - 1; i >= 0; i--) {
        STAR[i].base.on = 0;
        STAR[i].color.alpha = 0;
        STAR[i].dirV = -1;
        STAR[i].timer = 0;
    }
}

void ShowHideStars() {
    // A full update puts the stars straight into their final state, bright or off, without the
    // gradual fade that MoveSunMoon starts.
    timeINFO.starsShown = !StarsHidden();
    if (timeINFO.starsShown)
        ShowStars();
    else
        HideStars();
}

void InitSunMoon() {
    startTime[0].Set(4, 0, 0);
    endTime[0].Set(20, 0, 0);
    timeSweep[0].Set(16, 0, 0);
    // The moon's arc runs over midnight, from 16:00 to 8:00, which is why SunMoonPlace has to add
    // a day for the early hours.
    startTime[1].Set(16, 0, 0);
    endTime[1].Set(8, 0, 0);
    timeSweep[1].Set(16, 0, 0);
    Sky().horizon = kDefaultSunRow;
    starShowTIME.Set(18, 10, 0);
    starHideTIME.Set(5, 0, 0);

    // A fixed seed puts the stars in the same places each time. The game's own seed is saved and
    // put back, so that placing them does not disturb its random sequence.
    const uint32_t gameSeed = randomSEED;
    randomSEED = 5;
    for (starNum = kStarCount - 1; starNum >= 0; starNum--) {
        Rect& r = STAR[starNum].base.rect;
        bool clear;
        do {
            r.left = int16_t(RandomOf(640) % 640 - 6);
            r.top = int16_t(RandomOf(240) % 240 - 6);
            r.right = int16_t(r.left + 12);
            r.bottom = int16_t(r.top + 12);
            clear = true;
            // Stars are placed from the highest index down, so only those above starNum have their
            // final place; the lower ones must not be compared yet.
            for (int other = kStarCount - 1; other > starNum && clear; other--)
                clear = !Overlaps(r, STAR[other].base.rect);
        } while (!clear);
        // Four stars get picture 2, six get picture 1 and the remaining forty get picture 0.
        sky::PictureIndex(STAR[starNum]) = int8_t(starNum < 4 ? 2 : starNum < 10 ? 1 : 0);
    }
    randomSEED = gameSeed;
}

SkyBodyPlace SunMoonPlace(int8_t which) {
    int32_t elapsed = Seconds(gameTIME) - Seconds(startTime[which]);
    if (which == 1 && gameTIME.hour < startTime[1].hour) elapsed += 86400;
    // At 12:00 the sun has used 28800 of 57600 seconds: half the sweep, 900, plus 2100 gives 3000.
    // Less a quarter turn that is 2250, straight up, near column 320 and row 56 with the default
    // horizon.
    int32_t angle = elapsed * kAngleSweep / Seconds(timeSweep[which]) + kStartAngle;
    while (angle > 3000) angle -= 3000;
    angle -= kQuarterCircle;
    if (angle < 0) angle += 3000;
    // The factor is 65536 times a full turn in radians divided by 3000, which turns the angle into
    // Fixed radians.
    const Fixed theta = Fixed(std::trunc(angle * 137.25827742651734));
    const Fixed c = Frac2Fix(FracCos(theta)), s = Frac2Fix(FracSin(theta));
    const int32_t row = Sky().horizon + (which == 1 ? 80 : 0);
    // The path is an ellipse, 230 pixels to each side and 384 up and down. Both results are 16.16
    // fixed-point, which CentreOnPlace shifts back to whole pixels.
    return SkyBodyPlace{angle, c * (3 * kDist / 5) + 320 * 65536, row * 65536 + s * kDist};
}

void ResetSunMoon(int8_t which) {
    SpriteVT& body = SUNMOON[which];
    body.Reset();
    const SkyBodyPlace place = SunMoonPlace(which);
    body.posH = place.h;
    body.posV = place.v;
    const int16_t action = which == 0 ? kSunFrames : kMoonFrames;
    body.base.SetFrame(frameLIST[action]);
    body.base.action = action;
    body.base.step = 0;
    body.base.actionCount = 0;
    body.DisableParts();
    // Centring reads the current frame and the position, so both must be set by now; Activate
    // follows once the rectangle is in place.
    CentreOnPlace(body);
    body.Activate();
}

void MoveSunMoon() {
    const int8_t hour = gameTIME.hour;
    if (!SUNMOON[0].base.on && hour >= 4 && hour < 20) ResetSunMoon(0);
    if (!SUNMOON[1].base.on && (hour >= 16 || hour < 8)) ResetSunMoon(1);
    for (int8_t which = 0; which < 2; which++) {
        SpriteVT& body = SUNMOON[which];
        if (!body.base.on) continue;
        // The old position has to be saved before the new one is stored over it.
        sky::PreviousH(body) = body.posH;
        sky::PreviousV(body) = body.posV;
        const SkyBodyPlace place = SunMoonPlace(which);
        body.posH = place.h;
        body.posV = place.v;
        CentreOnPlace(body);
    }
    // The limits leave an hour's margin: during hour 20 a sun already up keeps moving but a
    // missing one is not started, and the moon has the same margin during hour 8.
    if (hour > 20) SUNMOON[0].base.on = 0;
    if (hour > 8 && hour <= 11) SUNMOON[1].base.on = 0;

    if (StarsHidden()) {
        // starsShown makes the change happen once per crossing; without it the fade direction
        // would be set again on each call.
        if (timeINFO.starsShown) {
            for (int i = kStarCount - 1; i >= 0; i--) STAR[i].dirV = -1;
            timeINFO.starsShown = 0;
        }
    } else if (!timeINFO.starsShown) {
        for (int i = kStarCount - 1; i >= 0; i--) {
            SpriteVT& star = STAR[i];
            // Only the inactive stars fade in: those still active from the
            // morning's fade-out stay dark until the next full update.
            if (star.base.on) continue;
            star.Activate();
            star.base.step = int8_t(RandomOf(3) % 3);
            star.facing = int8_t(RandomOf(2) % 2 == 0 ? 1 : -1);
            star.dirV = 1;
            star.color.alpha = 0;
        }
        timeINFO.starsShown = 1;
    }
    PlayAmbientSounds();
}

void AnimateStars() {
    for (int i = kStarCount - 1; i >= 0; i--) {
        SpriteVT& star = STAR[i];
        if (!star.base.on) continue;
        // The timer of 8 lets one step through on every ninth call, so a whole fade of 32 steps
        // takes 280 calls when it starts with the timer at 0.
        if (star.timer) {
            star.timer--;
            continue;
        }
        if (star.dirV == -1 && star.color.alpha > 0) star.color.alpha--;
        if (star.dirV == 1 && star.color.alpha < 32) star.color.alpha++;
        star.timer = 8;
    }
}

namespace {

// The animal's volume drawn, a free channel taken, the sound played. While
// the application is not in front the sound plays unheard: the focus decides
// what is heard, never what is drawn, so that a replay plays the same game
// whatever the window's focus while it was recorded and while it plays.
void PlayAnimal(ALSound* sound, uint8_t wide) {
    const uint32_t volume = RandomOf(256);
    const uint32_t channel = FreeChanRU3();
    PlayAmbientSound_RU3(sound, channel, IsFrontProcess_Var() ? int16_t(volume & 255) : int16_t(0), wide);
}

}  // namespace

void PlayAmbientSounds() {
    if (inLABY || !levelEXTRA.ambientSounds) return;
    const int8_t hour = gameTIME.hour, minute = gameTIME.minute;
    if (hour > 18 || (hour >= 0 && hour <= 4)) {
        // Each sound has its own draw on each call, so two or three can start together; the odds
        // are per call, not per unit of game time.
        if (RandomOf(100) % 100 == 0) PlayAnimal(&cricketSND[0], 1);
        if (RandomOf(100) % 100 == 0) PlayAnimal(&cricketSND[1], 1);
        if (RandomOf(200) % 200 == 0) PlayAnimal(&owlSND, 1);
    }
    // True from 5:31 to 6:29, hours in which the night sounds above are not played.
    const bool dawn = (hour == 5 && minute > 30) || (hour == 6 && minute <= 29);
    if (!dawn || !Sky().transitions) return;
    // The delay is counted in calls and only at dawn, and while it lasts no random number is
    // drawn. It is stored in a byte, so the count must stay within 255.
    if (levelEXTRA.roosterDelay) {
        levelEXTRA.roosterDelay--;
        return;
    }
    if (RandomOf(200) % 200 != 0) return;
    // In "The End 2" the crow comes from the left of the view.
    PlayAnimal(&roosterSND, IsLevel("The End 2") ? 0 : 1);
    levelEXTRA.roosterDelay = uint8_t(GameSecs(2));
}

// Writes a Pascal string: the length in the first byte, then the characters, with no terminator.
// The time is on a twelve-hour clock without a day half: 0:05 gives 12:05 and 13:07 gives 1:07.
// The longest result has five characters, so the caller must provide six bytes.
void GetRealTime(unsigned char* text) {
    if (!text) return;
    int hour12 = gameTIME.hour;
    if (hour12 > 12) hour12 -= 12;
    if (hour12 <= 0) hour12 = 12;
    char digits[8];
    const int length =
        std::snprintf(digits, sizeof digits, "%d:%s%d", hour12, gameTIME.minute <= 9 ? "0" : "", gameTIME.minute);
    text[0] = uint8_t(length);
    for (int i = 0; i < length; i++) text[i + 1] = uint8_t(digits[i]);
}
