/*
 * Turns gameTIME into hand angles and paints two hands over a clock face standing in buildPMAP.
 * DrawClock and DrawTowerClock share one path: the face is copied at double size into the corner
 * of backPMAP, the hands are drawn there between BeginHands and FinishHands, and the result is
 * copied back with ditherCopy. backPMAP is therefore scratch space, and its top-left area is lost
 * whenever hands are drawn. DrawTowerClock ends with the laboratory labels, whether or not the
 * room has a clock.
 */
#include "game/view/clock_drawing.h"

#include <cmath>

#include "engine/app/startup.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "engine/sprites/level_view.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/view_rects.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/screens/text_box.h"
#include "game/view/shadow_mode.h"
#include "game/view/sprite_draw_wrappers.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/fixed_math.h"
#include "platform/toolkit/pen.h"
#include "platform/toolkit/regions.h"
#include "platform/toolkit/text.h"

Rect clockRECT;

namespace {

constexpr int16_t kWallClockFrames = 281;
constexpr int8_t kLabelLayer = 3;
// The laboratory's four custom-level slots, by the piece that stands for
// each.
constexpr uint16_t kSlotPieces[4] = {16073, 15563, 15564, 15565};
constexpr int32_t kQuarterCircle = 750, kThirdCircle = 1000;

// Moves the zero of an angle from twelve o'clock to the right-hand side, where ClockHandPoint
// starts counting. The input must be 0 to 2999: 0 becomes 2250 (up), 750 becomes 0 (right).
int32_t FromTwelveOClock(int32_t angle) {
    angle -= kQuarterCircle;
    return angle < 0 ? angle + 3000 : angle;
}

// The clock's rectangle at double size, from (0, 0) of backPMAP.
Rect Doubled(const Rect& r) {
    return Rect{0, 0, int16_t(2 * (r.bottom - r.top)), int16_t(2 * (r.right - r.left))};
}

// Draws into backPMAP in the hands' colour; the port and the pen are put
// back by Finish.
void BeginHands() {
    PushPort();
    SetPort_(backPMAP, nullptr);
    ForeColorOfIndex(grayINDEX[13]);
}
void FinishHands() {
    // Pen and colour are put back while backPMAP is still the current port; after PopPort the same
    // calls would act on the port that was current before.
    PenSize(1, 1);
    PenNormal();
    RGBForeColor(&blackRGB);
    PopPort();
}

void DrawLineHand(const Rect& doubled, int32_t angle, int32_t length, int16_t pen) {
    // The pen hangs right of and below its point, so starting one pixel left of the middle lets
    // the two-pixel hour hand straddle the centre column.
    const int16_t h = int16_t((doubled.left + doubled.right) / 2 - 1), v = int16_t((doubled.top + doubled.bottom) / 2);
    const Point tip = ClockHandPoint(h, v, angle, length);
    PenSize(pen, pen);
    MoveTo(h, v);
    LineTo(tip.h, tip.v);
}

// The base corners lie a third of a turn to either side of the tip's direction, at radius width,
// so the base passes behind the centre. With width 6 it sits 3 doubled pixels behind and is about
// 10 across.
void DrawTriangleHand(const Rect& doubled, int32_t angle, int32_t length, int32_t width) {
    const int16_t h = int16_t((doubled.left + doubled.right) / 2), v = int16_t((doubled.top + doubled.bottom) / 2);
    const Point tip = ClockHandPoint(h, v, angle, length);
    const Point base1 = ClockHandPoint(h, v, angle + kThirdCircle, width);
    const Point base2 = ClockHandPoint(h, v, angle - kThirdCircle, width);
    RgnHandle hand = NewRgn();
    OpenRgn();
    MoveTo(tip.h, tip.v);
    LineTo(base1.h, base1.v);
    LineTo(base2.h, base2.v);
    LineTo(tip.h, tip.v);
    CloseRgn(hand);
    PaintRgn(hand);
    DisposeRgn(hand);
}

int8_t SlotOfPiece(uint16_t piece) {
    for (int8_t slot = 0; slot < 4; slot++)
        if (kSlotPieces[slot] == piece) return slot;
    return -1;
}

// The slot's custom level set named beside its piece, lit in the slot's
// green. The piece's place is turned into view coordinates, so the label
// stays by its piece however the view scrolls. With the view mirrored the
// label is mirrored in place first, to read the right way round after.
void DrawLabel(int32_t cell, int8_t slot) {
    Rect box = mainLEVEL.GetPieceRect(cell);
    const ViewPlacement view = CurrentViewPlacement();
    // The left edge is taken from the piece's right edge, so it has to be computed before
    // box.right is overwritten. With no scroll, a piece with right 100 and top 80 gives a box from
    // (104, 55) to (160, 87).
    box.left = int16_t(box.right + 4 + view.ToScreenH());
    box.top = int16_t(box.top - 25 + view.ToScreenV());
    box.right = int16_t(box.left + 56);
    box.bottom = int16_t(box.top + 32);
    Str31 name;
    heroFILE.CustomLevelsName(slot, name);
    SmartcaseString(name);

    PushPort();
    SetPort_(buildPMAP, nullptr);
    RgnHandle savedClip = NewRgn();
    GetClip(savedClip);
    ClipRect(&box);
    PushTextParams();
    TextSize(9);
    TextFont(genevaFONT);
    const RGBColor green{0, uint16_t(levelEXTRA.labelBright[slot] & 0xFFFF), 0};
    RGBForeColor(&green);
    DrawTextBox(name, &box);
    // A mirrored copy from a box onto itself would read pixels it had already overwritten, so the
    // label goes plain to savePMAP first and comes back mirrored. That box of savePMAP is lost.
    if (heroFILE.videoFlipH) {
        CopySprite(buildPMAP, savePMAP, nullptr, &box, &box, &mainRECT, 0, -1, nullptr, nullptr, 0, 0, 0, nullptr);
        CopySprite(savePMAP, buildPMAP, nullptr, &box, &box, &mainRECT, 0, -1, nullptr, nullptr, 1, 0, 0, nullptr);
    }
    RGBForeColor(&blackRGB);
    SetClip(savedClip);
    DisposeRgn(savedClip);
    PopTextParams();
    PopPort();
}

// The labels of the laboratory's slots; none in a replay, whose hero has
// other sets or none.
void DrawLaboratoryLabels() {
    if (!levelEXTRA.laboratory || heroFILE.replayActive) return;
    // Each cell of the layer is tested, so a piece placed twice gets a label at both places.
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const int8_t slot = SlotOfPiece(mainLEVEL.GetPiece(kLabelLayer, cell));
        if (slot >= 0) DrawLabel(cell, slot);
    }
}

}  // namespace

// The time is folded to twelve hours before scaling: 15:00 is 54000 seconds, less 43200 leaves
// 10800, which scales to 750 and turns into 0, pointing right. Minutes and seconds count too, so
// the hand creeps between the hours.
int32_t HourHandAngle() {
    int32_t t = gameTIME.hour * 3600 + gameTIME.minute * 60 + gameTIME.second;
    if (gameTIME.hour > 11) t -= 43200;
    return FromTwelveOClock(t * 3000 / 43200);
}

int32_t MinuteHandAngle() { return FromTwelveOClock((gameTIME.minute * 60 + gameTIME.second) * 3000 / 3600); }

Point ClockHandPoint(int16_t centreH, int16_t centreV, int32_t angle, int32_t radius) {
    // The angle becomes Fixed radians. It may be negative or above 3000, as the base corners of a
    // triangular hand are, because sine and cosine repeat.
    const Fixed theta = Fixed(std::trunc(angle * 65536 * 6.283185307 / 3000.0));
    const int32_t h = centreH * 65536 + Frac2Fix(FracCos(theta)) * radius;
    const int32_t v = centreV * 65536 + Frac2Fix(FracSin(theta)) * radius;
    return Point{int16_t(v >> 16), int16_t(h >> 16)};
}

void DrawClock() {
    for (extraNum = 31; extraNum >= 0; extraNum--) {
        SpriteVT& clock = EXTRA[extraNum];
        if (!clock.base.on || clock.base.action != kWallClockFrames) continue;
        const Rect& frame = clock.base.CurrentFrame()->rect;
        DrawSprite(clock.base.sheet, buildPMAP, nullptr, &frame, &clock.base.drawRect, &clock.drawClip, 1, -1,
                   nullptr, nullptr, 0, 0, 0);
        if (shadowMode) continue;
        const Rect doubled = Doubled(clock.base.drawRect);
        CopyBits(*buildPMAP, *backPMAP, &clock.base.drawRect, &doubled, srcCopy, nullptr);
        BeginHands();
        // Lengths are in doubled pixels: 10 and 15 come out as 5 and about 7 on the screen.
        DrawLineHand(doubled, HourHandAngle(), 10, 2);
        DrawLineHand(doubled, MinuteHandAngle(), 15, 1);
        FinishHands();
        CopyBits(*backPMAP, *buildPMAP, &doubled, &clock.base.drawRect, ditherCopy, nullptr);
    }
}

void DrawTowerClock() {
    TraceCall("DrawTowerClock");
    if (clockON) {
        const Rect doubled = Doubled(clockRECT);
        CopyBits(*buildPMAP, *backPMAP, &clockRECT, &doubled, srcCopy, nullptr);
        BeginHands();
        DrawTriangleHand(doubled, HourHandAngle(), 40, 6);
        // Painted second, the longer and narrower minute hand lies over the hour hand where the
        // two cross.
        DrawTriangleHand(doubled, MinuteHandAngle(), 56, 4);
        FinishHands();
        CopyBits(*backPMAP, *buildPMAP, &doubled, &clockRECT, ditherCopy, nullptr);
    }
    DrawLaboratoryLabels();
}
