// A rotating textured object: a quad in level coordinates with its angle, in
// place of a frame-based sprite. The swinging ropes, the tumbling chopper
// pack, the swinging blade, the catapult's arm and bowl and the chandelier
// (also the throne) are free sprites.
//
// The placers and movers know fields by their roles: action -> value1 (1
// chandelier, 31 throne, 324 rope);  centreH, centreV (trap::CentreH, CentreV);
// speed (a rope's or the blade's degrees a step, the chandelier's flame
// frame) -> flag1;  hSpeed, shakeDX (the throne's shake) and vSpeed,
// dropSpeed (a fall) -> flag2, flag3;  direction, swingDirection -> flag5;
// stage, shakeCount (shakes or hits taken, the blade's stop, the
// catapult's launch speed) -> flag6;  timer -> flag7;  tilt -> flag8;  flag,
// creakPlayed (the creak or whoosh of this swing) -> flag9;  stopping, hit
// (the blade asked to stop) -> flag10;  landed -> flag12;  floorOffset ->
// value2;  clipRect -> clip;  spin, angularSpeed -> angleSpeed;  quad ->
// rect.  Signed values are kept in the unsigned bytes.
#pragma once

#include <cstdint>

#include "game/view/free_rect.h"
#include "platform/types.h"

class FreeSprite {
public:
    FreeSprite() { Reset(); }

    // Clears the state, the general-purpose values and flags, the angles and
    // the pending move; the clip rectangles, the quads and the blade's hit
    // rectangle are kept.
    void Reset();

    // clip = *r when given; the renderer then clips to drawClip.
    void SetClip(const Rect* r);
    // clip = the level's bounds.
    void ResetClip();
    // drawRect and drawClip: rect and clip moved from level to view
    // coordinates, drawClip cut to the view. Nothing while not active.
    void SetDrawRect();
    Rect GetBounds() const { return rect.GetBounds(); }

    void StartAngle(float a) { angle = prevAngle = a; }
    void ChangeAngle(float a) {
        prevAngle = angle;
        angle = a;
    }
    float Angle() const { return angle; }
    float PrevAngle() const { return prevAngle; }

    int16_t state{};  // the chandelier's, the throne's, a rope's or the chopper's state
    int16_t value1{}, value2{};
    int32_t long1{}, long2{}, long3{}, long4{};
    uint8_t flag1{}, flag2{}, flag3{}, flag4{}, flag5{}, flag6{}, flag7{}, flag8{};
    uint8_t active{};   // placed and in use
    uint8_t visible{};  // shown
    uint8_t flag9{}, flag10{}, flag11{}, flag12{};
    Rect clip{};          // in level coordinates
    Rect hitRect{};       // the swinging blade's 32 x 22 tip, where it cuts
    Rect* clipPtr{};      // what the renderer clips to: drawClip once a clip is set
    Rect drawClip{};      // clip in view coordinates, cut to the view
    float angleSpeed{};   // degrees per step
    FreeRect rect{};      // the current quad, level coordinates
    FreeRect prevRect{};  // the previous quad
    FreeRect drawRect{};  // rect in view coordinates
    Point moveDelta{};    // movement since the last drawing
    float angle{};        // degrees
    float prevAngle{};
};

// Moves the quad by (dh, dv) and adds the move to moveDelta.
void OffsetFreeSprite(FreeSprite* sprite, int16_t dh, int16_t dv);
