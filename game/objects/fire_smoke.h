// Fire, smoke, glows and flashes made as short-lived effects, and the two
// operations that darken a burning sprite and fade a dying one. Each spawner
// takes the highest free slot of its pool (the cursor left on it), sets the
// effect's first frame, place and motion and leaves the rest to the pass of
// that pool; with the pool full it makes nothing.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteClass;
class SpriteVT;

// A glow centred on (h, v): a candle's (kind 0) flickers for as long as the
// room lasts and takes over the candle's stamp at `cell`, clearing it from
// layer 8 when the cell lies in the level; an electric glow (any other kind)
// fades out once.
void CandleLight(int32_t cell, int32_t piece, int16_t h, int16_t v, uint8_t kind);
// n small flames of the bosses' kind rising from the bottom of the rectangle.
void DoSmallFlames(const Rect* r, int8_t n);
// n dark puffs rising slowly from the bottom of the rectangle, fading in.
void DoFireSmoke(const Rect* r, int8_t n);
// A puff of smoke standing on (h, v). False when the pool was full.
bool DoSmokePuff(int16_t h, int16_t v);
// A rising cloud of smoke centred on (h, v), drifting two frames first.
void DoSmokeCloud(int16_t h, int16_t v);
// A white flash standing on (h, v) that fades in four steps.
void DoFlash(int16_t h, int16_t v);
// A fire centred on (h, v) that burns until the room is left.
void NewFire(int16_t h, int16_t v);
// n clouds of smoke among the special effects over the wall's rectangle
// (dark ones with dark), then 50 sparks from its centre: also with n 0 and
// with the special pool full.
void SmokeAndSparks(const Rect* wallRect, int8_t n, uint8_t dark);
// A burning sprite darkens: each colour level below 8 becomes 3, the others
// drop by 4. True while any level still changed.
bool AnimateSprite_Fire(SpriteClass* sprite);
// A sprite marked to fade (effect::Fading) loses 4 alpha a call and
// is switched off once its alpha is 4 or less.
void AnimateSprite_FadeAway(SpriteVT* sprite);
