// The piece-combination rules of the stair builder: where a stair piece is
// laid over a layer-4 piece that is already there, some pairs become a
// third piece that shows both. The rules live in pieceHASH, filled once at
// start-up and never emptied; a rule (a, b) also answers (b, a).
#pragma once

#include <cstdint>

#include "engine/core/atomic_lists.h"
#include "engine/core/hash_table.h"

struct HashLink : AtomicLink {
    uint16_t first{}, second{}, combined{};
};

extern HashTableTemplate<HashLink> pieceHASH;

// Adds the 14 rules (start-up).
void SetupPieceHash();
// Adds one rule; the flag is not used.
void AddHashPiece(uint16_t first, uint16_t second, uint16_t combined, uint8_t flag);

// (first + second) x 1234577: the same for both orders of a pair.
uint32_t HashProc(const HashLink* link, void* data);
// The pairs match in either order.
Boolean CompProc(const HashLink* a, const HashLink* b, void* data);

// The combined piece of the pair's rule; 0 when the pair has none.
uint16_t CombinedPiece(uint16_t first, uint16_t second);
