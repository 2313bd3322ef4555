/*
 * Converts mouse positions between the window and the game's own frame, moves the cursor, and
 * gathers a frame's mouse input into one record. The conversions share the rectangle from
 * GetScaledGameRect, worked out anew for each call, so a resized window needs no notice here.
 * GetUserInput joins click and release events with the polled button, and stillDown carries a held
 * click from one frame to the next.
 */
#include "engine/app/mouse_input.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/toolkit/rects.h"
#include "platform/system.h"

uint8_t stillDown;
int8_t inputMode;
Point theMOUSE;
Point oldMOUSE;

namespace {
float MapAxis(float value, int16_t fromStart, int16_t fromEnd, int16_t toStart, int16_t toEnd) {
    float fromSize = float(fromEnd - fromStart);
    if (fromSize == 0) return float(toStart);
    // Nothing is clamped, so a point in the bars maps outside the target rectangle.
    return float(toStart) + (value - float(fromStart)) * float(toEnd - toStart) / fromSize;
}

Rect ScaledRect() {
    Rect scaled;
    GetScaledGameRect(&scaled);
    return scaled;
}
}  // namespace

Rect ScaledGameRect(int16_t contentWidth, int16_t contentHeight) {
    float width = float(contentWidth), height = float(contentHeight);
    float gameWidth = float(APPL.gameWidth), gameHeight = float(APPL.gameHeight);
    float byWidth = width / gameWidth, byHeight = height / gameHeight;
    // The smaller factor lets the whole frame fit. A 640 x 480 game in 1280 x 961 content has
    // factors 2 and about 2.002, so it scales by 2; top 0.5 becomes 0 and bottom 960.5 becomes
    // 961.
    float scale = byWidth > byHeight ? byHeight : byWidth;
    float left = (width - gameWidth * scale) / 2;
    float top = (height - gameHeight * scale) / 2;
    return Rect{int16_t(std::floor(top)), int16_t(std::floor(left)),
                int16_t(std::ceil(top + gameHeight * scale)), int16_t(std::ceil(left + gameWidth * scale))};
}

void GetScaledGameRect(Rect* rect) {
    Point content = PlatformWindowContentSize();
    if (content.h == 0 || content.v == 0) content = Point{APPL.gameHeight, APPL.gameWidth};
    *rect = ScaledGameRect(content.h, content.v);
}

PointF MapPointF(PointF* point, const Rect* from, const Rect* to) {
    point->h = MapAxis(point->h, from->left, from->right, to->left, to->right);
    point->v = MapAxis(point->v, from->top, from->bottom, to->top, to->bottom);
    return *point;
}

Point LocalToGame(Point point) {
    Rect scaled = ScaledRect();
    MapPt(&point, &scaled, &mainRECT);
    return point;
}

Point GameToLocal(Point point) {
    Rect scaled = ScaledRect();
    MapPt(&point, &mainRECT, &scaled);
    return point;
}

PointF LocalToGameF(Point point) {
    Rect scaled = ScaledRect();
    // PointF holds v before h, as Point does.
    PointF f{float(point.v), float(point.h)};
    return MapPointF(&f, &scaled, &mainRECT);
}

Point GlobalToGame(Point point) { return LocalToGame(point); }

PointF GlobalToGameF(Point point) { return LocalToGameF(point); }

Point GameToGlobal(Point point) { return GameToLocal(point); }

Point GetGameMouse() { return LocalToGame(PlatformGlobalMouse()); }

PointF GetGameMouseF() { return LocalToGameF(PlatformGlobalMouse()); }

Point GetGlobalMouse() { return PlatformGlobalMouse(); }

void SetGlobalMouse(Point point) {
    Rect screen = PlatformMainScreenBounds();
    if (point.v < 0) point.v = 0;
    if (point.h < 0) point.h = 0;
    // The right and bottom edges lie outside the screen: at a width of 800, h 900 becomes 799.
    if (point.h >= screen.right) point.h = int16_t(screen.right - 1);
    if (point.v >= screen.bottom) point.v = int16_t(screen.bottom - 1);
    PlatformWarpMouse(point);
}

void OffsetGlobalMouse(int16_t dh, int16_t dv) {
    Point mouse = GetGlobalMouse();
    SetGlobalMouse(Point{int16_t(mouse.v + dv), int16_t(mouse.h + dh)});
}

void OffsetMouse(int16_t dh, int16_t dv) { OffsetGlobalMouse(dh, dv); }

void OffsetGameMouse(int16_t dh, int16_t dv) {
    Point mouse = GetGameMouse();
    // The offset is in game pixels, so at scale 2 a dh of 5 moves the cursor about 10 window
    // pixels.
    SetGlobalMouse(GameToGlobal(Point{int16_t(mouse.v + dv), int16_t(mouse.h + dh)}));
}

void SetGameMouse(Point point) { SetGlobalMouse(GameToGlobal(point)); }

void SetMouse(Point point) { SetGlobalMouse(point); }

uint8_t MouseInRect(const Rect* rect) {
    // The position is not converted to game coordinates, so the rectangle must be in window
    // coordinates too.
    theMOUSE = PlatformGlobalMouse();
    return PtInRect(theMOUSE, rect);
}

uint8_t MouseInRgn(RgnHandle region) {
    theMOUSE = PlatformGlobalMouse();
    return PtInRgn(theMOUSE, region);
}

void GetUserInput(UserInput* input) {
    // In the background only down and where are set; click and when keep the caller's values. Pass
    // a zeroed record each frame, since click is never cleared here.
    if (!IsFrontProcess()) {
        input->down = 0;
        input->where = Point{-1, -1};
        return;
    }
    int16_t h, v;
    uint32_t time;
    if (ClickEvent(&h, &v, &time)) {
        input->where = Point{v, h};
        input->when = time;
        input->click = 1;
        input->down = 1;
        stillDown = 1;
        SetInputMode(0);
    }
    // Tested after the click, so a press and release within one frame still leaves down at 1 and
    // where at the click's position.
    if (MouseUpEvent() || !PlatformButton()) stillDown = 0;
    input->where = LocalToGame(input->where);
    if (stillDown) {
        input->down = PlatformButton();
        input->where = GetGameMouse();
        input->when = PlatformTickCount();
    }
}

// Even if the button is physically held, GetUserInput reports no hold again until a new click
// arrives.
void FlushUserInput() { stillDown = 0; }

void SetInputMode(int8_t mode) { inputMode = mode; }

int8_t InputMode() { return inputMode; }
