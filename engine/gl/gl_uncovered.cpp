/*
 * Works out which window pixels of a layer stay visible and limits drawing to them with the
 * scissor box. Game rectangles go through the current matrices and viewport to become window
 * boxes, so those must be set as for the drawing itself. UncoveredParts cuts the visible area into
 * boxes around the covers, and DrawUncovered runs the caller's drawing once for each. A guard
 * object saves the scissor state first and restores it on every way out.
 */
#include "engine/gl/gl_uncovered.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace {
// Boxes that do not meet give an inverted result, which Empty reports; callers test for that
// before using it.
WindowBox Intersection(const WindowBox& a, const WindowBox& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

// The scissor as it was made, put back when done with.
class SavedScissor {
public:
    SavedScissor() : on(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_SCISSOR_BOX, box);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    ~SavedScissor() {
        glScissor(box[0], box[1], box[2], box[3]);
        // Only the off state needs restoring, because the functions using this class do no more
        // than switch the test on.
        if (!on) glDisable(GL_SCISSOR_TEST);
    }
    SavedScissor(const SavedScissor&) = delete;
    SavedScissor& operator=(const SavedScissor&) = delete;
    // What drawing was clipped to: the scissor box, or the viewport when
    // scissoring was off.
    WindowBox Clip() const {
        const GLint* clip = on ? box : viewport;
        // GL gives corner and size, a WindowBox holds edges: 10, 20, 100, 50 becomes 10, 20, 110,
        // 70.
        return {clip[0], clip[1], clip[0] + clip[2], clip[1] + clip[3]};
    }

private:
    GLboolean on;
    GLint box[4] = {}, viewport[4] = {};
};

// The rectangle's corners in window pixels, through both matrices to
// -1..1, then across the viewport from its corner (the matrices are affine
// in x and y); left to right and bottom to top.
struct WindowSpan {
    float left, bottom, right, top;
};

WindowSpan ToWindow(const RectF& rect, const GLint viewport[4]) {
    GLfloat model[16] = {}, projection[16] = {};
    glGetFloatv(GL_MODELVIEW_MATRIX, model);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    auto toWindow = [&](float x, float y, float& wx, float& wy) {
        // GL matrices are stored by column, so elements 12 and 13 hold the translation. z is taken
        // as 0 and w as 1.
        const float ex = model[0] * x + model[4] * y + model[12], ey = model[1] * x + model[5] * y + model[13];
        const float cx = projection[0] * ex + projection[4] * ey + projection[12];
        const float cy = projection[1] * ex + projection[5] * ey + projection[13];
        // With a viewport 640 wide starting at 0, a cx of -0.5 gives 320 * 0.5 = 160.
        wx = float(viewport[0]) + float(viewport[2]) / 2 * (1 + cx);
        wy = float(viewport[1]) + float(viewport[3]) / 2 * (1 + cy);
    };
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    toWindow(rect.left, rect.top, x0, y0);
    toWindow(rect.right, rect.bottom, x1, y1);
    // Either matrix may flip an axis, so the corners are sorted rather than assumed to be in
    // order.
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
}  // namespace

WindowBox WindowPixelsInside(const RectF& rect) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const WindowSpan span = ToWindow(rect, viewport);
    // Whole pixels inside, then one more pixel in from each edge.
    WindowBox box{int32_t(std::ceil(span.left)) + 1, int32_t(std::ceil(span.bottom)) + 1,
                  int32_t(std::floor(span.right)) - 1, int32_t(std::floor(span.top)) - 1};
    return box.Empty() ? WindowBox{} : box;
}

WindowBox WindowPixelsTouching(const RectF& rect) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const WindowSpan span = ToWindow(rect, viewport);
    // Rounds the other way from WindowPixelsInside: 10.2 to 20.7 gives left 9 and right 22, pixels
    // 9 to 21.
    const WindowBox reached{int32_t(std::floor(span.left)) - 1, int32_t(std::floor(span.bottom)) - 1,
                            int32_t(std::ceil(span.right)) + 1, int32_t(std::ceil(span.top)) + 1};
    const WindowBox box =
        Intersection(reached, {viewport[0], viewport[1], viewport[0] + viewport[2], viewport[1] + viewport[3]});
    return box.Empty() ? WindowBox{} : box;
}

std::vector<WindowBox> WindowBoxesInside(const std::vector<RectF>& rects) {
    std::vector<WindowBox> boxes;
    for (const RectF& rect : rects)
        if (const WindowBox box = WindowPixelsInside(rect); !box.Empty()) boxes.push_back(box);
    return boxes;
}

// A cover 20, 30, 60, 70 (left, bottom, right, top) in a whole of 0, 0, 100, 100 makes the bands
// 0-30, 30-70 and 70-100. The outer bands stay in one piece and the middle one splits into x 0-20
// and 60-100: four boxes.
std::vector<WindowBox> UncoveredParts(const WindowBox& whole, const std::vector<WindowBox>& covers) {
    std::vector<WindowBox> inside;
    for (const WindowBox& cover : covers)
        if (const WindowBox part = Intersection(cover, whole); !part.Empty()) inside.push_back(part);
    // Bands between the covers' bottom and top edges; in each, the runs no
    // cover crossing the band hides.
    std::vector<int32_t> edges{whole.bottom, whole.top};
    for (const WindowBox& cover : inside) edges.insert(edges.end(), {cover.bottom, cover.top});
    std::sort(edges.begin(), edges.end());
    // Covers sharing an edge would otherwise make bands of no height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<WindowBox> parts;
    for (size_t band = 0; band + 1 < edges.size(); band++) {
        const int32_t bottom = edges[band], top = edges[band + 1];
        std::vector<WindowBox> crossing;
        // Every cover edge is also a band edge, so a cover spans a band fully or not at all.
        for (const WindowBox& cover : inside)
            if (cover.bottom <= bottom && cover.top >= top) crossing.push_back(cover);
        std::sort(crossing.begin(), crossing.end(),
                  [](const WindowBox& a, const WindowBox& b) { return a.left < b.left; });
        int32_t x = whole.left;
        for (const WindowBox& cover : crossing) {
            if (cover.left > x) parts.push_back({x, bottom, cover.left, top});
            // A cover may end inside an earlier one: after 10-50, a cover 20-30 must leave x at
            // 50. The sweep relies on the sort by left edge.
            x = std::max(x, cover.right);
        }
        if (x < whole.right) parts.push_back({x, bottom, whole.right, top});
    }
    return parts;
}

void DrawUncovered(const std::vector<WindowBox>& covers, const std::function<void()>& draw) {
    if (covers.empty()) {
        draw();
        return;
    }
    // Has to come before glEnable, or the test would be recorded as on.
    const SavedScissor saved;
    glEnable(GL_SCISSOR_TEST);
    for (const WindowBox& part : UncoveredParts(saved.Clip(), covers)) {
        glScissor(part.left, part.bottom, part.right - part.left, part.top - part.bottom);
        // Can run several times, or not at all when everything is covered, so the drawing must not
        // count on running exactly once.
        draw();
    }
}

void DrawWithin(const WindowBox& box, const std::function<void()>& draw) {
    const SavedScissor saved;
    const WindowBox within = Intersection(box, saved.Clip());
    if (within.Empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(within.left, within.bottom, within.right - within.left, within.top - within.bottom);
    draw();
}
