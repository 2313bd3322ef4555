// The layout of a labyrinth: rock with room interiors, the two door rooms,
// two shafts down from every row, random side passages, the repair that
// joins every unreachable room to a reachable neighbour, and tunnel rooms.
#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/game_state.h"
#include "game/levels/labyrinth/auto_pieces.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/rule_pieces.h"

int8_t labySizeH, labySizeV, roomRandH, tunnelPerc;
int16_t labyWidth, labyHeight;
int16_t doorRoom[2];
int8_t keysRoomV, keysRoomH;
int8_t itemPlaceDelay;
Array<int8_t> labyPestType;
uint8_t* labyAccess;

namespace {
constexpr int16_t kRoomW = 21, kRoomH = 14;
constexpr uint16_t kRock = 15501, kEdge = 15500, kTunnelTop = 17558, kTunnelBottom = 17814;
constexpr uint16_t kPlatform = 15503, kBeamMiddle = 31;
constexpr uint16_t kLevelFlags = 1552, kUndergroundMusic = 2318;
constexpr uint16_t kTopDoorLink = 1792, kBottomDoorLink = 1793, kLock = 2886;
constexpr uint16_t kStartMarker = rule_piece::kFootStart, kStartOffset = 3089, kSnake = 258;
constexpr int8_t kStampLayer = 8;

// Opens a cell: layer 3 goes to 0, which later tests read as open space, and the background goes
// into its piece set's layer. The ropes and the texturing look for it in layer 1.
void Carve(int32_t x, int32_t y) {
    SetPieceAt(3, x, y, 0);
    SetAutoPiece(int16_t(x), int16_t(y), kAutoPiece);
}

void CarveBlock(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (int32_t x = left; x <= right; x++)
        for (int32_t y = top; y <= bottom; y++) Carve(x, y);
}

// Room columns are stored one after another: with labySizeV 6, room (2, 3) is entry 15. Callers
// keep h and v inside the grid.
uint8_t& Access(int16_t h, int16_t v) { return labyAccess[h * labySizeV + v]; }

// Every cell outside the room interiors is rock; the first and last room
// rows stay solid.
void FillRock() {
    for (int32_t y = 0; y < labyHeight; y++) {
        for (int32_t x = 0; x < labyWidth; x++) {
            const int32_t rx = x % kRoomW, ry = y % kRoomH;
            if (rx >= 3 && rx <= 17 && ry >= 4 && ry <= 9 && y >= kRoomH && y <= labyHeight - kRoomH)
                Carve(x, y);
            else
                SetPieceAt(3, x, y, kRock);
        }
    }
}

void CutShaft(int32_t X, int32_t Y) {
    // Rows 10-17 reach from under this room's interior through row 3 of the room below, whose
    // interior begins at row 4.
    CarveBlock(X + 8, Y + 10, X + 12, Y + 17);
    // Row 0 is left alone: it is open when a shaft comes down from above and rock otherwise, and
    // MakeLabyRopes takes that rock as the top of a shaft chain.
    for (int32_t y = Y + 1; y <= Y + 3; y++) {
        for (int32_t x = X + 8; x <= X + 12; x++) {
            SetPieceAt(3, x, y, 0);
            if (y == Y + 1) SetAutoPiece(int16_t(x), int16_t(y), kAutoPiece);
        }
    }
}

// Carves five columns by three rows, with an edge piece to the left and background alone to the
// right. The door's pieces then go on columns x0 and x0 + 1, and the ropes later look in layer 3
// for 3143 and 3655 to break off around it.
void PlaceDoor(int32_t x0, int32_t y0) {
    for (int32_t x = x0 - 1; x <= x0 + 5; x++) {
        for (int32_t y = y0; y <= y0 + 2; y++) {
            if (x == x0 - 1)
                SetAutoPiece(int16_t(x), int16_t(y), kEdge);
            else if (x <= x0 + 4)
                Carve(x, y);
            else
                SetAutoPiece(int16_t(x), int16_t(y), kAutoPiece);
        }
    }
    constexpr uint16_t kFrame[3][2] = {{3142, 3143}, {3398, 3399}, {3654, 3655}};
    constexpr uint16_t kLeaf[3][2] = {{2878, 2879}, {3134, 3135}, {3134, 3135}};
    for (int32_t row = 0; row < 3; row++)
        for (int32_t col = 0; col < 2; col++)
            SetAutoPiece(int16_t(x0 + col), int16_t(y0 + row), kFrame[row][col]);
    for (int32_t row = 0; row < 3; row++)
        for (int32_t col = 0; col < 2; col++)
            SetAutoPiece(int16_t(x0 + col), int16_t(y0 + row), kLeaf[row][col]);
}

void BuildTopDoorRoom(int32_t x0, int32_t y0, uint8_t west) {
    SetAutoPiece(int16_t(x0), int16_t(y0 + 1), kTopDoorLink);
    SetAutoPiece(int16_t(x0 + 1), int16_t(y0 + 1), kLock);
    if (!west) {
        SetAutoPiece(int16_t(x0), int16_t(y0 - 1), kStartOffset);
        SetAutoPiece(int16_t(x0), int16_t(y0), kStartMarker);
    }
    CarveBlock(x0, y0 - 2, x0 + 4, y0 - 1);
    SetPieceAt(2, x0 - 1, y0 + 3, kPlatform);
    for (int32_t x = x0; x <= x0 + 4; x++) SetPieceAt(3, x, y0 + 3, kPlatform);
    SetPieceAt(2, x0 + 5, y0 + 3, kPlatform);
    // With y0 = 3 this ends at row 17, which is row 3 of the first ordinary room, so the door room
    // opens into the interior below.
    CarveBlock(x0, y0 + 4, x0 + 4, y0 + 14);
}

void BuildBottomDoorRoom(int32_t x0, int32_t y0, uint8_t west) {
    SetPieceAt(kStampLayer, x0, y0 + 1, kBottomDoorLink);
    SetPieceAt(kStampLayer, x0 + 1, y0 + 1, kLock);
    if (west) {
        SetPieceAt(kStampLayer, x0, y0 - 1, kStartOffset);
        SetPieceAt(kStampLayer, x0, y0, kStartMarker);
    }
    for (int32_t x = x0; x <= x0 + 4; x++) {
        // Carving starts at row 1 of the room above: with six room rows y0 is 79 and the rows are
        // 57-78, that room beginning at 56. The whole height down to the door is thus open.
        for (int32_t y = y0 - 22; y <= y0 - 1; y++) {
            Carve(x, y);
            if (y != y0 - 4) continue;
            SetPieceAt(2, x, y0 - 4, kBeamMiddle);
            if (x == x0 + 4) SetPieceAt(2, x0 + 5, y0 - 4, kBeamMiddle);
        }
    }
}

// The top door room in row 0 and the bottom one in the last row; every
// other room of those rows stays rock.
void BuildDoorRoom(int16_t h, int16_t v, uint8_t west) {
    const bool top = v == 0 && h == doorRoom[0];
    const bool bottom = v == labySizeV - 1 && h == doorRoom[1];
    if (!top && !bottom) return;
    const int32_t x0 = kRoomW * h + 8, y0 = kRoomH * v + (top ? 3 : 9);
    PlaceDoor(x0, y0);
    if (top)
        BuildTopDoorRoom(x0, y0, west);
    else
        BuildBottomDoorRoom(x0, y0, west);
}

// A room entered by tunnels from both sides and without shafts becomes a
// tunnel room, unless a neighbour already is one.
void TryTunnelRoom(int16_t h, int16_t v) {
    const int32_t X = kRoomW * h, Y = kRoomH * v;
    if (PieceAt(3, X - 11, Y + 7) == kTunnelTop || PieceAt(3, X + 31, Y + 7) == kTunnelTop) return;
    // Columns 0 and 20 lie in the side walls, so both walls must hold a tunnel; the outermost
    // rooms fail here because no tunnel is cut through the level's border. Rock at column 10 of
    // rows 0 and 13 then rules out shafts.
    if (PieceAt(3, X, Y + 7) != kTunnelTop || PieceAt(3, X + 20, Y + 7) != kTunnelTop) return;
    if (PieceAt(3, X + 10, Y) != kRock || PieceAt(3, X + 10, Y + 13) != kRock) return;
    for (int32_t x = X + 3; x <= X + 17; x++) {
        SetAutoPiece(int16_t(x), int16_t(Y + 7), kTunnelTop);
        SetAutoPiece(int16_t(x), int16_t(Y + 8), kTunnelBottom);
    }
    for (int32_t x = X + 3; x <= X + 17; x++) {
        for (int32_t y = Y + 4; y <= Y + 6; y++) SetPieceAt(3, x, y, kRock);
        SetPieceAt(3, x, Y + 9, kRock);
    }
    SetPieceAt(3, X + 10, Y + 8, 17815);
    SetPieceAt(3, X + 11, Y + 8, 17816);
    SetPieceAt(3, X + 10, Y + 9, 18071);
    SetPieceAt(3, X + 11, Y + 9, 18072);
    if (RandomOfIn("BuildNewLabyrinth", 100) < 75) SetPieceAt(kStampLayer, X + 2, Y + 7, kSnake);
    if (RandomOfIn("BuildNewLabyrinth", 100) < 75) SetPieceAt(kStampLayer, X + 18, Y + 7, kSnake);
}

// A tunnel between two rooms that are not tunnel rooms opens into a passage
// three times in four.
void TryOpenLoneTunnel(int16_t h, int16_t v) {
    const int32_t X = kRoomW * h, Y = kRoomH * v;
    if (PieceAt(3, X, Y + 7) != kTunnelTop) return;
    // Column 17 of the left room and column 4 of this one hold tunnel pieces only in tunnel rooms.
    // CutPassageH on the left room carves the same six columns the tunnel occupies, X - 3 to X +
    // 2, so none of it remains.
    if (PieceAt(3, X - 4, Y + 7) == kTunnelTop || PieceAt(3, X + 4, Y + 7) == kTunnelTop) return;
    if (RandomOfIn("BuildNewLabyrinth", 100) < 75) CutPassageH(int8_t(h - 1), int8_t(v));
}

// Joins the unreachable room (j, i) to a reachable side neighbour; true
// when it cut.
bool JoinToNeighbour(int16_t j, int16_t i) {
    const int32_t X = kRoomW * j, Y = kRoomH * i;
    if (j < labySizeH - 1 && Access(int16_t(j + 1), i) && PieceAt(3, X + 21, Y + 7) == kRock) {
        // The draw runs from 0 to 99: tunnelPerc 0 gives a passage every time, 75 a tunnel three
        // times in four, 100 a tunnel every time.
        if (int32_t(RandomOfIn("CheckLabyAccess", 100)) < tunnelPerc)
            CutTunnelRight(int8_t(j), int8_t(i));
        else
            CutPassageH(int8_t(j), int8_t(i));
        // Marks this room and floods on from it, so rooms already joined to it become reachable in
        // the same step.
        CheckRoomAccess(j, i);
        return true;
    }
    if (j > 0 && Access(int16_t(j - 1), i) && PieceAt(3, X, Y + 7) == kRock) {
        if (int32_t(RandomOfIn("CheckLabyAccess", 100)) < tunnelPerc)
            CutTunnelLeft(int8_t(j), int8_t(i));
        else
            CutPassageH(int8_t(j - 1), int8_t(i));
        CheckRoomAccess(j, i);
        return true;
    }
    return false;
}
}  // namespace

void CutPassageH(int8_t h, int8_t v) {
    const int32_t X = kRoomW * h, Y = kRoomH * v;
    // Opens the six wall columns between this interior and the next room's. Room h must not be the
    // last of its row, or the cells would wrap onto the next row of cells.
    CarveBlock(X + 18, Y + 4, X + 23, Y + 9);
}

void CutTunnelRight(int8_t h, int8_t v) {
    const int32_t X = kRoomW * h, Y = kRoomH * v;
    for (int32_t x = X + 18; x <= X + 23; x++) {
        SetAutoPiece(int16_t(x), int16_t(Y + 7), kTunnelTop);
        SetAutoPiece(int16_t(x), int16_t(Y + 8), kTunnelBottom);
    }
}

void CutTunnelLeft(int8_t h, int8_t v) {
    const int32_t X = kRoomW * h, Y = kRoomH * v;
    for (int32_t x = X - 3; x <= X + 2; x++) {
        SetAutoPiece(int16_t(x), int16_t(Y + 7), kTunnelTop);
        SetAutoPiece(int16_t(x), int16_t(Y + 8), kTunnelBottom);
    }
}

void CheckRoomAccess(int16_t h, int16_t v) {
    if (h < 0 || h >= labySizeH || v < 0 || v >= labySizeV || Access(h, v)) return;
    // The flag is set before the neighbours are visited, which ends the recursion where rooms are
    // joined in a ring. Row 8 is probed sideways because passages and tunnels are both open there,
    // column 10 up and down because it is the middle of a shaft.
    Access(h, v) = 1;
    const int32_t X = kRoomW * h, Y = kRoomH * v;
    if (h > 0 && PieceAt(3, X, Y + 8) != kRock) CheckRoomAccess(int16_t(h - 1), v);
    if (h < labySizeH - 1 && PieceAt(3, X + 21, Y + 8) != kRock) CheckRoomAccess(int16_t(h + 1), v);
    if (v > 0 && PieceAt(3, X + 10, Y) != kRock) CheckRoomAccess(h, int16_t(v - 1));
    if (v < labySizeV - 1 && PieceAt(3, X + 10, Y + 14) != kRock) CheckRoomAccess(h, int16_t(v + 1));
}

void CheckLabyAccess(int16_t h, int16_t v) {
    CheckRoomAccess(h, v);
    // Rows are repaired from the top down. Once a whole row is reachable so are its shafts, which
    // gives the next row a reachable room to join the others to. Every join marks at least one
    // room, so the rescans come to an end.
    for (int16_t i = 0; i < labySizeV; i++) {
        if (i == 0 || i == labySizeV - 1) continue;  // only door rooms and rock there
        for (int16_t j = 0; j < labySizeH; j++) {
            if (Access(j, i)) continue;
            if (JoinToNeighbour(j, i)) j = -1;  // rescan the row from its first room
        }
    }
}

void BuildNewLabyrinth(uint8_t west) {
    if (mainLEVEL.NumPieces() >= 1) mainLEVEL.SetPiece(kStampLayer, 0, kLevelFlags);
    if (mainLEVEL.NumPieces() >= 2) mainLEVEL.SetPiece(kStampLayer, 1, kUndergroundMusic);

    const auto rowsDown = uint32_t(labySizeV - 1);
    Array<int8_t> labyPathDown(rowsDown, "labyPathDown");
    Array<int8_t> altPathDown(rowsDown, "altPathDown");
    labyPestType.Resize(uint32_t(labySizeH), false);
    labyPestType.SetName("labyPestType");

    for (int16_t k = 0; k < labySizeH; k++) labyPestType[uint32_t(k)] = RandomOf(2) == 0 ? 2 : 4;
    FillRock();
    doorRoom[0] = int16_t(RandomOf(labySizeH));
    doorRoom[1] = int16_t(RandomOf(labySizeH));
    // This is the ordinary row farthest from the start, which is at the bottom door in the west
    // and at the top door in the east.
    keysRoomV = west ? 1 : int8_t(labySizeV - 2);

    // With six room rows there are five entries: 0 is the top door's column, 4 the bottom door's,
    // 1-3 are random. Entry 0 cuts no shaft, since the top door room carves its own way down.
    for (uint32_t k = 0; k < rowsDown; k++) {
        if (k == 0)
            labyPathDown[k] = int8_t(doorRoom[0]);
        else if (k == rowsDown - 1)
            labyPathDown[k] = int8_t(doorRoom[1]);
        else
            labyPathDown[k] = int8_t(RandomOf(labySizeH));
    }
    // A second shaft per row, moved one column on (wrapping) while it meets
    // the first.
    for (uint32_t k = 0; k < rowsDown; k++) {
        // The direction is drawn even when no move is needed, so the number of draws stays fixed.
        // With four columns and both shafts in column 3, direction 0 wraps to column 0 and
        // direction 1 gives column 2.
        const uint32_t d = RandomOf(2);
        auto a = int16_t(RandomOf(labySizeH));
        while (a == labyPathDown[k]) {
            a = int16_t(d == 0 ? a + 1 : a - 1);
            if (a < 0) a = int16_t(labySizeH - 1);
            if (a >= labySizeH) a = 0;
        }
        altPathDown[k] = int8_t(a);
    }

    for (int16_t v = 0; v < labySizeV; v++) {
        const bool ordinary = v >= 1 && v <= labySizeV - 2;
        for (int16_t h = 0; h < labySizeH; h++) {
            if (ordinary) {
                // The draw stands before the column test so that the last column spends one too.
                if (RandomOf(roomRandH) == 0 && h < labySizeH - 1) CutPassageH(int8_t(h), int8_t(v));
                if (labyPathDown[uint32_t(v)] == h || altPathDown[uint32_t(v)] == h) CutShaft(kRoomW * h, kRoomH * v);
            }
            BuildDoorRoom(h, v, west);
        }
    }

    CheckLabyAccess(doorRoom[0], 0);
    for (int16_t v = 1; v <= labySizeV - 2; v++) {
        for (int16_t h = 0; h < labySizeH; h++) {
            // The order matters: a tunnel room needs tunnels in both walls, so the left wall's
            // tunnel may be opened only after this room has been decided. The room to the left was
            // decided one step earlier.
            TryTunnelRoom(h, v);
            TryOpenLoneTunnel(h, v);
        }
    }
    inLABY = 1;
    labyPathDown.Init(0);
    altPathDown.Init(0);
    // Ropes come first because they find shafts and floors by plain rock 15501, which the
    // texturing replaces. Cycling comes last because it works on the edges, faces and caps that
    // the texturing lays.
    MakeLabyRopes();
    TextureLabyrinth();
    CycleLabyPieces();
}
