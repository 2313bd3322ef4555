/*
 * Keeps the list of loaded piece sets and does the arithmetic that ties a set's local indices to
 * the global numbers used in level cells. The grid fields and basePiece must be filled in first,
 * since the numbering and the rectangles are computed from them. The rectangles in turn must exist
 * before a piece's pixels can be examined for its property. Disposing gives up the pixel map but
 * leaves the per-piece records.
 */
#include "engine/levels/piece_set.h"

#include "engine/blit/pixel_colors.h"
#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/text/strings.h"

LinkedItemListTemplate<PieceSet*> psetLIST;

PieceSet* FindLoadedPieceSet(ConstStringPtr setName) {
    for (auto* link = psetLIST.First(); link; link = psetLIST.Next(link))
        if (EqualStr(link->item->name, setName, true, true)) return link->item;
    return nullptr;
}

PieceSet::PieceSet() : rect(0, "this->rect"), piece(0, "this->piece") {}

// With basePiece 515 (row 2, column 3) and 10 pieces per row, index 25 gives 515 + 512 + 5 = 1032,
// which is row 4, column 8; LocalPiece turns it back into 25.
uint16_t PieceSet::GlobalPiece(uint16_t i) const {
    return uint16_t(basePiece + (i / piecesH) * 256 + i % piecesH);
}

uint16_t PieceSet::LocalPiece(uint16_t global) const {
    const int32_t baseColumn = basePiece & 0xFF;
    const int32_t baseRow = basePiece / 256;
    return uint16_t((global / 256 - baseRow) * piecesH + ((global & 0xFF) - baseColumn));
}

void PieceSet::SetPieceRects() {
    numPieces = int16_t(piecesH * piecesV);
    rect.ManualInit(uint32_t(numPieces > 0 ? numPieces : 0));
    rect.SetName("this->rect");
    for (int16_t column = 0; column < piecesH; column++) {
        for (int16_t row = 0; row < piecesV; row++) {
            rect[uint32_t(column + row * piecesH)] =
                Rect{int16_t(row * pieceHeight), int16_t(column * pieceWidth),
                     int16_t((row + 1) * pieceHeight), int16_t((column + 1) * pieceWidth)};
        }
    }
}

PieceSet* PieceSet::Dispose(Level*) {
    rect.Dispose();
    if (pixMap) {
        SetPixMapInUse(pixMap, 0);
        pixMap = nullptr;
    }
    return this;
}

int16_t PieceSet::CalcPieceProp(uint16_t i) {
    int16_t property = 0;
    if (pixMap) {
        const int16_t depth = (*pixMap)->pixelSize;
        const int32_t transparent = depth == 8 ? 0 : depth == 16 ? 0x7FFF : 0xFFFFFF;
        switch (RectHasColor(pixMap, &rect[i], transparent)) {
            case 0:
                property = 1;
                break;
            case 1:
                property = 2;
                break;
            default:
                property = 0;
                break;
        }
    }
    const int16_t custom = APPL.CalcCustomPieceProp(this, i);
    return custom == -1 ? property : custom;
}
