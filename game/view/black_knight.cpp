/*
 * Paints the black knight, his throne top, his mugs and his health bar into the game view. The
 * knight is drawn by one of two routes: the sitting drawer when knight::OnFeet is false,
 * DrawStanding when it is true. Since the standing drawers split on knight::InFront, he appears
 * once a frame as long as the view calls all three and his state does not change between them.
 */
#include "game/view/black_knight.h"

#include "engine/app/startup.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/port_stack.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/status_bar.h"
#include "game/view/drawer_frames.h"
#include "platform/toolkit/pen.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kBarLeft = 22, kBarTop = 8;
constexpr int16_t kBarInset = 5, kOutlineInset = 3, kLabelRoom = 20;
constexpr int16_t kCorner = 4;
constexpr int16_t kFillColour = 3, kOutlineColour = 9, kBlinkColour = 10;
constexpr uint8_t kBlinkOn = 3;  // the blink shows its colour for 3 of every 7 steps

// Both sides are reduced to true or false before they are compared, so any nonzero InFront counts
// as in front.
void DrawStanding(uint8_t inFront) {
    SpriteVT& k = BKNIGHT;
    if (!k.base.on || !knight::OnFeet(k) || (knight::InFront(k) != 0) != (inFront != 0)) return;
    DrawFrame(bknightPMAP, k.base, FrameRect(k.base), &viewRECT, k.lookup, &k.color, Low(k.base.flipH));
}
}  // namespace

void DrawBlackKnight_Sitting() {
    TraceCall("DrawBlackKnight_Sitting");
    // The throne's top must come before the knight, who is painted over it. Slots run from last to
    // first, so slot 0 ends up on top.
    for (int32_t n = int32_t(LIFT.Size()) - 1; n >= 0; n--) {
        SpriteVT& top = LIFT[uint32_t(n)];
        if (top.base.on && top.base.action == action::bkthroneTop)
            DrawFrame(top.base.sheet, top.base, FrameRect(top.base), &top.drawClip, nullptr, nullptr, 0);
    }
    SpriteVT& k = BKNIGHT;
    if (!k.base.on || knight::OnFeet(k)) return;
    const uint8_t flip = Low(k.base.flipH);
    DrawFrame(bknightPMAP, k.base, FrameRect(k.base), &viewRECT, nullptr, nullptr, flip);
    // The two parts lie over the body and share its flip, or they would face the other way.
    for (uint32_t n = 0; n < 2; n++) {
        const SpritePart& part = k.parts[n];
        if (part.on) DrawFrame(bknightPMAP, part, FrameRect(part), &viewRECT, nullptr, nullptr, flip);
    }
}

void DrawBlackKnight_Back() {
    TraceCall("DrawBlackKnight_Back");
    DrawStanding(0);
}

void DrawBlackKnight() {
    TraceCall("DrawBlackKnight");
    DrawStanding(1);
}

void DrawMugs() {
    TraceCall("DrawMugs");
    for (int32_t n = int32_t(MUG.Size()) - 1; n >= 0; n--) {
        SpriteVT& mug = MUG[uint32_t(n)];
        if (mug.base.on)
            DrawFrame(bknightPMAP, mug.base, FrameRect(mug.base), &mug.drawClip, nullptr, nullptr,
                      Low(mug.base.flipH), 0, int8_t(boss::Rotation(mug) & 3));  // the quarter turns
    }
}

void DrawBKHealth() {
    TraceCall("DrawBKHealth");
    if (!buildWORLD) return;
    const Rect& hero = statusBAR.healthRect;
    const Rect r{kBarTop, kBarLeft, int16_t(kBarTop + hero.bottom - hero.top),
                 int16_t(kBarLeft + hero.right - hero.left)};
    Rect bar = r;
    InsetRect(&bar, kBarInset, kBarInset);
    bar.left = int16_t(bar.left + kLabelRoom);
    // The left edge must already be moved, as the width is measured from it. With a hero bar 130
    // wide, the full bar runs from 47 to 147, and health 45 ends it at 92. Multiplying before
    // dividing keeps the fraction.
    bar.right = int16_t(bar.left + (bar.right - bar.left) * BKNIGHT.health / 100);
    Rect outline = r;
    InsetRect(&outline, kOutlineInset, kOutlineInset);
    // This leaves the outline 2 pixels outside the full bar on every side.
    outline.left = int16_t(outline.left + kLabelRoom);
    PushPort();
    SetPort_(buildWORLD, nullptr);
    // No colour is chosen for this fill: it takes the one the port holds.
    PaintRoundRect(&outline, kCorner, kCorner);
    ForeColorOfIndex(kFillColour);
    PaintRect(&bar);
    // Only health of exactly 0 blinks; otherwise the outline keeps its usual colour.
    const bool blink = bkhealthBlink < kBlinkOn && BKNIGHT.health == 0;
    ForeColorOfIndex(blink ? kBlinkColour : kOutlineColour);
    FrameRoundRect(&outline, kCorner, kCorner);
    // Black is put back while buildWORLD is still the port, so the bar's colours don't stay behind
    // in it.
    RGBForeColor(&blackRGB);
    PopPort();
}
