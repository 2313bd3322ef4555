// Placing sprites by the geometry of their frames: sizing a sprite's
// rectangle to a frame, reading a frame's hot rectangles and align points in
// level coordinates, and moving a sprite so that one of its align points
// lands on a point of another sprite, of a part or on a coordinate, with the
// flips and quarter turns of both. The game seats weapons and carried things
// in hands, keeps parts on their bodies and keeps an anchor point still from
// frame to frame of an animation this way.
//
// A sprite's current frame is the frame at its step in its current array.
// The routines that size a rectangle leave the width and height they used in
// rectW and rectH. A routine whose sprite has no current frame (or whose
// target frame is missing) changes nothing.
//
// Sizing modes, per axis: 0 keeps the centre of the old rectangle, a negative
// mode its right (bottom) edge, any other mode its left (top) edge.
//
// An align point (0, 0) counts as unset where a routine says so; the placing
// routines use the point as it is, and callers test IsValidAlignPoint where a
// frame may lack it.
#pragma once

#include <cstdint>

#include "engine/sprites/frame.h"
#include "engine/sprites/sprite_base.h"
#include "engine/sprites/sprite_class.h"
#include "platform/types.h"

// The frame's size centred on (h, v); an odd size puts the extra pixel right
// of and below the point.
void CenterRectToFrame(Rect* rect, int16_t h, int16_t v, const Frame* frame);
// Resizes the rectangle to the frame turned a quarter (the frame's height as
// width, its width as height), per axis by the modes.
void SetRectToFrame_Angle(Rect* rect, const Frame* frame, int8_t hMode, int8_t vMode);
// SetRectToFrame_Angle on the sprite's rectangle with its current frame.
void ResizeSprite_Angle(SpriteBase* sprite, int8_t hMode, int8_t vMode);
// Resizes the sprite's rectangle to the frame by the modes, width and height
// exchanged for quarter turns 1 and 3.
void SetRectToFrame2(SpriteBase* sprite, const Frame* frame, int8_t hMode, int8_t vMode);

// Hot rectangle n of the current frame in level coordinates, mirrored inside
// the sprite's rectangle when flipH is set (flipV and turns are not applied);
// the empty rectangle when the frame has no hot rectangle n. Where the
// sprite's rectangle is not the frame's size, each corner's offset from the
// frame's top left is scaled by the ratio of the sizes, in integers rounding
// toward zero.
Rect GetHotRect(const SpriteBase* sprite, int16_t n);
// realRect = hot rectangle 0; with useRect, the sprite's rectangle when that
// hot rectangle is empty.
void SetSpriteReal(SpriteClass* sprite, uint8_t useRect);
// Align point n of the current frame is not (0, 0).
bool IsValidAlignPoint(const SpriteBase* sprite, int16_t n);
// Align point n of the current frame in level coordinates, mapped and
// mirrored as GetHotRect does; (0, 0) for an unset point.
Point GetAlignPoint(const SpriteBase* sprite, int16_t n);

// Moves `sprite` so that its align point n lands on align point m of
// `target`; nothing when either is none. The rectangle takes the frame's own
// size (the sprite's scale is not applied).
void AlignSprite(SpriteBase* sprite, int16_t n, const SpriteBase* target, int16_t m);
// Gives the sprite the target's flips and turns, then AlignSprite.
void AlignPart(SpriteBase* sprite, int16_t n, const SpriteBase* target, int16_t m);
// AlignSprite onto part p of the target.
void AlignSpriteToPart(SpriteBase* sprite, int16_t n, SpriteClass* target, int16_t p, int16_t m);
// Moves the sprite so that its align point n lands on the level point (x, y).
void AlignSpriteToCoord(SpriteBase* sprite, int16_t n, int16_t x, int16_t y);

// Switches the sprite to another frame of its array keeping align point n
// where it was; a negative newStep means step + animDir. An animDir of 0 is
// the fatal error "The sprite has an animation direction value of 0.".
void AlignNextStep(SpriteClass* sprite, int16_t n, int16_t newStep);
// Switches the sprite to frame newStep of another action so that the new
// frame's align point m (n when m is negative) lands where point n of the
// old frame was; records the old action in prevAction, clears actionCount
// and turns the parts off.
void AlignNextAction(SpriteClass* sprite, int16_t action, int16_t newStep, int16_t n, int16_t m);
