/*
 * Turns the hero's state into a look point and movement limits, then moves the camera toward that
 * point and scrolls the level to match. CheckHeroScroll rebuilds the limits in CAM and updates
 * viewLOC; UpdateScrollView reads both, so it runs second. viewLOC persists between calls, which
 * lets an axis that an action does not follow stay where it last was. SetCameraView must have set
 * CAM.bounds before an update, because the camera is clamped to them. The parallax values come
 * last, from the position the level reports after scrolling.
 */
#include "game/core/camera.h"

#include <cmath>

#include "engine/core/call_trace.h"
#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "game/core/camera_roles.h"
#include "game/core/globals.h"
#include "game/hero/hero_roles.h"
#include "game/objects/stamps.h"
#include "game/view/sky_roles.h"
#include "platform/toolkit/rects.h"

Point viewLOC;
ScrollDirection scrollDIR;
int16_t mountainsLOC;
int16_t mountainsOffset;

namespace {

// Hero actions the look point follows.
enum : int16_t {
    // These are compared with base.action, which holds numbers from the action enum in
    // action_numbers.h. Adding or removing a frame array ahead of one of them shifts its number,
    // and the value here has to follow.
    kChopLand = 43,
    kChopFly = 44,
    kChopTurn = 45,
    kChopFall = 46,
    kChopLean = 47,
    kChopDie = 48,
    kStand = 156,
    kRun = 157,
    kRunJump = 158,
    kLand = 159,
    kJump = 160,
    kClimb = 161,
    kEndClimb = 162,
    kDownStair = 163,
    kUpStair = 164,
    kMidAir = 165,
    kFall = 166,
    kFallForward = 170,
    kFallBack = 171,
    kSwing = 175,
    kRopeClimb = 180,
    kRopeTurn = 181,
    kRopeGrab = 182,
    kCrawl = 185,
    kTurnBack = 192,
    kWeaponStand = 199,
    kWeaponRun = 206,
    kFlying = 214,
    kHangBar = 219,
};
// The hero's state code while the look point follows his whole rectangle.
constexpr int16_t kCentredState = 230;

constexpr int32_t kSkyWrapH = 640 * 256;
constexpr int32_t kSkyWrapV = 480 * 256;

Point Centre(const Rect& r) {
    return Point{int16_t(r.top + (r.bottom - r.top) / 2), int16_t(r.left + (r.right - r.left) / 2)};
}

// Halved toward zero; 1 or less becomes 2.
int16_t HalvedStep(int16_t step) {
    // The floor keeps the ordinary step of 2 from halving to 1, while 6 becomes 3, 10 becomes 5
    // and a pin of 32 becomes 16.
    const auto half = int16_t(step / 2);
    return half <= 1 ? int16_t(2) : half;
}

// Which axes of the look point follow the hero's rectangle in his action.
struct FollowedAxes {
    bool h, v;
};
// A false axis keeps the old look point. In a jump only the horizontal axis follows, so the view
// does not bob up and down with him.
FollowedAxes AxesFollowed(const Hero& hero) {
    switch (hero.base.action) {
        case kChopLand:
        case kChopFly:
        case kChopTurn:
        case kStand:
        case kRun:
        case kDownStair:
        case kUpStair:
        case kFlying:
            return {true, true};
        case kRunJump:
        case kLand:
        case kJump:
        case kMidAir:
        case kFallForward:
        case kFallBack:
        case kSwing:
        case kRopeTurn:
        case kRopeGrab:
        case kCrawl:
        case kWeaponStand:
        case kWeaponRun:
        case kHangBar:
            return {true, false};
        case kChopFall:
        case kClimb:
        case kEndClimb:
        case kFall:
            return {false, true};
        case kChopLean:
            return {hero.speedH != 0, hero.speedV != 0};
        case kRopeClimb:
            return {hero.base.step == 0, true};
        case kTurnBack:
            return {hero.base.step == 1, false};
        default:
            return {false, false};
    }
}

void FollowHero(const Hero& hero) {
    const Point centre = Centre(hero.base.rect);
    // Here the view follows freeCHOP on both axes, and the early return keeps the hero's own
    // rectangle out of it.
    if (hero.base.action == kChopDie) {
        viewLOC = Centre(freeCHOP.GetBounds());
        return;
    }
    const FollowedAxes axes = AxesFollowed(hero);
    if (axes.h) viewLOC.h = centre.h;
    if (axes.v) viewLOC.v = centre.v;
}

void LookAtCameraPin(const Hero& hero) {
    // Called after the hero has been followed, so the pin overrides him. Zeroing the limit of a
    // pinned axis stops the lead from pushing the view off the pin's centre once the lead is next
    // clamped.
    if (!cameraPIN.base.on || !RectsOverlap(hero.base.rect, cameraPIN.base.rect)) return;
    const Point centre = Centre(cameraPIN.base.rect);
    const int8_t mode = camera::PinMode(cameraPIN);
    if (mode == 0 || mode == 2) {
        viewLOC.h = centre.h;
        CAM.leadLimitH = 0;
    }
    if (mode == 1 || mode == 2) {
        viewLOC.v = centre.v;
        CAM.leadLimitV = 0;
    }
}

// The lead grows with the hero's speed and stays within the limit, either way.
int16_t ClampedLead(int16_t lead, int32_t speed, int16_t rate, int16_t limit) {
    // With lead 70, speed 4, rate 1 and limit 72, the sum 74 is cut to 72. A limit of 0 always
    // gives 0.
    auto grown = int16_t(int32_t(lead) + speed * rate);
    if (grown > limit) grown = limit;
    if (grown < int16_t(-limit)) grown = int16_t(-limit);
    return grown;
}

// Keeps a camera point half a view inside the bounds, lower edge first.
Point ClampedToBounds(Point p, int16_t hw, int16_t hh) {
    // For bounds 1000 wide and a half view of 320, the centre may range from 320 to 680. If the
    // bounds are smaller than the view, the upper limit is applied last and wins.
    const auto maxH = int16_t(CAM.bounds.right - CAM.bounds.left - hw);
    const auto maxV = int16_t(CAM.bounds.bottom - CAM.bounds.top - hh);
    if (p.h < hw) p.h = hw;
    if (p.h > maxH) p.h = maxH;
    if (p.v < hh) p.v = hh;
    if (p.v > maxV) p.v = maxV;
    return p;
}

int16_t Direction(int16_t from, int16_t to) { return int16_t(to > from ? 1 : to < from ? -1 : 0); }

void PlaceMountains(int16_t y, int16_t viewHeight) {
    const int32_t levelBottom = int32_t(mainLEVEL.sizeY) * 32;
    mountainsLOC = int16_t(levelBottom - 136 - y + 24);
    // The offset is zero at y = levelBottom - viewHeight - 16 and cancels seven eighths of the
    // scroll above that: 736 pixels higher, the strip moves down the view by only 92.
    mountainsOffset = int16_t(std::trunc(double(int16_t(levelBottom - viewHeight - y - 16)) * -0.875));
    mountainsLOC = int16_t(mountainsLOC + mountainsOffset);
}

void PlaceGiantTree(int16_t x) {
    const auto offset = int16_t(x - TREE.posH);
    sky::ParallaxOffset(TREE) = int16_t(std::trunc(sky::ParallaxFactor(TREE) * float(offset) - float(x)));
}

// The remainder of a negative number is negative in C++, so the span is added and the remainder
// taken again: -1 becomes span - 1.
int32_t Wrapped(int32_t position, int32_t span) { return ((position % span) + span) % span; }

// The sky drifts against the sign of its rate, half the rate an update.
void DriftSky() {
    SkyMap& sky = mainLEVEL.skyMap;
    // The sums count in 256ths: a rate of 1 takes 128 off, half a unit per update.
    sky.driftSumH = int32_t(std::trunc(double(sky.driftSumH) + sky.driftH * 256 / -2));
    sky.driftSumV = int32_t(std::trunc(double(sky.driftSumV) + sky.driftV * 256 / -2));
    sky.driftSumH = Wrapped(sky.driftSumH, kSkyWrapH);
    sky.driftSumV = Wrapped(sky.driftSumV, kSkyWrapV);
    // An axis with rate 0 leaves its position alone instead of overwriting it with the sum.
    if (sky.driftH != 0) sky.driftPosH = sky.driftSumH;
    if (sky.driftV != 0) sky.driftPosV = sky.driftSumV;
}

}  // namespace

void InitCamera() {
    CAM.leadLimitV = CAM.leadLimitH = 0;
    CAM.leadRateV = CAM.leadRateH = 0;
    CAM.leadV = CAM.leadH = 0;
    viewLOC = Point{0, 0};
    CAM.MomentumPoint::Reset();
    // A new game starts with no pin and nothing of the last game's.
    cameraPIN.Reset();
}

void SetCameraView() {
    CAM.bounds = mainLEVEL.levelRect;
    CAM.bounds.bottom = int16_t(CAM.bounds.bottom - 16);
}

void CheckHeroScroll(uint8_t jump) {
    const Hero& hero = HERO;
    // Each call starts again from these defaults, so limits set for an earlier action or by a pin
    // do not linger.
    CAM.stepH = CAM.stepV = 2;
    CAM.pin = 32;
    CAM.leadLimitH = 72;
    CAM.leadLimitV = 0;
    CAM.leadRateH = CAM.leadRateV = 1;

    const int16_t action = hero.base.action;
    if (action == kFall || action == kChopFall || action == kChopDie) {
        CAM.stepH = CAM.stepV = 6;
        CAM.pin = 64;
    } else if (action == kFlying) {
        CAM.stepH = CAM.stepV = 10;
        CAM.pin = 128;
    }
    if (!hero::Alive(hero)) CAM.leadLimitH = CAM.leadLimitV = 0;
    // Tested after the other cases, so it overrides them: in kFlying with chopperWorn, stepH is 4
    // rather than 10 while stepV and pin keep the flying values.
    if (hero.chopperWorn) {
        CAM.leadLimitH = 192;
        CAM.leadLimitV = 128;
        CAM.stepH = 4;
    }
    CAM.stepH = HalvedStep(CAM.stepH);
    CAM.stepV = HalvedStep(CAM.stepV);
    CAM.pin = HalvedStep(CAM.pin);

    // Done before the return below, so a jump places the look point even when the hero is carried
    // or sunk.
    if (jump) viewLOC = Centre(hero.realRect);
    // Carried off or sunk into grave dirt: the view stays where it is.
    if (levelEXTRA.heroCarried || hero.heroSunk) return;

    if (hero::ActionMode(hero) == kCentredState) viewLOC = Centre(hero.base.rect);
    FollowHero(hero);
    // Order decides who wins: a lift brings both axes back to the hero after FollowHero, and the
    // pin has the last word.
    if (hero.lift) viewLOC = Centre(hero.base.rect);
    LookAtCameraPin(hero);
}

void UpdateScrollView(uint8_t jump) {
    TraceCall("UpdateScrollView");
    int16_t oldX = 0, oldY = 0;
    mainLEVEL.GetXY(&oldX, &oldY);
    // The level is drawn into the game view, so its destination is the view.
    Rect view{};
    mainLEVEL.GetDestRect(&view);
    const auto viewHeight = int16_t(view.bottom - view.top);
    const auto hw = int16_t((view.right - view.left) / 2);
    const auto hh = int16_t(viewHeight / 2);

    // A hero standing still keeps his lead as it was.
    if (HERO.speedH != 0 || jump) CAM.leadH = ClampedLead(CAM.leadH, HERO.speedH, CAM.leadRateH, CAM.leadLimitH);
    // The lead is clamped only here, so a limit lowered to zero removes an old lead on the first
    // update with speed on that axis or with jump set.
    if (HERO.speedV != 0 || jump) CAM.leadV = ClampedLead(CAM.leadV, HERO.speedV, CAM.leadRateV, CAM.leadLimitV);

    const Point target{int16_t(viewLOC.v + CAM.leadV), int16_t(viewLOC.h + CAM.leadH)};
    if (jump) {
        CAM.pos = target;
    } else {
        // Clamping the target first stops the camera from easing toward a point it may not reach;
        // the result is clamped again below, which also covers the jump.
        CAM.Update(ClampedToBounds(target, hw, hh));
    }
    CAM.pos = ClampedToBounds(CAM.pos, hw, hh);
    mainLEVEL.SetXY(int16_t(CAM.pos.h - hw), int16_t(CAM.pos.v - hh));

    int16_t x = 0, y = 0;
    mainLEVEL.GetXY(&x, &y);
    scrollDIR.h = Direction(oldX, x);
    scrollDIR.v = Direction(oldY, y);

    PlaceMountains(y, viewHeight);
    PlaceGiantTree(x);
    DriftSky();
}

void AdvanceCameraForChopper() {
    // The limit is raised before the update, which would otherwise cut the lead of 128 down to the
    // previous limit. viewLOC is used as it stands.
    CAM.leadLimitH = 128;
    CAM.leadH = int16_t(HERO.facing * 128);
    UpdateScrollView(1);
}

void ActivateCameraPin(Rect rect, int32_t cell, uint16_t piece, int8_t mode) {
    // This may move rect, so it comes before the copy and the centre are taken from it.
    CheckOffsetStamp(cell, -1, &rect);
    cameraPIN.Reset();
    cameraPIN.base.rect = rect;
    camera::PinMode(cameraPIN) = mode;

    const Point centre = Centre(rect);
    // Modes 0 and 1 get a 640 by 448 area around the marker, mode 2 a smaller 512 by 320. A mode 0
    // marker centred at h 1000, v 800 reaches from 680 to 1320 and from 576 to 1024.
    if (mode == 0 || mode == 1) {
        const auto left = int16_t(centre.h - 320), top = int16_t(centre.v - 224);
        SetRect(&cameraPIN.base.rect, left, top, int16_t(left + 640), int16_t(top + 448));
    } else if (mode == 2) {
        const auto left = int16_t(centre.h - 256), top = int16_t(centre.v - 160);
        SetRect(&cameraPIN.base.rect, left, top, int16_t(left + 512), int16_t(top + 320));
    }
    cameraPIN.Activate();
    camera::MarkerCell(cameraPIN) = cell;
    camera::MarkerPiece(cameraPIN) = int32_t(piece);

    // The marker is taken up, so it is not activated again in this level.
    if (cell >= 0 && cell < mainLEVEL.NumPieces()) mainLEVEL.SetPiece(8, cell, 0);
}
