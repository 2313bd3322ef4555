// The giant tree seen from the hedge maze: nearer, clearer and moving more
// with the view the closer the slice is to the tree gate.
#include <cmath>

#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "game/view/sky_roles.h"

namespace {
constexpr int16_t kGiantTreeAction = 155;
constexpr int32_t kRoomPixels = 608;

// 3 at slice 0 down to 0 at the farthest slices, in single precision.
int8_t DistanceClass() {
    if (mazeSLICE <= 0) return 3;
    const float perSlice = -3.0f / float(maze.sizeV);
    const float product = perSlice * float(mazeSLICE);
    return int8_t(std::trunc(3.0f + product));
}
}  // namespace

void ActivateGiantTree() {
    TREE.Reset();
    TREE.posH = maze.gateRoom[0] * kRoomPixels;
    const int8_t d = DistanceClass();
    constexpr float kParallax[] = {0.87f, 0.78f, 0.62f, 0.35f};
    constexpr uint8_t kHaze[] = {9, 6, 3, 0};
    sky::ParallaxFactor(TREE) = kParallax[d];
    TREE.color.alpha = kHaze[d];

    TREE.base.prevAction = TREE.base.action;
    TREE.base.SetFrame(frameLIST[kGiantTreeAction]);
    TREE.base.action = kGiantTreeAction;
    TREE.base.step = d;
    TREE.base.actionCount = 0;
    TREE.DisableParts();

    const Frame* frame = TREE.base.CurrentFrame();
    const int16_t width = frame ? frame->Width() : 0, height = frame ? frame->Height() : 0;
    Rect& r = TREE.base.rect;
    r.left = int16_t(r.left + (r.right - r.left) / 2 - width / 2);
    r.right = int16_t(r.left + width);
    r.top = int16_t(r.top + (r.bottom - r.top) / 2 - height / 2);
    r.bottom = int16_t(r.top + height);
    TREE.SpriteBaseVT::Activate();
}
