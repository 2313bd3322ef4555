// Moths: pairs that flutter round a light, made with their generator when
// the room's moth marker comes near the view and gone with it.
//
// A moth's fields: bright -> level;  option (effect::Option: its tint
// follows its brightness);  hPos, vPos (its centre, 24.8) -> posH, posV.
#pragma once

#include <cstdint>

class SpriteVT;

// A moth generator circling (h, v) and its two moths; the marker's piece is
// lifted off the level until the generator goes.
void ActivateMoths(int32_t cell, uint16_t piece, int16_t h, int16_t v);
// One step of a moth: wings, a jittered target, the glow, steering at most
// 4 pixels a step, off the ceiling, and the flight.
void MoveMoth(SpriteVT& moth);
