// The finished scenery of a labyrinth: edge and corner pieces on the rock
// around open space, trims and tunnel mouths, hanging strands, the keys,
// wide openings between rooms and a variety pass; then the runs of ceiling,
// floor and face pieces cycled through their four variants.
#include "engine/app/random.h"
#include "engine/core/errors.h"
#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/levels/labyrinth/auto_pieces.h"
#include "game/levels/labyrinth/labyrinth.h"

namespace {
constexpr uint16_t kRock = 15501, kTopEdge = 16785, kBottomEdge = 15505, kRightFace = 15760, kLeftFace = 15765;
constexpr uint16_t kWallBack = 15500, kRightBack = 15756, kTunnel = 17558;
constexpr uint16_t kRightCap = 15504, kLeftCap = 15509, kRightFloorCap = 16784, kLeftFloorCap = 16789;
constexpr uint16_t kStrandTop = 16012, kKnot = 16014, kKnotStart = 16015, kKnotRun = 16270, kKnotEnd = 16271,
                   kStrand = 16268;
constexpr const char* kTexturing = "TextureLabyrinth";

// The texturing draws report under the routine's own name.
#define TextureDraw(n) RandomOfIn(kTexturing, n)

int32_t L1(int32_t x, int32_t y) { return PieceAt(1, x, y); }
int32_t L3(int32_t x, int32_t y) { return PieceAt(3, x, y); }
void Auto(int32_t x, int32_t y, uint16_t piece) { SetAutoPiece(int16_t(x), int16_t(y), piece); }
void Item(int32_t x, int32_t y) { PlaceLabyItem(int16_t(x), int16_t(y), &itemPlaceDelay); }

// Turns one rock cell into the piece that suits its open neighbours. Later tests overwrite earlier
// ones: floor edge, ceiling edge, right side, then left side, so a cell open on both sides ends
// with a left piece. Within a side, open space below wins over open space above.
void EdgeCell(int32_t x, int32_t y) {
    const int32_t above = L3(x, y - 1);
    if (above == 0 || above == 3654 || above == 3655) {
        SetPieceAt(3, x, y, kTopEdge);
        Item(x, y - 1);
    }
    if (L3(x, y + 1) == 0) SetPieceAt(3, x, y, kBottomEdge);
    // The scan runs left to right, so rock on this side is still plain 15501 and everything else
    // inside the level counts as open, except 18071 from the middle of a tunnel room.
    const int32_t right = L3(x + 1, y);
    if (right != -1 && right != kRock) {
        if (L3(x, y + 1) == 0)
            SetPieceAt(3, x, y, 16275);
        else if (L3(x, y - 1) == 0)
            SetPieceAt(3, x, y, 16019);
        else if (right != 18071)
            SetPieceAt(3, x, y, kRightFace);
    }
    // The left neighbour has already been visited and may be an edge piece by now, so the open
    // values are named here one by one.
    const int32_t left = L3(x - 1, y);
    if (left == 0 || left == 15502 || left == 15503) {
        if (L3(x, y + 1) == 0)
            SetPieceAt(3, x, y, 16274);
        else if (L3(x, y - 1) == 0)
            SetPieceAt(3, x, y, 16018);
        else
            SetPieceAt(3, x, y, kLeftFace);
    }
}

void LeftTunnelMouth(int32_t x, int32_t y) {
    SetPieceAt(3, x, y, 17557);
    SetPieceAt(3, x, y + 1, 17813);
    SetPieceAt(1, x, y + 1, 17048);
    SetPieceAt(1, x, y + 2, 17304);
    // The ledge reaches four cells into the room, its piece numbers falling to the left: 17047,
    // 17046, 17045, then 17044 at x - 4. The row below runs 256 higher, and items may land on top
    // of the ledge.
    for (int32_t j = 0; j < 3; j++) {
        SetPieceAt(3, x - 1 - j, y + 1, uint16_t(17047 - j));
        SetPieceAt(3, x - 1 - j, y + 2, uint16_t(17303 - j));
        Item(x - 1 - j, y);
    }
    SetPieceAt(3, x - 4, y + 1, 17044);
    SetPieceAt(3, x - 4, y + 2, 17300);
    Item(x - 4, y);
    Auto(x - 3, y, 2936);
    Auto(x - 3, y + 1, 3192);
    Auto(x - 3, y + 2, 3448);
}

void RightTunnelMouth(int32_t x, int32_t y) {
    SetPieceAt(3, x, y, 17561);
    SetPieceAt(3, x, y + 1, 17817);
    SetPieceAt(3, x + 1, y, kRightBack);
    SetPieceAt(1, x, y + 1, kWallBack);
    SetPieceAt(1, x, y + 2, kWallBack);
    SetPieceAt(4, x + 1, y + 1, 801);
    SetPieceAt(4, x + 1, y + 2, 801);
    for (int32_t i = 0; i < 3; i++) {
        SetPieceAt(3, x + 1 + i, y + 1, uint16_t(17046 + i));
        SetPieceAt(3, x + 1 + i, y + 2, uint16_t(17302 + i));
        Item(x + 1 + i, y);
    }
    // TrimCell meets 17049 and 17305 later in the same scan, one and two rows down, and trims the
    // background to their right.
    SetPieceAt(3, x + 4, y + 1, 17049);
    SetPieceAt(3, x + 4, y + 2, 17305);
    Item(x + 4, y);
    SetPieceAt(1, x + 4, y + 1, kWallBack);
    SetPieceAt(1, x + 4, y + 2, kWallBack);
    Auto(x + 3, y, 2936);
    Auto(x + 3, y + 1, 3192);
    Auto(x + 3, y + 2, 3448);
}

void TrimCell(int32_t x, int32_t y, int32_t c) {
    switch (c) {
        case 16019:
        case 17049:
            if (L3(x + 1, y) == 0) Auto(x + 1, y, 33);
            break;
        case kRightFace:
            if (L1(x + 1, y) == kAutoPiece) {
                Auto(x, y, kWallBack);
                TexturePiece(int16_t(x + 1), int16_t(y), kRightBack);
            }
            // A ceiling edge up and to the right means the wall meets the ceiling here, so the
            // cell above becomes a cap; a floor edge down and to the right does the same for the
            // cell below. CycleLabyPieces restarts its runs at these caps.
            if (L3(x + 1, y - 1) == kBottomEdge) {
                Auto(x, y - 1, kWallBack);
                SetPieceAt(3, x, y - 1, kRightCap);
            }
            if (L3(x + 1, y + 1) == kTopEdge && L3(x, y - 1) != 16019) SetPieceAt(3, x, y + 1, kRightFloorCap);
            break;
        case kLeftFace:
            if (L1(x - 1, y) == kAutoPiece && L1(x, y) == 0) Auto(x, y, kAutoPiece);
            if (L3(x - 1, y - 1) == kBottomEdge) {
                Auto(x, y - 1, kWallBack);
                SetPieceAt(3, x, y - 1, kLeftCap);
                SetPieceAt(2, x, y, 31);
            }
            if (L3(x - 1, y + 1) == kTopEdge && L3(x, y - 1) != 16018) SetPieceAt(3, x, y + 1, kLeftFloorCap);
            break;
        case kBottomEdge:
            Auto(x, y, kWallBack);
            SetPieceAt(2, x, y + 1, 31);
            break;
        case 16275:
            TexturePiece(int16_t(x + 1), int16_t(y), kRightBack);
            break;
        case 17305:
            if (L1(x + 1, y) == kAutoPiece) Auto(x + 1, y, 286);
            break;
        case kTunnel:
            if (L3(x, y) == kTunnel && L3(x - 1, y) == 0) LeftTunnelMouth(x, y);
            // The cell is read again because LeftTunnelMouth may just have replaced it with 17557.
            if (L3(x, y) == kTunnel && L3(x + 1, y) == 0) RightTunnelMouth(x, y);
            break;
        default:
            break;
    }
}

// A strand hangs from a ceiling edge at column x of a room down to the
// floor, knotted in random runs.
void HangStrand(int32_t x, int32_t Y) {
    Auto(x, Y + 4, kStrandTop);
    bool knotted = false;
    for (int32_t y = Y + 5; y < labyHeight && L1(x, y) == kAutoPiece; y++) {
        // One draw in six starts or keeps up a knotted run; otherwise one in three ends it, and
        // the remaining draws leave the state as it was.
        if (TextureDraw(6) == 0)
            knotted = true;
        else if (TextureDraw(3) == 0)
            knotted = false;
        int32_t above = L1(x, y - 1);
        if (knotted) {
            // A knot learns that it is a run only from the next row, so the piece above is
            // corrected afterwards. Three knotted rows followed by a plain one become 16015,
            // 16270, 16270, 16271, while a single knotted row keeps 16014.
            if (above == kKnot) {
                Auto(x, y - 1, kKnotStart);
                above = kKnotStart;
            }
            Auto(x, y, above == kKnotStart || above == kKnotRun ? kKnotRun : kKnot);
        } else {
            Auto(x, y, above == kKnotStart || above == kKnotRun ? kKnotEnd : kStrand);
        }
    }
}

void HangStrands() {
    for (int16_t v = 0; v < labySizeV; v++) {
        for (int16_t h = 0; h < labySizeH; h++) {
            const int32_t X = 21 * h, Y = 14 * v;
            // Both the ceiling at row 3 and the floor at row 10 must still carry their plain edge
            // pieces, so this has to come before CycleLabyPieces varies them.
            for (const int32_t x : {X + 5, X + 15})
                if (L3(x, Y + 3) == kBottomEdge && L3(x, Y + 10) == kTopEdge) HangStrand(x, Y);
        }
    }
}

// The keys in the first room of the keys' row, from a random column on,
// that has a free spot; an alert when none has.
void PlaceKeys() {
    keysRoomH = int8_t(TextureDraw(labySizeH));
    const int8_t start = keysRoomH;
    do {
        const int32_t X = 21 * keysRoomH, y = 14 * keysRoomV + 8;
        (void)TextureDraw(2);  // drawn, but the left spot is always tried first
        // Row 8 is taken at this column in a tunnel room, and also where a tunnel from the left
        // ends in the room, because its ledge covers columns 3-6. The right spot is blocked in the
        // same way by a tunnel on that side.
        if (L3(X + 4, y) == 0) {
            SetPieceAt(4, X + 4, y, 1561);
            return;
        }
        if (L3(X + 16, y) == 0) {
            SetPieceAt(4, X + 16, y, 1560);
            return;
        }
        keysRoomH = int8_t(keysRoomH + 1 >= labySizeH ? 0 : keysRoomH + 1);
    } while (keysRoomH != start);
    AlertDialog("Failed to place keys in the labyrinth.", "", "OK");
}

void OpenWideOpenings() {
    for (int16_t v = 0; v < labySizeV; v++) {
        for (int16_t h = 0; h + 1 < labySizeH; h++) {
            const int32_t X = 21 * h, y0 = 14 * v + 4;
            // Column 19 is inside the wall and stays plain rock at this height unless a passage
            // was cut. For a passage between two open rooms, layer 3 is emptied from column 13
            // here to column 6 of the next room.
            if (L3(X + 13, y0) != 0 || L3(X + 19, y0) == kRock || L3(X + 34, y0) != 0) continue;
            for (int32_t x = X + 13; x <= X + 27; x++)
                for (int32_t y = y0; y <= y0 + 5; y++) SetPieceAt(3, x, y, 0);
        }
    }
}

bool IsDecoration(int32_t piece) { return piece == 16524 || piece == 16525 || piece == 16780 || piece == 16781; }

void VaryBackground(int32_t x, int32_t y) {
    const int32_t b = L1(x, y);
    if (b == kAutoPiece) {
        if (TextureDraw(7) != 0 || IsDecoration(L1(x - 1, y))) return;
        // With background below as well, one time in four a matching pair is set, 16525 over 16781
        // or 16524 over 16780, the lower piece being 256 higher.
        if (L1(x, y + 1) == kAutoPiece && TextureDraw(4) == 0) {
            const bool first = TextureDraw(4) == 0;
            Auto(x, y, first ? 16525 : 16524);
            Auto(x, y + 1, first ? 16781 : 16780);
            return;
        }
        if (L1(x, y - 1) != kAutoPiece) return;
        const uint32_t s = TextureDraw(4);
        const uint32_t t = TextureDraw(4);
        // Single pieces: t 0 takes the upper half of a pair, t 1 the lower half, and 2 or 3 leave
        // the cell plain.
        if (t == 0) Auto(x, y, s == 0 ? 16525 : 16524);
        if (t == 1) Auto(x, y, s == 0 ? 16781 : 16780);
    } else if (b == kStrand) {
        if (TextureDraw(7) == 0)
            Auto(x, y, 16013);
        else if (TextureDraw(6) == 0)
            Auto(x, y, 16269);
    }
}

void VaryStructure(int32_t x, int32_t y) {
    const int32_t c = L3(x, y);
    if (c == kTunnel) {
        if (TextureDraw(4) == 0) SetPieceAt(3, x, y, TextureDraw(2) == 1 ? 17560 : 17559);
    } else if (c == kRock) {
        constexpr uint16_t kFills[] = {16526, 16527, 16782, 16783};
        // No plain rock is left after this, so every step that tests for 15501 has to come
        // earlier.
        SetPieceAt(3, x, y, kFills[TextureDraw(4)]);
    }
}

template <class Visit>
void EachCell(Visit visit) {
    for (int32_t y = 0; y < labyHeight; y++)
        for (int32_t x = 0; x < labyWidth; x++) visit(x, y);
}
}  // namespace

void TextureLabyrinth() {
    itemPlaceDelay = 0;
    // The edges are finished over the whole level before any trimming, because TrimCell reads edge
    // pieces to the right and below as well.
    EachCell([](int32_t x, int32_t y) {
        if (L3(x, y) == kRock) EdgeCell(x, y);
    });
    EachCell([](int32_t x, int32_t y) { TrimCell(x, y, L3(x, y)); });
    HangStrands();
    PlaceKeys();
    OpenWideOpenings();
    EachCell([](int32_t x, int32_t y) {
        VaryBackground(x, y);
        VaryStructure(x, y);
    });
}

void CycleLabyPieces() {
    for (int32_t y = 0; y < labyHeight; y++) {
        int32_t ceilingRun = 0, floorRun = 0;
        for (int32_t x = 0; x < labyWidth; x++) {
            const int32_t c = L3(x, y);
            // The cap sets the count to 3 and the step at the end makes it 4, so the next ceiling
            // piece starts at variant 0: 15505, 15506, 15507, 15508, then 15505 again.
            if (c == kRightCap) ceilingRun = 3;
            if (c == kRightFloorCap) floorRun = 3;
            if (c == kBottomEdge) SetPieceAt(3, x, y, uint16_t(kBottomEdge + ceilingRun % 4));
            if (c == kTopEdge) SetPieceAt(3, x, y, uint16_t(kTopEdge + floorRun % 4));
            ceilingRun++;
            floorRun++;
        }
    }
    for (int32_t x = 0; x < labyWidth; x++) {
        int32_t rightRun = 0, leftRun = 0;
        for (int32_t y = 0; y < labyHeight; y++) {
            const int32_t c = L3(x, y);
            // Down a wall the variants lie 256 apart. Below a right cap the faces run 15760,
            // 16016, 16272, 16528; a left cap sets 2, so its first face is variant 3, 16533,
            // followed by 15765.
            if (c == kRightCap) rightRun = 3;
            if (c == kLeftCap) leftRun = 2;
            if (c == kRightFace) SetPieceAt(3, x, y, uint16_t(kRightFace + 256 * (rightRun % 4)));
            if (c == kLeftFace) SetPieceAt(3, x, y, uint16_t(kLeftFace + 256 * (leftRun % 4)));
            rightRun++;
            leftRun++;
        }
    }
}
