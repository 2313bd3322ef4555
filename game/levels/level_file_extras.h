// What the game derives from a loaded level's piece sets: its own stair
// pieces, the flags of its special sets, and the game's piece properties
// for alpha and shadow pieces, asked by the engine's piece-set loader.
#pragma once

#include <cstdint>

class Level;
class LevelExtra;
class PieceSet;

// The custom stair pieces: the first property-249 piece of a set (not its
// first piece) and the piece before it, from the first set that has one.
void RU3_SetupCustomStairs(Level* level, LevelExtra* extra);
// The water, tangled-roots and laboratory flags: a set named exactly
// "Water" or "Tangled Roots", the level "Laboratory".
void RU3_CheckPieceSets(Level* level, LevelExtra* extra);

// The game's piece-property hook: 7 for a piece of an alpha picture that is
// nowhere fully opaque, or partly opaque without an opaque 0x7FFF pixel; 9
// partly opaque with one; 3 or 4 for a shadow piece without or with
// transparent pixels; -1 (the engine's own value) otherwise.
int16_t CalcCustomPieceProp(PieceSet* set, uint16_t piece);

// Properties of the game's own pieces.
constexpr int16_t kStairStepProperty = 249;
constexpr int16_t kShadowProperty = 3;
constexpr int16_t kShadowWithHolesProperty = 4;
constexpr int16_t kAlphaProperty = 7;
constexpr int16_t kAlphaWithOpaqueKeyProperty = 9;
