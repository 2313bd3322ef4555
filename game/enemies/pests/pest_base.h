// The pest family's base: the kinds that share the PEST pool, the pest
// fields under their names, how a pest starts an action and is placed, and
// the services every walking pest uses (the bounds switch-off, the exit
// test, the turn-back and the bomb-wall test).
//
// Every routine here and in the kinds' files acts on the pest under the
// cursor pestNum unless it takes the pest as an argument.
//
// The pests' Parts name the sprite's fields otherwise; in storage order:
//   stepTime (frame hold) -> base.actionCount;  active -> base.on;
//   second -> base.drawRect;  rotation -> base.turns;  real -> realRect;
//   stateA (a spider's thread: 1 down, -1 up) -> dirV;  stateD, stateE ->
//   byteA, byteB;  stateF -> byteD;  kind -> byteJ;  alive -> byteP;
//   stateT -> byteT;  timerB (rope wait) -> shortB;  timerD (rope-end
//   wait) -> shortD;  timerG (a spider's drop wait) -> shortG;  posX, posY
//   -> posH, posV;  lookupTable -> lookup;  riding -> lift;  extra, other
//   -> rect1, rect2;  byteG (exiting) -> byte7;  countC (free fall) ->
//   short3;  longA (turn-back cooldown) -> long1;  flagK (rope choice) ->
//   byte19;  flagP (in a bomb wall) -> byte24;  rectD (the bomb wall's
//   part drawn over the pest) -> short6..short9;  longB, longC (origin
//   cell and piece) -> long2, long3;  floatA, floatB (a spider's swing) ->
//   real1, real2.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "platform/types.h"

struct ALSound;

namespace pest {
constexpr int8_t kBat = 1, kRat = 2, kMosquito = 3, kSnake = 4, kVulture = 5, kBird = 6, kBook = 7, kPod = 8,
                 kBottle = 9, kSpider = 10, kGrub = 11;
constexpr uint8_t kRopeMask = 41;      // layer 4: a rope pixel
constexpr uint8_t kRopeStopper = 139;  // the wall value at a rope's end
constexpr uint8_t kPassable = 139;     // wall values above this stop a pest
constexpr uint16_t kDropStamp = 3342, kNoDescentStamp = 3085, kExitStamp = 3600;
constexpr int32_t kTurnCooldown = 30;  // steps after a turn-back
}  // namespace pest

// The pest under the cursor.
SpriteVT& CurrentPest();

inline int8_t& PestKind(SpriteVT& p) { return p.byteJ; }
inline int8_t& PestAlive(SpriteVT& p) { return p.byteP; }
inline int8_t& PestExiting(SpriteVT& p) { return p.byte7; }
inline int16_t& PestFreeFall(SpriteVT& p) { return p.short3; }
inline int32_t& PestTurnCooldown(SpriteVT& p) { return p.long1; }
inline int8_t& PestRopeChoice(SpriteVT& p) { return p.byte19; }
inline int8_t& PestInBombWall(SpriteVT& p) { return p.byte24; }
Rect PestBombWallPart(const SpriteVT& p);

// How the rectangle is placed for the frame `step` of a newly started action
// (or a new step of the same one).
enum class PestPlace {
    kRecentred,     // on the old centre
    kBottom,        // bottom kept, centred on the old centre x
    kTop,           // top kept, centred on the old centre x
    kFront,         // the edge the pest faces kept (centre x when facing 0)
    kBack,          // the edge behind it kept (centre x when facing 0)
};

// Starts `action` at `step` on the pest (the old action kept as prevAction,
// no frame hold, parts off) and places its rectangle.
void StartPestAction(SpriteVT& p, int16_t action, int8_t step, PestPlace place);
// The same placement centred on the point.
void StartPestActionAt(SpriteVT& p, int16_t action, int8_t step, int16_t h, int16_t v);
// Resizes the rectangle to the current frame.
void PlacePest(SpriteVT& p, PestPlace place);

// The layer-8 stamp of the cell under the point; -1 outside the cells.
int32_t StampUnder(int16_t h, int16_t v);

// A rope below the pest's feet, for rats and snakes that climb down: none
// where the stamp under its feet forbids the descent.
bool RopeBelow(const SpriteVT& p);
// From a rope pixel at (h, y), the point 4 pixels in from the rope's left
// edge (the search stops at the level's left edge). `byWall` follows the
// wall value, else the layer-4 rope mask.
int16_t RopeGrip(int16_t h, int16_t y, bool byWall);

// A live pest (bottles aside) that has left the level's outer action
// rectangle goes off and gives its stamp back to its cell.
void CheckPestBounds();
// Sets and answers the pest's exiting flag when its centre stands within 7
// pixels of the centre of a cell stamped as an exit (a medusa's snake takes
// the level's side cells for exits).
bool CheckPestExit(SpriteVT* p);
// The current pest turns back: facing, flip and speed, and a cooldown.
void PestReverse();
// True when a bomb-wall half lies 8 or 16 pixels ahead of the pest (the
// nearer first), its part to draw over the pest saved.
bool CheckBombWalls(SpriteVT* p);

// A sound at the pest: the level rectangle mapped to the view.
void PlayPestSound(SpriteVT& p, ALSound* sound);
