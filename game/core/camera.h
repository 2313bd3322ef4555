// The scroll camera: which part of the level the game view shows. Each
// update is a pair of calls with the same jump flag: CheckHeroScroll picks
// the look point viewLOC and how briskly the camera may move from the hero's
// state, then UpdateScrollView eases the camera toward the look point plus a
// lead in the hero's direction of motion, keeps it inside the level, scrolls
// the level to it and works out the scroll direction and the parallax of the
// mountain strip, the giant tree and the drifting sky. With the jump flag the
// camera is placed at once.
//
// A camera pin, placed from a marker piece of the level, holds the view on a
// fixed rectangle while the hero is inside it.
#pragma once

#include <cstdint>

#include "engine/math/momentum.h"
#include "game/core/sprite_classes.h"
#include "platform/types.h"

// The camera: pos is the level point at the centre of the view; stepH,
// stepV and pin (the longest move per update) are set by CheckHeroScroll.
class Camera : public MomentumPoint {
public:
    int16_t leadLimitH{};  // largest horizontal lead, either way
    int16_t leadLimitV{};
    int16_t leadH{};  // how far the camera aims beyond the look point
    int16_t leadV{};
    int16_t leadRateH{};  // lead gained per update for each unit of the hero's speed
    int16_t leadRateV{};
    Rect bounds{};  // the part of the level the view may show
};

// Per axis, how the last UpdateScrollView moved the level's view position:
// 1 toward larger coordinates, -1 toward smaller, 0 not at all.
struct ScrollDirection {
    int16_t v, h;
};

extern Camera CAM;
extern Point viewLOC;  // the look point, level coordinates
extern ScrollDirection scrollDIR;
// The camera pin: base.on active, base.rect the pinned rectangle; its mode
// (0 horizontal, 1 vertical, 2 both), the marker's cell and its piece are
// camera::PinMode, MarkerCell and MarkerPiece.
extern SpriteVT cameraPIN;
extern int16_t mountainsLOC;     // top of the mountain strip, view coordinates
extern int16_t mountainsOffset;  // the strip's parallax shift

// Clears the leads, their limits and rates and the look point, and brings
// the camera to rest: its easing speeds are not carried from one game into
// the next, or a game recorded after another would scroll differently when
// played back on its own.
void InitCamera();
// The bounds: the level just loaded less its lowest 16 pixel rows.
void SetCameraView();
void CheckHeroScroll(uint8_t jump);
void UpdateScrollView(uint8_t jump);
// Places the camera 128 pixels ahead of the hero in the direction he faces.
void AdvanceCameraForChopper();
// Pins the view on the marker's rectangle (shifted by an offset stamp beside
// the cell, resized for the mode) and takes the marker out of layer 8.
void ActivateCameraPin(Rect rect, int32_t cell, uint16_t piece, int8_t mode);
