#include "hero_poses.h"

#include <cstring>
#include <string>

const Point kPoseAlignPoints[8] = {{43, 12}, {7, 12},  {20, 12}, {24, 19},
                                   {24, 5},  {14, 17}, {43, 12}, {27, 12}};
const Rect kPoseBodyBox = {1, 6, 44, 18};

Point PoseAlignPoint(const char* arrayName, int step, int n) {
    constexpr int kBackHand = 4;
    // The hand by the swing's steps: behind the shoulder, over the head,
    // then ahead of the body, where the blow of step 2 lands, and lower.
    static const Point kSwingHand[] = {{12, 2}, {2, 12}, {14, 32}, {22, 30}, {26, 26}};
    constexpr int kSwingSteps = int(sizeof kSwingHand / sizeof kSwingHand[0]);
    if (n == kBackHand && std::strcmp(arrayName, "weapswingFRAME") == 0)
        return kSwingHand[step < kSwingSteps ? step : kSwingSteps - 1];
    // The block holds the weapon up at his front edge, its head level with
    // his chest: a henchman's blow is met 16 pixels back from where it
    // lands, and from there the weapon reaches it wherever the blow would
    // strike his body.
    constexpr Point kBlockHand{9, kPoseWidth};
    if (n == kBackHand && std::strcmp(arrayName, "weapblockFRAME") == 0) return kBlockHand;
    return kPoseAlignPoints[n];
}

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Hues as the colour table of the hero sees them (in 5-bit channels): shirt
// 76°, pants 12°, boots 0°, hair 47°; skin at 30° and the stars at 60° are
// left alone.
constexpr Rgb kShirt{149, 178, 62};
constexpr Rgb kPants{140, 74, 56};
constexpr Rgb kBoots{89, 36, 36};
constexpr Rgb kHair{204, 173, 51};
constexpr Rgb kSkin{242, 188, 133};
constexpr Rgb kStar{240, 240, 64};
constexpr Rgb kStone{128, 128, 128};
constexpr int kStoneRadius = 2;
constexpr Rgb kOutline{0, 0, 0};
constexpr Rgb kSeeThrough{255, 255, 255};

struct At {
    int x, y;
};

// The joints of a pose within its cell.
struct Skeleton {
    At head, neck, hips;
    At frontElbow, frontHand, backElbow, backHand;
    At frontKnee, frontFoot, backKnee, backFoot;
    bool armOnly = false;  // only the front arm is drawn
};

// One pose a line; the stone has no skeleton.
// clang-format off
const Skeleton kSkeletons[kHeroPoseCount - 1] = {
    // stand
    {{12, 7}, {12, 13}, {12, 26}, {15, 20}, {16, 26}, {9, 20}, {8, 26}, {14, 34}, {14, 41}, {10, 34}, {10, 41}},
    // stride
    {{13, 7}, {12, 13}, {12, 26}, {17, 19}, {19, 22}, {7, 20}, {5, 24}, {17, 33}, {20, 41}, {9, 34}, {5, 41}},
    // pass
    {{12, 7}, {12, 13}, {12, 26}, {14, 20}, {14, 25}, {10, 20}, {10, 25}, {15, 32}, {14, 38}, {11, 34}, {11, 41}},
    // leap
    {{12, 7}, {12, 13}, {12, 25}, {16, 11}, {18, 7}, {8, 11}, {6, 7}, {16, 31}, {14, 37}, {8, 31}, {10, 37}},
    // crouch
    {{12, 17}, {12, 22}, {12, 31}, {16, 27}, {17, 32}, {8, 27}, {7, 32}, {17, 35}, {15, 41}, {7, 35}, {9, 41}},
    // reach
    {{12, 8}, {12, 14}, {12, 27}, {15, 8}, {15, 2}, {9, 9}, {9, 4}, {14, 34}, {14, 41}, {10, 33}, {9, 40}},
    // tumble
    {{12, 7}, {12, 13}, {12, 26}, {17, 12}, {21, 11}, {7, 12}, {3, 11}, {16, 33}, {19, 40}, {8, 33}, {5, 40}},
    // lie
    {{4, 37}, {8, 38}, {16, 38}, {10, 35}, {13, 34}, {10, 41}, {13, 42}, {19, 37}, {22, 38}, {19, 40}, {22, 41}},
    // running leap
    {{14, 7}, {13, 13}, {11, 25}, {18, 16}, {22, 12}, {7, 17}, {3, 20}, {18, 30}, {22, 35}, {6, 33}, {2, 40}},
    // teeter on a ledge
    {{12, 8}, {12, 14}, {12, 27}, {18, 9}, {21, 4}, {6, 9}, {3, 4}, {14, 34}, {15, 41}, {10, 34}, {8, 41}},
    // crawl
    {{19, 24}, {16, 27}, {6, 28}, {18, 34}, {20, 41}, {15, 34}, {15, 41}, {8, 37}, {2, 41}, {5, 38}, {1, 42}},
    // dizzy
    {{14, 8}, {13, 14}, {11, 27}, {18, 18}, {22, 22}, {6, 17}, {2, 21}, {14, 34}, {16, 41}, {8, 34}, {6, 41}},
    // shake
    {{9, 7}, {12, 13}, {12, 26}, {16, 20}, {18, 26}, {8, 20}, {6, 26}, {15, 34}, {17, 41}, {9, 34}, {7, 41}},
    // wall bump
    {{8, 8}, {9, 14}, {11, 27}, {15, 14}, {19, 11}, {5, 18}, {2, 22}, {15, 34}, {17, 41}, {8, 34}, {5, 41}},
    // head bump
    {{13, 18}, {12, 23}, {11, 32}, {18, 16}, {15, 13}, {6, 16}, {9, 13}, {17, 36}, {15, 41}, {7, 36}, {9, 41}},
    // arm
    {{12, 7}, {12, 13}, {12, 26}, {15, 20}, {16, 26}, {9, 20}, {8, 26}, {14, 34}, {14, 41}, {10, 34}, {10, 41}, true},
    // arm aimed
    {{12, 7}, {12, 13}, {12, 26}, {17, 16}, {22, 15}, {9, 20}, {8, 26}, {14, 34}, {14, 41}, {10, 34}, {10, 41}, true},
    // falling, arms flung up
    {{12, 9}, {12, 15}, {12, 28}, {17, 10}, {20, 4}, {7, 10}, {4, 4}, {16, 34}, {17, 41}, {8, 34}, {6, 41}},
    // toppling forward, head low in front
    {{18, 19}, {16, 23}, {9, 29}, {20, 28}, {21, 34}, {13, 28}, {15, 34}, {12, 35}, {13, 41}, {7, 35}, {5, 41}},
    // toppling backward, arms thrown forward
    {{6, 16}, {8, 21}, {12, 30}, {13, 19}, {18, 16}, {5, 26}, {3, 31}, {17, 35}, {20, 41}, {12, 36}, {14, 41}},
    // rolled up in a ball
    {{9, 28}, {11, 32}, {14, 37}, {16, 32}, {17, 28}, {13, 34}, {15, 30}, {18, 34}, {16, 39}, {17, 36}, {15, 40}},
    // getting up on one knee
    {{13, 15}, {12, 21}, {11, 31}, {16, 26}, {17, 31}, {8, 26}, {7, 31}, {17, 32}, {17, 41}, {6, 39}, {2, 41}},
    // on guard, both hands up before him, a foot forward
    {{11, 7}, {11, 13}, {11, 26}, {17, 16}, {21, 10}, {15, 18}, {20, 12}, {15, 33}, {17, 41}, {8, 34}, {6, 41}},
};
// clang-format on

void Plot(Canvas& canvas, int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    uint8_t* pixel = &canvas.pixels[(size_t(y) * size_t(canvas.width) + size_t(x)) * 4];
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
    pixel[3] = 0xFF;
}

void FillDisc(Canvas& canvas, At centre, int radius, Rgb colour) {
    for (int dy = -radius; dy <= radius; dy++) {
        for (int dx = -radius; dx <= radius; dx++) {
            if (dx * dx + dy * dy <= radius * radius + radius)
                Plot(canvas, centre.x + dx, centre.y + dy, colour);
        }
    }
}

// A limb: discs stamped along the segment.
void FillLimb(Canvas& canvas, At from, At to, int radius, Rgb colour) {
    const int steps = 16;
    for (int t = 0; t <= steps; t++) {
        const At point{from.x + (to.x - from.x) * t / steps, from.y + (to.y - from.y) * t / steps};
        FillDisc(canvas, point, radius, colour);
    }
}

// One side of the figure: a leg from the hips and an arm from the neck.
template <class Paint, class Place>
void DrawSide(Canvas& canvas, const Skeleton& s, At knee, At foot, At elbow, At hand, int grow, Paint paint,
              Place at) {
    FillLimb(canvas, at(s.hips), at(knee), 2 + grow, paint(kPants));
    FillLimb(canvas, at(knee), at(foot), 2 + grow, paint(kPants));
    FillDisc(canvas, at(foot), 2 + grow, paint(kBoots));
    FillLimb(canvas, at(s.neck), at(elbow), 1 + grow, paint(kShirt));
    FillLimb(canvas, at(elbow), at(hand), 1 + grow, paint(kShirt));
    FillDisc(canvas, at(hand), 1 + grow, paint(kSkin));
}

// The figure at the cell's origin, back to front; `grow` widens every part
// (1 draws the outline beneath the colours), `paint` picks the colour of
// each part.
template <class Paint>
void DrawFigure(Canvas& canvas, const Skeleton& s, At origin, int grow, Paint paint) {
    auto at = [&](At p) { return At{origin.x + p.x, origin.y + p.y}; };
    if (s.armOnly) {
        FillLimb(canvas, at(s.neck), at(s.frontElbow), 1 + grow, paint(kShirt));
        FillLimb(canvas, at(s.frontElbow), at(s.frontHand), 1 + grow, paint(kShirt));
        FillDisc(canvas, at(s.frontHand), 1 + grow, paint(kSkin));
        return;
    }
    DrawSide(canvas, s, s.backKnee, s.backFoot, s.backElbow, s.backHand, grow, paint, at);
    FillLimb(canvas, at(s.neck), at(s.hips), 4 + grow, paint(kShirt));
    DrawSide(canvas, s, s.frontKnee, s.frontFoot, s.frontElbow, s.frontHand, grow, paint, at);
    FillDisc(canvas, at(s.head), 5 + grow, paint(kSkin));
    if (grow == 0) {
        // Hair over the top of the head.
        for (int dy = -5; dy < 0; dy++) {
            for (int dx = -5; dx <= 5; dx++) {
                if (dx * dx + dy * dy <= 30)
                    Plot(canvas, origin.x + s.head.x + dx, origin.y + s.head.y + dy, paint(kHair));
            }
        }
    }
}

}  // namespace

HeroPose PoseOf(const char* arrayName, int step) {
    if (std::strcmp(arrayName, "rockFRAME") == 0) return HeroPose::kStone;
    struct Rule {
        const char* word;
        HeroPose first, second;
    };
    // The first rule whose word the name holds; steps alternate between the
    // rule's two poses.
    static const Rule rules[] = {
        {"runjump", HeroPose::kRunningLeap, HeroPose::kRunningLeap},
        {"midair", HeroPose::kTeeter, HeroPose::kLeap},
        {"land", HeroPose::kCrouch, HeroPose::kCrouch},
        {"crawl", HeroPose::kCrawl, HeroPose::kCrouch},
        {"dizzy", HeroPose::kDizzy, HeroPose::kTumble},
        {"shake", HeroPose::kShake, HeroPose::kStand},
        {"bumpwall", HeroPose::kWallBump, HeroPose::kWallBump},
        {"hitwall", HeroPose::kWallBump, HeroPose::kTumble},
        {"bumphead", HeroPose::kHeadBump, HeroPose::kCrouch},
        {"hithead", HeroPose::kHeadBump, HeroPose::kHeadBump},
        {"armaim", HeroPose::kArmAim, HeroPose::kArmAim},
        {"armstill", HeroPose::kArm, HeroPose::kArm},
        {"fallforw", HeroPose::kToppleForward, HeroPose::kToppleForward},
        {"fallback", HeroPose::kToppleBack, HeroPose::kToppleBack},
        {"fall", HeroPose::kFall, HeroPose::kCrouch},
        {"getup", HeroPose::kGetUp, HeroPose::kGetUp},
        {"weapblock", HeroPose::kGuard, HeroPose::kGuard},
        {"roll", HeroPose::kRoll, HeroPose::kRoll},
        {"run", HeroPose::kStride, HeroPose::kPass},     {"stair", HeroPose::kStride, HeroPose::kPass},
        {"jump", HeroPose::kLeap, HeroPose::kLeap},      {"midair", HeroPose::kLeap, HeroPose::kLeap},
        {"flying", HeroPose::kLeap, HeroPose::kLeap},    {"dead", HeroPose::kLie, HeroPose::kLie},
        {"dizzy", HeroPose::kTumble, HeroPose::kStand},  {"shake", HeroPose::kTumble, HeroPose::kStand},
        {"duck", HeroPose::kCrouch, HeroPose::kCrouch},  {"crawl", HeroPose::kCrouch, HeroPose::kCrouch},
        {"pickup", HeroPose::kCrouch, HeroPose::kStand},
        {"climb", HeroPose::kReach, HeroPose::kReach},   {"rope", HeroPose::kReach, HeroPose::kReach},
        {"hang", HeroPose::kReach, HeroPose::kReach},    {"reach", HeroPose::kReach, HeroPose::kStand},
        {"swing", HeroPose::kReach, HeroPose::kStride},  {"throw", HeroPose::kReach, HeroPose::kStride},
        {"stance", HeroPose::kStand, HeroPose::kStride},
    };
    for (const Rule& rule : rules) {
        if (std::strstr(arrayName, rule.word)) return step % 2 == 0 ? rule.first : rule.second;
    }
    return HeroPose::kStand;
}

void DrawPose(Canvas& canvas, HeroPose pose, int16_t left, int16_t top, bool outline) {
    if (pose == HeroPose::kStone) {
        const At centre{left + kPoseWidth / 2, top + kPoseHeight / 2};
        FillDisc(canvas, centre, kStoneRadius + 1, kOutline);
        FillDisc(canvas, centre, kStoneRadius, outline ? kSeeThrough : kStone);
        return;
    }
    const Skeleton& skeleton = kSkeletons[int(pose)];
    const At origin{left, top};
    DrawFigure(canvas, skeleton, origin, 1, [](Rgb) { return kOutline; });
    DrawFigure(canvas, skeleton, origin, 0, [outline](Rgb colour) { return outline ? kSeeThrough : colour; });
}

void DrawHead(Canvas& canvas, const Rect& r) {
    const int size = r.right - r.left;
    const At centre{r.left + size / 2, r.top + (r.bottom - r.top) / 2};
    const int radius = size / 2 - 1;
    FillDisc(canvas, centre, radius, kOutline);
    FillDisc(canvas, centre, radius - 1, kSkin);
    for (int dy = -radius + 1; dy < 0; dy++) {
        for (int dx = -radius + 1; dx < radius; dx++) {
            if (dx * dx + dy * dy < (radius - 1) * (radius - 1))
                Plot(canvas, centre.x + dx, centre.y + dy, kHair);
        }
    }
    // Two eyes, one row below the hair.
    Plot(canvas, centre.x - radius / 3, centre.y + 1, kOutline);
    Plot(canvas, centre.x + radius / 3, centre.y + 1, kOutline);
}

void DrawStar(Canvas& canvas, const Rect& r) {
    const At centre{r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
    const int arm = (r.bottom - r.top) / 2 - 1;
    FillLimb(canvas, {centre.x - arm, centre.y}, {centre.x + arm, centre.y}, 0, kStar);
    FillLimb(canvas, {centre.x, centre.y - arm}, {centre.x, centre.y + arm}, 0, kStar);
    FillDisc(canvas, centre, 1, kStar);
}
