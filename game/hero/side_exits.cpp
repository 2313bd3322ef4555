#include "game/hero/side_exits.h"

#include "engine/core/call_trace.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/text/strings.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/exit_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/core/level_name.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_probes.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/levels/exit_areas.h"
#include "game/levels/level_entry.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/shield.h"
#include "game/objects/stamps.h"
#include "game/screens/help_system.h"
#include "game/screens/marker_roles.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int8_t kStampLayer = 8;
constexpr uint8_t kSideExitLessonStage = 16;
constexpr int16_t kLeftEntryH = 620, kRightEntryH = 20, kUpEntryV = 408, kDownEntryV = 32, kLadderShift = 11;

bool Spans(int16_t a0, int16_t a1, int16_t b0, int16_t b1) { return (b0 <= a0 && a0 < b1) || (a0 <= b0 && b0 < a1); }

bool Meets(const Rect& e) {
    const Rect& r = H.base.rect;
    return Spans(r.left, r.right, e.left, e.right) && Spans(r.top, r.bottom, e.top, e.bottom);
}

bool BackingOut() { return IsAction(H.base.action, {act::sidestep, act::fallback}); }

bool EntersLeft(const Rect& e) {
    return Meets(e) && H.base.rect.bottom <= e.bottom + 2 && H.base.rect.left <= e.left + 4 &&
           (H.facing == -1 || BackingOut());
}
bool EntersRight(const Rect& e) {
    return Meets(e) && H.base.rect.bottom <= e.bottom + 2 && H.base.rect.right >= e.right - 4 &&
           (H.facing == 1 || BackingOut());
}

// The exit's name as the pending exit, when it has one.
void Record(int32_t slot) {
    if (SideExitName(slot)[0] != 0) CopyString(SideExitName(slot), heroFILE.exitLevel);
}

constexpr int16_t kFloorWall = 139;
constexpr int16_t kMarkerFloorGap = 8;

bool Solid(int16_t h, int16_t v) { return WallPixel(&mainLEVEL, h, v) > kFloorWall; }

// The exit record of a left or right exit stamp; none for other stamps.
const ExitRecord* FacedExitRecord(int32_t stamp) {
    switch (stamp) {
        case 2048: return &leftEXIT;
        case 2052: return &left2EXIT;
        case 2049: return &rightEXIT;
        case 2053: return &right2EXIT;
        default: return nullptr;
    }
}

// The marker at the exit cell, resting 8 pixels above the floor below it.
// The settling stops at the level's top and bottom where no floor or no
// free pixel is found.
void PlaceExitMarker(int32_t cell, int8_t facing) {
    const Rect& level = mainLEVEL.levelRect;
    Rect r = mainLEVEL.GetPieceRect(cell);
    CheckOffsetStamp(cell, -1, &r);
    if (Solid(CentreH(r), int16_t(r.top + 4)) && r.top >= level.top) OffsetRect(&r, 0, -32);
    SpriteVT& m = exitMARK;
    m.Reset();
    StartAction(m, action::exitmark, 0);
    RecentreHero(m, CentreH(r), CentreV(r), true);
    m.Activate();
    const Rect& at = m.base.rect;
    while ((Solid(CentreH(at), at.bottom) || Solid(CentreH(at), int16_t(at.bottom + kMarkerFloorGap))) &&
           at.bottom > level.top)
        OffsetSprite_VT(m, 0, -1);
    while (!Solid(CentreH(at), int16_t(at.bottom + kMarkerFloorGap)) && at.bottom + kMarkerFloorGap < level.bottom)
        OffsetSprite_VT(m, 0, 1);
    m.facing = facing;
    marker::SwingLimit(m) = int8_t(-2 * facing);
    m.base.flipH = facing == -1 ? 1 : 0;
    m.animDir = 1;
    m.level = 0;  // bright
    m.color.alpha = 0;
}

// A marker fades in beside the first unsecret exit the hero faces within
// three cells either side of him, and fades out when there is none.
void ShowExitMarker() {
    const Rect& r = H.base.rect;
    bool found = false;
    for (int16_t j = 0; j < 3; j++) {
        for (int16_t i = 0; i < 7; i++) {
            const auto h = int16_t(CentreH(r) + 32 * i - 96), v = int16_t(r.bottom + 32 * j - 56);
            const int32_t cell = mainLEVEL.GetPieceNumber(h, v);
            const int32_t stamp = PieceOrNone(kStampLayer, cell);
            const ExitRecord* exit = FacedExitRecord(stamp);
            if (!exit || exit->secret) continue;
            const int8_t side = stamp == 2048 || stamp == 2052 ? -1 : 1;
            if (side != H.facing) continue;
            found = true;
            if (!exitMARK.base.on) PlaceExitMarker(cell, side);
        }
    }
    if (hero::DizzyStars(H) || bknightDEFEAT || (!hero::Alive(H) && !HeroUsingShield())) found = false;
    if (!found) exitMARK.animDir = -1;
}

void NoticeSideExits(int32_t cell, int32_t stamp) {
    heroFILE.exitStamp = int16_t(stamp);
    hero::Target(H) = cell;
    if (EntersLeft(leftEXIT.rect)) Record(0);
    if (EntersLeft(left2EXIT.rect)) Record(4);
    if (EntersRight(rightEXIT.rect) && SideExitName(1)[0] != 0) {
        if (IsLevel("Corvin's House")) {
            // The house's right side leads out of the game.
            EnterAction(H, act::run, 0, 0, FitV::bottom);
            gameOVER = 1;
        } else {
            Record(1);
        }
    }
    if (EntersRight(right2EXIT.rect)) Record(5);
    if (H.chopperWorn) {
        const Rect& r = H.base.rect;
        const auto within = [&](const Rect& e) { return Meets(e) && r.top >= e.top && r.bottom <= e.bottom; };
        if (within(chopLeftEXIT) && r.left <= chopLeftEXIT.left + 4 && H.facing == -1) Record(0);
        if (within(chopRightEXIT) && r.right >= chopRightEXIT.right - 4 && H.facing == 1) Record(1);
    }
    if (heroFILE.exitLevel[0] == 0 || hero::Exiting(H)) return;
    if (IsAction(H.base.action, {act::duck, act::crawl}))
        EnterAction(H, act::crawl, 1, 0, FitV::bottom);
    else if (IsAction(H.base.action, {act::stand, act::run}))
        EnterAction(H, act::run, 0, 0, FitV::bottom);
}

bool ExitAt(int16_t h, int16_t v) { return ExitPixel(h, v) != 0; }

// A low opening: exit pixels 10 and 26 pixels above the feet on both sides
// of the centre, none at 42, and no door.
void CrawlIn(int32_t cell) {
    const Rect& r = H.base.rect;
    int16_t x = CentreH(r), y = int16_t(r.bottom - 10);
    for (int16_t dv : {0, -16})
        for (int16_t dh : {-8, 8})
            if (!ExitAt(int16_t(x + dh), int16_t(y + dv)) || DoorPixel(int16_t(x + dh), int16_t(y + dv))) return;
    if (ExitAt(int16_t(x - 8), int16_t(y - 32)) || ExitAt(int16_t(x + 8), int16_t(y - 32))) return;
    const int16_t el = ExitPixel(int16_t(x - 8), y), er = ExitPixel(int16_t(x + 8), y);
    // The opening's left end; the level's left edge ends the scan.
    while (ExitAt(x, y) && x > mainLEVEL.levelRect.left) x--;
    x = int16_t(x + 17);
    Rect search = mainLEVEL.GetPieceRect(cell);
    const uint16_t link = GetDoorExitPiece(x, y, &search, nullptr);
    if (link == 0) return;
    EnterAction(H, act::dturnback, 0, 0, FitV::bottom);
    RecentreHero(H, int16_t(x - 4 * H.facing), CentreV(H.base.rect), false);
    H.base.nextAction = act::crawlenter;
    H.animDir = 1;
    H.speedV = H.speedH = 0;
    H.base.actionCount = 1;
    H.level = 32;       // bright
    hero::ExitVolume(H) = 255;
    hero::Exiting(H) = 1;
    hero::Alive(H) = 0;
    CopyString(DoorExitName(link - kFirstDoorLink), heroFILE.exitLevel);
    heroFILE.exitStamp = int16_t(link);
    EnterOpening(H, el, er, 4, int16_t(H.base.rect.bottom - 32), cell);
}

// The hero placed at the side of the next room he enters from.
void PlaceForEntry() {
    switch (heroFILE.exitStamp) {
        case 2048:
        case 2052: RecentreHero(H, kLeftEntryH, CentreV(H.base.rect), false); break;
        case 2049:
        case 2053: RecentreHero(H, kRightEntryH, CentreV(H.base.rect), false); break;
        case 2050:
        case 2054:
            RecentreHero(H, CentreH(H.base.rect), kUpEntryV, true);
            if (H.base.action == act::climb) OffsetSprite(H, 0, kLadderShift);
            break;
        case 2051:
        case 2055:
            RecentreHero(H, CentreH(H.base.rect), kDownEntryV, true);
            if (H.base.action == act::climb) OffsetSprite(H, 0, -kLadderShift);
            break;
        default: break;
    }
}

void CarryOutExit() {
    CompleteLesson(kSideExitLessonStage);
    if (H.base.action == act::run) {
        HeroStand();
    } else if (H.base.action == act::crawl) {
        EnterAction(H, act::duck, 2, 0, FitV::bottom);
        H.animDir = 1;
    }
    PlaceForEntry();
    H.speedH = 0;
    hero::InputH(H) = hero::InputV(H) = 0;
    hero::ClimbSoundWait(H) = 0;
    char name[32];
    PToCStr(heroFILE.exitLevel, name);
    GoToLevel(name, mainLEVEL.builtIn ? 0 : 1, "");
    heroFILE.exitStamp = 0;
    ClearString(heroFILE.exitLevel);
}
// Out through the bottom of a room with a fall level: a hero still alive
// enters it with no life lost; one who died on the way loses his life
// there, and with none left the game starts over in "Ante Room ll".
void FallIntoTheLevelBelow() {
    HeroLoseLife();
    if (gameOVER) {
        GoToLevel("Ante Room ll", 0, "");
        gameOVER = 0;
        return;
    }
    char name[32];
    PToCStr(levelEXTRA.fallLevel, name);
    GoToLevel(name, 0, "");
}
}  // namespace

void CheckSideExit() {
    // A room that failed to load has no cells and so no exits.
    if (mainLEVEL.NumPieces() == 0) return;
    const Rect& r = H.base.rect;
    const int32_t cell = mainLEVEL.GetPieceNumber(CentreH(r), int16_t(r.bottom - 24));
    const int32_t stamp = PieceOrNone(kStampLayer, cell);
    if (IsLevel("The End 2") && heroFILE.exitStamp == 2049 && r.left <= 1279) return;
    if (!helpSYST.controls.canExitSide) return;
    if (heroFILE.showExitMarker && !heroFILE.replayActive && !levelEXTRA.airborne) ShowExitMarker();
    if (IsAction(H.base.action, {act::run, act::weaprun, act::duck, act::crawl, act::chopfly, act::flying,
                                 act::fallforw, act::fallback, act::jump, act::runjump, act::sidestep}))
        NoticeSideExits(cell, stamp);
    const bool crouched = (H.base.action == act::duck && H.base.step == 2 && H.animDir == 1) ||
                          H.base.action == act::crawl;
    if (crouched && helpSYST.controls.canEnter && !H.HasWeapon(0) && !DOOR.base.on) CrawlIn(cell);
}

void DoSideExit() {
    TraceCall("DoSideExit");
    if (heroFILE.exitLevel[0] != 0 && !hero::Exiting(H)) CarryOutExit();
    if (H.base.rect.top < mainLEVEL.levelRect.bottom || H.heroSunk) return;
    if (levelEXTRA.fallLevel[0] != 0 && H.base.action != act::bones) {
        FallIntoTheLevelBelow();
        return;
    }
    hero::FatalFall(H) = 1;
    HeroDeath();
}
