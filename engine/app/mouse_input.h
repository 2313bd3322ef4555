// The mouse in game coordinates. The game draws a frame of gameWidth x
// gameHeight pixels (mainRECT), which the presentation scales uniformly into
// the window's content, centred, with bars on the sides it does not fill;
// points map between the window and the game through that same rectangle.
// GetUserInput builds the one-frame mouse record of the GL screens.
//
// SDL 1.2 does not tell where the window sits on the screen: the window's
// content starts at the origin of the global coordinates, so a point's
// global and window coordinates are the same.
#pragma once

#include <cstdint>

#include "engine/pixels/main_window.h"
#include "platform/toolkit/drawing.h"
#include "platform/types.h"

struct PointF {
    float v;
    float h;
};

// The mouse record of one frame; a new one is all zero.
struct UserInput {
    uint8_t down;   // the button is held (or was pressed in this frame)
    uint8_t click;  // a click arrived in this frame
    Point where;    // the mouse or click in game coordinates
    uint32_t when;  // ticks of the click or of the last poll while held
};

// A click's button is still held; the input used last (0 the mouse); the
// last local mouse read by MouseInRect and MouseInRgn.
extern uint8_t stillDown;
extern int8_t inputMode;
extern Point theMOUSE;
// The mouse position last acted on by the game.
extern Point oldMOUSE;

// The game rectangle scaled into a window content of the given size: the
// top and left rounded down, the bottom and right rounded up.
Rect ScaledGameRect(int16_t contentWidth, int16_t contentHeight);
// The same for the game window (with no window, the game's own size).
void GetScaledGameRect(Rect* rect);

// Float mapping between rectangles, no rounding; an axis along which `from`
// has no extent maps to `to`'s edge.
PointF MapPointF(PointF* point, const Rect* from, const Rect* to);
Point LocalToGame(Point point);
Point GameToLocal(Point point);
PointF LocalToGameF(Point point);
Point GlobalToGame(Point point);
PointF GlobalToGameF(Point point);
Point GameToGlobal(Point point);

Point GetGameMouse();
PointF GetGameMouseF();
Point GetGlobalMouse();
// Moves the cursor, kept on the main screen.
void SetGlobalMouse(Point point);
void OffsetGlobalMouse(int16_t dh, int16_t dv);
void OffsetMouse(int16_t dh, int16_t dv);
void OffsetGameMouse(int16_t dh, int16_t dv);
void SetGameMouse(Point point);
void SetMouse(Point point);
// Whether the mouse lies in the rectangle (region) of the window.
uint8_t MouseInRect(const Rect* rect);
uint8_t MouseInRgn(RgnHandle region);

void GetUserInput(UserInput* input);
// Forgets a held click (overlay screens call it as they close).
void FlushUserInput();
void SetInputMode(int8_t mode);
int8_t InputMode();
