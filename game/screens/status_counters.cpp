// The bar's numbers: the six counters and the lives, the percentage, and
// the clock or the day. Each restores its field from the back pixel map
// first, so a shorter number leaves no marks.
#include <cstdio>

#include "engine/app/startup.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/text/strings.h"
#include "game/core/game_fonts.h"
#include "game/core/game_state.h"
#include "game/core/picture_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_drawing.h"
#include "game/screens/status_field_memo.h"
#include "game/view/day_night.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pen.h"
#include "platform/toolkit/text.h"

namespace {

// Indices handed to ForeColorOfIndex, not colour values.
constexpr int16_t kNumberColour = 104;
constexpr int16_t kCaptionColour = 105;
constexpr int16_t kHighlightColour = 0;

// Draws at the pen and leaves the pen behind the last digit, which callers use to place what
// follows. The longest 32-bit number, -2147483648, takes 11 characters and the closing zero, so 16
// bytes are enough.
void DrawNumber(int32_t number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", int(number));
    Str255 text{};
    CToPStr(digits, text);
    DrawString(text);
}

// Leaves its own font, size and colour set, so a number drawn after a caption needs UseNumberFont
// again.
void DrawCaption(const char* caption, int16_t font) {
    Str255 text{};
    CToPStr(caption, text);
    TextFont(font);
    TextSize(9);
    ForeColorOfIndex(kCaptionColour);
    DrawString(text);
}

// The clock's field is drawn at every step the clock moves, and shows
// another day once a game day, another time once a game minute: it is
// drawn only when it would come out otherwise.
enum : int32_t { kShowsDay, kShowsClock };
// One memo serves both the clock and the day because they share timeRect. The kind keeps them
// apart: day 5 and the time 0:05 both have the value 5.
StatusFieldMemo timeMEMO;

void UseNumberFont(int16_t colour) {
    TextFont(hoboFONT);
    TextSize(10);
    ForeColorOfIndex(colour);
}

}  // namespace

void DrawStatusAmount(int8_t amount, Rect field, uint8_t highlight) {
    if (!StatusBarDrawable()) return;
    // Restores and clips the field now, and puts the port back when it goes out of scope at the
    // end of the routine.
    StatusFieldDrawing drawing(field);
    // Starts 15 pixels in, beside the 16 pixel icon square at the field's left. The later Move is
    // relative to the end of the "x", so the amount follows the caption whatever its width.
    MoveTo(int16_t(field.left + 15), int16_t(field.top + 13));
    DrawCaption("x", newyorkFONT);
    Move(3, 0);
    UseNumberFont(highlight ? kHighlightColour : kNumberColour);
    DrawNumber(amount);
}

void DisplayRocks() { DrawStatusAmount(int8_t(heroFILE.heroInfo.rocks), statusBAR.rocksRect, 0); }
void DisplayLives(uint8_t highlight) {
    DrawStatusAmount(int8_t(heroFILE.heroInfo.lives), statusBAR.livesRect, highlight);
}
void DisplayElixirs() { DrawStatusAmount(int8_t(heroFILE.heroInfo.elixirs), statusBAR.elixirsRect, 0); }
void DisplayWarps() { DrawStatusAmount(int8_t(heroFILE.heroInfo.warps), statusBAR.warpsRect, 0); }
void DisplayKeys() { DrawStatusAmount(int8_t(heroFILE.heroInfo.keys), statusBAR.keysRect, 0); }
void DisplayBombs() { DrawStatusAmount(int8_t(heroFILE.heroInfo.bombs), statusBAR.bombsRect, 0); }
void DisplayGas() { DrawStatusAmount(int8_t(heroFILE.heroInfo.gas), statusBAR.gasRect, 0); }

void DisplayScore() {
    if (!StatusBarDrawable()) return;
    const Rect& field = statusBAR.scoreRect;
    StatusFieldDrawing drawing(field);
    UseNumberFont(kNumberColour);
    const int8_t score = int8_t(heroFILE.heroInfo.score);
    // Two digits sit 3 pixels further right than three.
    MoveTo(int16_t(field.left + 18 + (score <= 99 ? 3 : 0)), int16_t(field.top + 13));
    DrawNumber(score);
    // Relative to the end of the number, so the percent sign follows one, two or three digits at
    // the same distance.
    Move(2, 0);
    DrawCaption("%", monacoFONT);
}

void DisplayTime() {
    if (!StatusBarDrawable()) return;
    if (!heroFILE.showClock) {
        DisplayDays();
        return;
    }
    const Rect& field = statusBAR.timeRect;
    // Hours 0 to 11 take the first picture, 12 to 23 the second.
    const Rect& mark = ampmPICT[gameTIME.hour >= 12 ? 1 : 0];
    // Minutes since midnight, so 13:05 gives 785 and each minute of the day has its own value.
    const FieldContent clockShown{kShowsClock, gameTIME.hour * 60 + gameTIME.minute};
    // The list must name everything the drawing copies from. The mark's picture is in it because
    // the last step below reads it; left out, a change to that picture would go unnoticed.
    timeMEMO.Draw(clockShown, field, {{backPMAP, field}, {otherPMAP, mark}}, [&] {
        {
            // The inner block ends this object before the mark is copied, so the clip and port are
            // already back by then.
            StatusFieldDrawing drawing(field);
            Str255 clock{};
            GetRealTime(clock);
            UseNumberFont(kNumberColour);
            // Right-aligned: the text ends 13 pixels before the field's right edge, which leaves
            // room for the 12 pixel wide mark.
            MoveTo(int16_t(field.right - 13 - StringWidth(clock)), int16_t(field.top + 13));
            DrawString(clock);
        }
        CopyBits(otherPMAP, buildPMAP, &mark, &statusBAR.ampmRect, transparent, nullptr);
    });
}

// Also callable without DisplayTime, hence its own check. The number starts at a fixed 44 pixels
// instead of following the caption.
void DisplayDays() {
    if (!StatusBarDrawable()) return;
    const Rect& field = statusBAR.timeRect;
    timeMEMO.Draw(FieldContent{kShowsDay, heroFILE.day}, field, {{backPMAP, field}}, [&] {
        StatusFieldDrawing drawing(field);
        MoveTo(int16_t(field.left + 22), int16_t(field.top + 13));
        DrawCaption("Day", newyorkFONT);
        MoveTo(int16_t(field.left + 44), int16_t(field.top + 13));
        UseNumberFont(kNumberColour);
        DrawNumber(heroFILE.day);
    });
}
