#include "engine/blit/sprite_geometry.h"

namespace {

enum class Edge { kTop, kLeft, kBottom, kRight };

// Moves one edge of a rectangle inward by `amount`.
void MoveEdgeInward(Rect* r, Edge edge, int32_t amount) {
    switch (edge) {
        case Edge::kTop:
            r->top = int16_t(r->top + amount);
            break;
        case Edge::kLeft:
            r->left = int16_t(r->left + amount);
            break;
        case Edge::kBottom:
            r->bottom = int16_t(r->bottom - amount);
            break;
        case Edge::kRight:
            r->right = int16_t(r->right - amount);
            break;
    }
}

// Which source edge each destination edge shows. With even turns the
// destination's sides show the source's sides and its top and bottom the
// source's top and bottom; with odd turns its sides show the source's bottom
// and top, its top and bottom the source's left and right. A reversal
// (h across, v along) swaps each pair.
struct EdgeMap {
    Edge left, right, top, bottom;
};

EdgeMap SourceEdges(bool evenTurns, bool v, bool h) {
    if (evenTurns) {
        return {h ? Edge::kRight : Edge::kLeft, h ? Edge::kLeft : Edge::kRight,
                v ? Edge::kBottom : Edge::kTop, v ? Edge::kTop : Edge::kBottom};
    }
    return {h ? Edge::kTop : Edge::kBottom, h ? Edge::kBottom : Edge::kTop, v ? Edge::kRight : Edge::kLeft,
            v ? Edge::kLeft : Edge::kRight};
}

int32_t Swap(int32_t code, int32_t a, int32_t b) { return code == a ? b : code == b ? a : code; }

}  // namespace

void CalcRectStart(Rect* src, const Rect* dst, const Rect* visible, Rect* mask, uint8_t flipH, uint8_t flipV,
                   int8_t quarterTurns, int32_t* startCorner, int32_t* colStepCode, int32_t* rowUndoCode,
                   int32_t* rowDirection, uint8_t* minifyH, uint8_t* minifyV) {
    // Orientation. A single mirror reverses the sense of a quarter turn.
    const bool evenTurns = quarterTurns % 2 == 0;
    int32_t q = quarterTurns;
    if ((flipH != 0) != (flipV != 0)) q = q == 1 ? 3 : q == 3 ? 1 : q;
    int32_t corner = q, colCode = q, rowDir = q;
    bool v = q > 1, h = q > 1;
    if (flipH) {
        corner = 3 - q;
        colCode = Swap(colCode, 0, 2);
        rowDir = Swap(rowDir, 1, 3);
        if (evenTurns)
            h = !h;
        else
            v = !v;
    }
    if (flipV) {
        corner = Swap(Swap(corner, 0, 1), 2, 3);
        colCode = Swap(colCode, 1, 3);
        rowDir = Swap(rowDir, 0, 2);
        if (evenTurns)
            v = !v;
        else
            h = !h;
    }
    *startCorner = corner;
    *colStepCode = colCode;
    *rowUndoCode = colCode;
    *rowDirection = rowDir;

    // Extents: spanH is the source extent that lands across the destination.
    const int32_t dstW = dst->right - dst->left;
    const int32_t dstH = dst->bottom - dst->top;
    const int32_t srcW = src->right - src->left;
    const int32_t srcH = src->bottom - src->top;
    const int32_t spanH = evenTurns ? srcW : srcH;
    const int32_t spanV = evenTurns ? srcH : srcW;
    *minifyH = spanH > dstW;
    *minifyV = spanV > dstH;

    // Trimming, edge by edge in the order left, right, top, bottom: the
    // source edge a clipped destination edge shows moves in by the
    // proportional amount, the mask's same-named edge by the clipped amount.
    const EdgeMap shows = SourceEdges(evenTurns, v, h);
    struct Clip {
        int32_t amount;
        int32_t span, extent;
        Edge sourceEdge, maskEdge;
    };
    const Clip clips[] = {
        {visible->left - dst->left, spanH, dstW, shows.left, Edge::kLeft},
        {dst->right - visible->right, spanH, dstW, shows.right, Edge::kRight},
        {visible->top - dst->top, spanV, dstH, shows.top, Edge::kTop},
        {dst->bottom - visible->bottom, spanV, dstH, shows.bottom, Edge::kBottom},
    };
    for (const Clip& clip : clips) {
        if (clip.amount <= 0 || clip.extent <= 0) continue;
        MoveEdgeInward(src, clip.sourceEdge, clip.amount * clip.span / clip.extent);
        if (mask) MoveEdgeInward(mask, clip.maskEdge, clip.amount);
    }
}

int32_t WalkStartOffset(int32_t startCorner, const Rect& area, int32_t rowPixels) {
    switch (startCorner) {
        case kCornerBottomLeft:
            return (area.bottom - 1) * rowPixels + area.left;
        case kCornerBottomRight:
            return (area.bottom - 1) * rowPixels + area.right - 1;
        case kCornerTopRight:
            return area.top * rowPixels + area.right - 1;
        default:
            return area.top * rowPixels + area.left;
    }
}

int32_t WalkColumnStep(int32_t colStepCode, int32_t rowPixels) {
    switch (colStepCode) {
        case kColumnUp:
            return -rowPixels;
        case kColumnLeft:
            return -1;
        case kColumnDown:
            return rowPixels;
        default:
            return 1;
    }
}

int32_t WalkLineStep(int32_t rowDirection, int32_t rowPixels) {
    switch (rowDirection) {
        case kLineDown:
            return rowPixels;
        case kLineRight:
            return 1;
        case kLineUp:
            return -rowPixels;
        case kLineLeft:
            return -1;
        default:
            return 0;
    }
}

int32_t WalkRowStep(int32_t rowUndoCode, int32_t rowDirection, const Rect& area, int32_t rowPixels) {
    const int32_t width = area.right - area.left;
    const int32_t height = area.bottom - area.top;
    int32_t undo = 0;
    switch (rowUndoCode) {
        case kColumnRight:
            undo = -width;
            break;
        case kColumnUp:
            undo = rowPixels * height;
            break;
        case kColumnLeft:
            undo = width;
            break;
        case kColumnDown:
            undo = -rowPixels * height;
            break;
    }
    return undo + WalkLineStep(rowDirection, rowPixels);
}
