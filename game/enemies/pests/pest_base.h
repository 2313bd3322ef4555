// The pest family's base: the kinds that share the PEST pool, how a pest
// starts an action and is placed, and the services every walking pest uses
// (the bounds switch-off, the exit test, the turn-back and the bomb-wall
// test). The pests' roles in the general storage are in pest_roles.h.
//
// Every routine here and in the kinds' files acts on the pest under the
// cursor pestNum unless it takes the pest as an argument.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"
#include "game/enemies/pests/pest_roles.h"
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

// The drawer's names for a walker's hide flag and hide rectangle.
inline int8_t& PestInBombWall(SpriteVT& p) { return pest::HideFlag(p); }
inline Rect PestBombWallPart(const SpriteVT& p) { return pest::HideRect(p); }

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
