/*
 * Reduces a sprite request to pixel offsets and steps, and refuses it as soon as one check fails.
 * Rectangles first become local to their pixel maps, then the clip cuts the destination, and
 * CalcRectStart gets the plan's own rectangles by pointer. The size checks and the vertical spans
 * use the whole source and come before that call; the steps and the source start offset are
 * derived from the trimmed source and come after it.
 */
#include "engine/blit/sprite_blit_setup.h"

#include <algorithm>

#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_geometry.h"

namespace {

int32_t Width(const Rect& r) { return r.right - r.left; }
int32_t Height(const Rect& r) { return r.bottom - r.top; }
bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// A rectangle moved into a pixel map's local coordinates (16-bit wrap).
Rect Local(const Rect& r, const Rect& bounds) {
    return {int16_t(r.top - bounds.top), int16_t(r.left - bounds.left), int16_t(r.bottom - bounds.top),
            int16_t(r.right - bounds.left)};
}

// The intersection; all zero when it is empty.
Rect Intersection(const Rect& a, const Rect& b) {
    const Rect r{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                 std::min(a.right, b.right)};
    // Rectangles that lie apart come out reversed: rows 0-10 and 20-30 give top 20 and bottom 10,
    // hence all zeros.
    return IsEmpty(r) ? Rect{0, 0, 0, 0} : r;
}

// Whether the local area (top, left) + height x width lies inside a map.
bool InsideMap(const PixMap& map, int32_t top, int32_t left, int32_t height, int32_t width) {
    return top >= 0 && left >= 0 && top + height <= Height(map.bounds) && left + width <= Width(map.bounds);
}

int32_t RowPixels(const PixMap& map, int pixelBytes) { return int32_t(PixMapStride(&map)) / pixelBytes; }

}  // namespace

int PixelBytesOfDepth(int16_t pixelSize) { return pixelSize == 8 ? 1 : pixelSize == 16 ? 2 : 4; }

bool PlanSpriteBlit(const SpriteBlitRequest& request, SpriteScaling scaling, int pixelBytes,
                    SpriteBlitPlan* plan) {
    if (!request.srcPmap || !*request.srcPmap || !request.dstPmap || !*request.dstPmap) return false;
    if (!request.srcRect || !request.dstRect) return false;
    const PixMap& src = **request.srcPmap;
    const PixMap& dst = **request.dstPmap;
    const PixMap* mask = request.maskPmap ? *request.maskPmap : nullptr;
    if (request.maskPmap && !mask) return false;
    // Equal pixel widths would not prove equal depths, as PixelBytesOfDepth gives 4 for every
    // depth but 8 and 16, so source and destination depths are compared directly.
    if (PixelBytesOfDepth(dst.pixelSize) != pixelBytes || src.pixelSize != dst.pixelSize) return false;
    if (mask && mask->pixelSize != dst.pixelSize) return false;
    if (request.quarterTurns < 0 || request.quarterTurns > 3) return false;
    const bool scaled = scaling == SpriteScaling::kScaled;
    const bool oddTurns = request.quarterTurns % 2 != 0;

    *plan = SpriteBlitPlan{};
    // The plan is cleared by now and later checks can still fail, so its fields mean nothing after
    // a false return.
    SpriteBlitPlan& p = *plan;
    p.src = Local(*request.srcRect, src.bounds);
    p.dst = Local(*request.dstRect, dst.bounds);
    const Rect localBounds = Local(dst.bounds, dst.bounds);
    // Cut to the bounds before it is made local, so that a clip reaching far outside the map is
    // not wrapped by the 16-bit subtraction.
    const Rect clip =
        request.clipRect ? Local(Intersection(*request.clipRect, dst.bounds), dst.bounds) : localBounds;
    if (IsEmpty(clip)) return false;

    const int32_t srcW = Width(p.src), srcH = Height(p.src);
    if (srcW < 0 || srcH < 0) return false;
    // An odd turn swaps the sides: a source 32 wide and 16 high turned once needs a destination 16
    // wide and 32 high.
    if (!scaled && (oddTurns ? srcW != Height(p.dst) || srcH != Width(p.dst)
                             : srcW != Width(p.dst) || srcH != Height(p.dst)))
        return false;
    if (scaled && (srcW == 0 || srcH == 0)) return false;

    p.visible = Intersection(p.dst, clip);
    if (IsEmpty(p.visible)) return false;
    p.visibleWidth = Width(p.visible);
    p.visibleHeight = Height(p.visible);
    if (scaled && p.visibleWidth > kMaxScaledVisibleWidth) return false;
    // Tests the whole source rectangle, not yet trimmed, so a part that clipping would hide must
    // lie inside the map as well.
    if (!InsideMap(src, p.src.top, p.src.left, srcH, srcW)) return false;

    Rect maskArea = request.maskRect ? Local(*request.maskRect, dst.bounds) : Rect{};
    p.srcRowPixels = RowPixels(src, pixelBytes);
    p.dstRowPixels = RowPixels(dst, pixelBytes);
    p.maskRowPixels = mask ? RowPixels(*mask, pixelBytes) : 0;
    // With an odd turn the source's width runs down the destination: a 40 x 20 source turned once
    // onto a height of 80 gives spans 40 and 80.
    if (scaled) {
        p.srcSpanV = oddTurns ? srcW : srcH;
        p.dstSpanV = Height(p.dst);
    }

    CalcRectStart(&p.src, &p.dst, &p.visible, request.maskRect ? &maskArea : nullptr, request.flipH,
                  request.flipV, request.quarterTurns, &p.startCorner, &p.colStepCode, &p.rowUndoCode,
                  &p.rowDirection, &p.minifyH, &p.minifyV);

    if (mask) {
        const int32_t top = request.maskRect ? maskArea.top : p.visible.top;
        const int32_t left = request.maskRect ? maskArea.left : p.visible.left;
        if (!InsideMap(*mask, top, left, p.visibleHeight, p.visibleWidth)) return false;
        p.maskStart = top * p.maskRowPixels + left;
    }
    p.colStep = WalkColumnStep(p.colStepCode, p.srcRowPixels);
    p.rowStep = WalkRowStep(p.rowUndoCode, p.rowDirection, p.src, p.srcRowPixels);
    p.srcStart = WalkStartOffset(p.startCorner, p.src, p.srcRowPixels);
    p.dstStart = p.visible.top * p.dstRowPixels + p.visible.left;
    return true;
}
