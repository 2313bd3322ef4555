/*
 * Lays out and draws a skin of two end pieces with a repeated middle tile, along either axis.
 * DrawThreePieceSkin fixes both ends first and then fills the gap between them; the helpers hide
 * the axis, so the layout is written once for both directions.
 */
#include "engine/gui/three_piece_skin.h"

namespace {

// The rectangle seen along the skin's axis: start and end along it.
struct Span {
    int16_t start, end;
};

int16_t Length(const ImageGL& image, bool vertical) { return vertical ? image.Height() : image.Width(); }

// start + (length x scale - shrink), truncated.
int16_t Reach(int16_t start, const ImageGL& image, const SkinLayout& layout) {
    // Truncated once, after the sum: start 10, length 15, scale 1.5 and shrink 2 give 30.5, so the
    // piece ends at 30.
    return int16_t(float(start) + (float(Length(image, layout.vertical)) * layout.scale - layout.shrink));
}

void DrawPiece(ImageGL& image, const Rect& rect, Span span, const SkinLayout& layout, int16_t offset) {
    Rect r = rect;
    if (layout.vertical) {
        r.top = span.start;
        r.bottom = span.end;
    } else {
        r.left = span.start;
        r.right = span.end;
    }
    r.left = int16_t(r.left + offset);
    r.right = int16_t(r.right + offset);
    r.top = int16_t(r.top + offset);
    r.bottom = int16_t(r.bottom + offset);
    image.Draw(r);
}

}  // namespace

void DrawThreePieceSkin(ImageGL* pieces, const Rect& rect, const SkinLayout& layout, int16_t offset) {
    const int16_t start = layout.vertical ? rect.top : rect.left;
    const int16_t end = layout.vertical ? rect.bottom : rect.right;
    const Span startEnd{start, Reach(start, pieces[0], layout)};
    // The far end reaches back from the rectangle's end.
    const Span farEnd{
        int16_t(float(end) - (float(Length(pieces[2], layout.vertical)) * layout.scale - layout.shrink)),
        end};
    DrawPiece(pieces[0], rect, startEnd, layout, offset);
    DrawPiece(pieces[2], rect, farEnd, layout, offset);

    Span tile{startEnd.end, Reach(startEnd.end, pieces[1], layout)};
    const int16_t tileLength = int16_t(tile.end - tile.start);
    // A tile without length would never advance, and the loop below would not end.
    if (tileLength <= 0) return;
    while (tile.end < farEnd.start) {
        DrawPiece(pieces[1], rect, tile, layout, offset);
        tile.start = int16_t(tile.start + tileLength);
        tile.end = int16_t(tile.end + tileLength);
    }
    // With a gap from 20 to 80 and tiles 25 long, the loop draws 20 to 45 and 45 to 70, and this
    // last tile is cut from 95 back to 80.
    tile.end = farEnd.start;
    DrawPiece(pieces[1], rect, tile, layout, offset);
}

void SetSkinLook(ImageGL* pieces, float brightness, float alpha) {
    for (int i = 0; i < 3; i++) {
        pieces[i].SetBright(brightness);
        pieces[i].alpha = alpha;
    }
}
