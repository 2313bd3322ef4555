// The plans of the sample castle's rooms: per room two grids of characters,
// the back (layers 0 and 1) and the front (layers 3 to 8), and optionally a
// third of stamps for cells that need one beside their front piece, and a
// fourth for the few cells that hold yet another piece; each character a
// piece placed into the layer its legend gives. Changing a room is editing
// its rows.
#pragma once

#include <cstdint>
#include <vector>

class PlistTag;

// What a plan's character stands for: '.' is no piece.
struct PieceLegend {
    char symbol;
    uint16_t piece;
    int16_t layer;
};

struct RoomPlan {
    const char* name;
    int16_t columns;
    int16_t rows;
    std::vector<const char*> back;
    std::vector<const char*> front;
    std::vector<const char*> sideExits;
    int doorExits;  // entries, empty but for the names below
    const char* skyMap;
    std::vector<const char*> pieceSets = {};      // the room's own sets after the basic two
    std::vector<const char*> doorExitNames = {};  // the first door exits' names
    std::vector<const char*> stamps = {};         // layer-8 stamps over the front; empty: none
    // Characters of this room alone, read before the shared legend.
    std::vector<PieceLegend> ownLegend = {};
    // Fills the room's "Piece Params" (one dictionary per cell index); none:
    // the room has none.
    void (*pieceParams)(PlistTag* params) = nullptr;
    // Placed last, over the other grids: a piece in a cell whose front and
    // stamp are taken (a lock laid over a door and its doorway); empty: none.
    std::vector<const char*> overlay = {};
};

constexpr int16_t kRoomLayers = 9;

const std::vector<PieceLegend>& RoomLegend();
const std::vector<RoomPlan>& CastleRoomPlans();
