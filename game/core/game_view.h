// Composing one picture of the game view into the build pixel map, in the
// fixed order that decides what covers what, with the half-step placement
// of "Enhanced FPS"; preparing a freshly built level's view; presenting.
#pragma once

#include <cstdint>

// Composes the view; nothing while a replay skips a room.
void DrawGameView();
// Places every sprite that is on for drawing; on frames with fpsInterpolate
// set, half of each sprite's last move back (halves toward zero), and the
// pending moves are then cleared.
void SetSpriteDrawRects_VT();
// The frames-per-second caption when "Show FPS" is on and the game is not
// paused.
void DrawFPS();
// Paints the whole picture in the build pixel map black.
void PaintPictureBlack();
// Prepares a freshly built level's view before its first frame: a black
// picture, the display at minimum brightness, the camera on the hero.
void SetupGameView();
// Hides the GL interface pictures and the game's cursor.
void HideInterface_VT();
// Presents the build pixel map, except while a replay skips a room.
void FlushToScreen_VT();
// step + 2 x step + ... for every multiple of step below limit.
int32_t SumSpeed(int16_t limit, int8_t step);
