/*
 * Plays the hero's non-climbing, non-fighting actions one frame at a time: AnimateHero_ looks at
 * the current action and calls the matching handler, which shows the next frame or starts the next
 * action. A handler keeps its place between calls in base.step, the frame, and animDir, the phase
 * (1 on the way in, -1 on the way back). hero::ActionMode tells the door handlers what is being
 * worked and the exit handlers whether the way leads up or down. ReachPocket, UseKeyStep and
 * OpenDoorStep form a chain, from the search through the key to the opened lock.
 */
#include "game/hero/door_steps.h"

#include <algorithm>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_standing.h"
#include "game/hero/climbing_steps.h"
#include "game/hero/chopper_steps.h"
#include "game/hero/player_input.h"
#include "game/herofile/hero_file.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "game/levels/level_entry.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/extras.h"
#include "game/objects/door.h"
#include "game/objects/switch_channels.h"
#include "game/objects/bucket.h"
#include "game/screens/help_system.h"
#include "game/screens/status_bar.h"
#include "game/screens/telescope.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

// Ticks the room change waits, faded out, before "Invaders" opens.
constexpr uint8_t kInvadersEntryPause = 30;
// What the hero works in the door action (actionMode).
constexpr int16_t kDoorMode = 0, kInvadersMode = 13, kTelescopeMode = 14, kCogwheelMode = 333,
                  kCoinSlotMode = 341;
constexpr int32_t kSquareDoor = rule_piece::kSquareDoorKey;
// Catapult angles at which the wheel will turn no further to the left or to the right.
constexpr int16_t kCogwheelLeftStop = 315, kCogwheelRightStop = 355;
constexpr uint8_t kCoinPrice = 5;
constexpr int8_t kMazeExitBright = 15;
constexpr uint8_t kDoorLessonStage = 2;

void Move(int16_t dh, int16_t dv) { OffsetSprite_VT(H, dh, dv); }
// A frame of the current action, fitted keeping the feet and the centre.
void Frame(int8_t step) {
    // The step goes in first, because FitToFrame is given no frame number and has to take it from
    // the hero.
    H.base.step = step;
    FitToFrame(H, 0, FitV::bottom);
}
void Enter(int16_t action, int8_t step) { EnterAction(H, action, step, 0, FitV::bottom); }
// Turning back toward the viewer, to stand once the turn is done.
void TurnBackToStand() {
    Enter(act::turnback, 1);
    H.base.nextAction = act::stand;
}
void TurnForwardToStand() {
    Enter(act::turnforw, 1);
    H.base.nextAction = act::stand;
}
// The exit's volume after a footstep: 64 less, not below 0.
void QuieterExit() { hero::ExitVolume(H) = int16_t(std::max(hero::ExitVolume(H) - 64, 0)); }

// The sky shows from 18:15 to 4:59. The minute test matters in hour 18 alone: 18:10 fails all
// three parts, while 19:05 fails the first but passes on the hour. At 5:00 the last part fails
// too.
bool TelescopeShowsSky() {
    const Time& t = gameTIME;
    return (t.hour > 17 && t.minute > 14) || t.hour > 18 || t.hour <= 4;
}

// The side of the wheel the hero stands on picks the direction: left of its centre gives -1 and
// the stop at 315, otherwise 1 and the stop at 355. The wheel's index in EXTRA has to be in
// hero::ActionCount before this runs. The angle is compared exactly, so 315.5 does not count as
// being at the left stop.
void TurnCogwheel() {
    SpriteVT& cogwheel = EXTRA[hero::ActionCount(H)];
    const int16_t wheelCentre = int16_t(cogwheel.base.rect.left + (cogwheel.base.rect.right - cogwheel.base.rect.left) / 2);
    const int8_t side = CentreH(H.base.rect) < wheelCentre ? -1 : 1;
    const float stop = side == -1 ? kCogwheelLeftStop : kCogwheelRightStop;
    if (CATAPULT.Angle() == stop) {
        HeroSound(&groanSND);
        H.base.actionCount = 8;
    } else {
        cogwheel.animDir = side;
        HeroSound(&cogwheelSND);
    }
}

void OpenTheDoor() {
    // A locked door has its lock worked in this pass and nothing more: the return skips both the
    // opening of the door and the lesson.
    if (heroFILE.lockedDoor) {
        HeroSound(&keySND);
        hero::ActionMode(H) = kDoorMode;
        OpenLock(hero::Target(H));
        return;
    }
    if (hero::TargetPiece(H) == kSquareDoor)
        OpenSquareDoor(hero::Target(H));
    else
        OpenDoor(hero::Target(H));
    CompleteLesson(kDoorLessonStage);  // the training's lesson of doors
}

// Working a door, a lock, a coin slot, the cogwheel, the telescope or a
// switch; the cogwheel keeps turning while the action input is held.
void OpenDoorStep() {
    // A door, the wheel or a coin slot takes three passes. The first shows frame 1 and does the
    // work, the second turns animDir to -1, and the third turns him back to the viewer. Switches,
    // the telescope and the "Invaders" machine skip the first pass and act in the second.
    const int16_t mode = hero::ActionMode(H);
    if (H.animDir == 1 && H.base.step == 0 &&
        (mode == kDoorMode || mode == kCogwheelMode || mode == kCoinSlotMode)) {
        Frame(1);
        if (mode == kCoinSlotMode) {
            PlayLevelSound_RU3(&coinSND, heroCHAN, &H.base.rect, 255, 60);
            H.base.actionCount = GameSecs(0.5f);
            // The count is a uint8_t and would wrap, 3 - 5 giving 254, so at least kCoinPrice
            // rocks must be in hand on arrival. ReachPocket tests for more than 4 before it sends
            // him here.
            heroFILE.heroInfo.rocks = uint8_t(heroFILE.heroInfo.rocks - kCoinPrice);
            DisplayRocks();
        } else if (mode == kDoorMode) {
            OpenTheDoor();
            H.base.actionCount = 4;
        } else {
            TurnCogwheel();
        }
        return;
    }
    if (H.animDir == 1) {
        H.animDir = -1;
        if (mode == kDoorMode || mode == kCogwheelMode) {
            Frame(0);
        } else if (mode == kInvadersMode) {
            // Set before GoToLevel is called, so that the pause is already in place when the room
            // change starts.
            levelEXTRA.exitDelay = kInvadersEntryPause;
            GoToLevel("Invaders", 0, "");
        } else if (mode == kTelescopeMode) {
            if (TelescopeShowsSky())
                LookTelescope();
            else
                H.base.actionCount = GameSecs(1.0f);
            hero::ActionMode(H) = act::giveup;
        } else {
            // A switch, or a paid coin slot: the slot machine's switch
            // starts its reels.
            DoSwitchPiece(hero::Target(H), 0);
        }
        return;
    }
    // The second pass has put the wheel back on frame 0, so setting animDir to 1 makes the next
    // call a first pass again and the wheel gets another turn.
    if (mode == kCogwheelMode && PlayerInput(action)) {
        H.animDir = 1;
        return;
    }
    TurnBackToStand();
}

// Crawling: frames 0 to 3 in a cycle, 2 pixels forward and back in turn;
// a wall just over his head keeps him down.
void Crawl() {
    if (H.base.step == 1) HeroSound(&crawlSND);
    // The moves cancel out over a cycle: frames 1 and 3 take him 2 pixels the way he faces and
    // frames 2 and 0 bring him back. Any real progress has to come from his speed.
    const auto next = int8_t((H.base.step + 1) % 4);
    Frame(next);
    Move(int16_t((next == 1 || next == 3 ? 2 : -2) * H.facing), 0);
    const Rect& r = H.base.rect;
    // The probe is 6 pixels above his top edge, taken after the move so that it fits the new
    // place. A wall sets the flag to 1, and this step does not clear it.
    if (WallPixel(&mainLEVEL, CentreH(H.base.rect), int16_t(r.top - 6)) > 251) hero::CanRise(H) = 1;
}

// Turning about while ducking; in a haystack he stands up instead.
void DuckTurnForward() {
    // Four passes: frame 1, then the mirroring while frame 1 still shows, then frame 0, then the
    // duck. The picture and facing change together, so the moves that multiply by facing agree
    // with what is drawn.
    if (H.animDir == 1) {
        if (H.inHay) {
            Enter(act::standup, 0);
        } else if (H.base.step == 0) {
            Frame(1);
        } else {
            H.animDir = -1;
            H.base.flipH = H.base.flipH ? 0 : 1;
            H.facing = int8_t(-H.facing);
        }
        return;
    }
    if (H.base.step > 0) {
        Frame(int8_t(H.base.step - 1));
    } else {
        Enter(act::duck, 2);
        H.animDir = 1;
    }
}

// Shows frame 1 with a 4 pixel move forward, then goes on to crawl into the hole. With animDir at
// anything but 1 he stays as he is.
void DuckTurnBack() {
    if (H.animDir != 1) return;
    if (H.base.step == 0) {
        Frame(1);
        Move(int16_t(4 * H.facing), 0);
    } else {
        Enter(act::crawlenter, 0);
    }
}

// An exit that leads up or down moves the hero on the frames named.
void ExitSlope(int8_t upFrame, int8_t slopeFrame) {
    // For any other mode the exit is level and nothing moves. The 2 pixels take their sign from
    // the mode, but DoorDY is added as it stands, so it must carry its own sign.
    const int16_t mode = hero::ActionMode(H);
    if (mode != act::upstair && mode != act::downstair) return;
    const int16_t dir = mode == act::upstair ? -1 : 1;
    if (H.base.step == upFrame) Move(0, int16_t(2 * dir));
    if (H.base.step == slopeFrame) Move(0, int16_t(hero::DoorDY(H)));
}

// exitLevel is a length-prefixed string, while GoToLevel is given a C string. The 256 bytes hold
// the longest one, 255 characters, and the closing zero.
void LeaveLevel(uint8_t custom) {
    char level[256];
    PToCStr(heroFILE.exitLevel, level);
    GoToLevel(level, custom, "");
}

// Crawling into a hole that leads to another level, fading away.
void CrawlEnter() {
    if (H.base.step == 1) {
        HeroSound(&crawlSND, hero::ExitVolume(H));
        QuieterExit();
    }
    // The direction is kept from before the frame changes, as animDir may turn in this pass. The
    // frames run 0, 1, 2, 1 and round again.
    const bool forward = H.animDir == 1;
    if (forward) {
        if (H.base.step == 2) {
            Frame(1);
            H.animDir = -1;
        } else {
            Frame(int8_t(H.base.step + 1));
        }
    } else {
        Frame(0);
        H.animDir = 1;
    }
    // Tested before the level is lowered, so the pass that reaches 0 still shows him dark and the
    // next one leaves. He is put into the duck first, so that he arrives ducking.
    if (H.level == 0) {
        Enter(act::duck, 2);
        hero::Alive(H) = 1;
        H.animDir = -1;
        LeaveLevel(0);
        return;
    }
    // The brightness drops to 12 at once and then by 2 a pass: from 32 it goes 12, 10, 8 and so on
    // to 0 in seven passes, and the eighth changes the level.
    H.level = int8_t(H.level > 12 ? 12 : std::max(H.level - 2, 0));
    H.base.actionCount = 1;
    const int16_t mode = hero::ActionMode(H);
    if (mode != act::upstair && mode != act::downstair) return;
    const int16_t dir = mode == act::upstair ? -1 : 1;
    const int8_t s = H.base.step;
    if ((forward && s == 0) || (!forward && s == 2)) Move(0, int16_t(2 * dir));
    // s is the frame just shown. Going up, DoorDY is applied on frame 2, once a cycle; going down
    // on frame 1, which comes up twice a cycle.
    if ((mode == act::upstair && s == 2) || (mode == act::downstair && s == 1))
        Move(0, int16_t(hero::DoorDY(H)));
}

// The mirroring happens on every second call, so a full swing takes four: frame 1 mirrored, frame
// 0 mirrored, then both again unmirrored. facing is left alone.
void HeroHang() {
    if (H.animDir == 1) {
        H.base.step = 1;
        H.animDir = -1;
        H.base.flipH = H.base.flipH ? 0 : 1;
    } else {
        H.base.step = 0;
        H.animDir = 1;
    }
}

// Walking into a door: the frames back and forth, 2 pixels a frame to the
// right, fading; at the end the next level.
void EnterDoor() {
    // Kept from before animDir turns, so the pass from frame 4 to 3 still counts as forward and
    // that from 0 to 1 as backward. Over a whole cycle the shifts are three of 2 pixels right and
    // three of 2 pixels left.
    const bool forward = H.animDir == 1;
    int8_t s = H.base.step;
    if (forward) {
        s = s == 4 ? int8_t(3) : int8_t(s + 1);
        if (H.base.step == 4) H.animDir = -1;
    } else {
        s = s == 0 ? int8_t(1) : int8_t(s - 1);
        if (H.base.step == 0) H.animDir = 1;
    }
    H.base.step = s;
    if (forward && (s == 2 || s == 3)) OffsetSprite(H, 2, 0);
    if (!forward && (s == 2 || s == 1)) OffsetSprite(H, -2, 0);
    ExitSlope(forward ? int8_t(1) : int8_t(3), 2);
    // Level 32 means the fade has not begun. On a stair door's seat he is set to the seat's
    // height, the slope mode is dropped, and 31 lets the fade start in this same pass.
    if (H.level == 32) {
        const Rect& r = H.base.rect;
        const int32_t cell = mainLEVEL.GetPieceNumber(int16_t(CentreH(H.base.rect) - 16), int16_t(r.bottom - 2));
        if (mainLEVEL.GetPiece(3, cell) == rule_piece::kStairDoorSeat) {
            const Rect seat = mainLEVEL.GetPieceRect(cell);
            // Must be read before the centring, since r refers to the rectangle that is about to
            // move.
            const int16_t before = int16_t(r.top + (r.bottom - r.top) / 2);
            CenterRectToFrame(&H.base.rect, CentreH(H.base.rect), int16_t(seat.bottom - 23), H.base.CurrentFrame());
            const Rect& now = H.base.rect;
            // Holds the old centre less the new one, and the parts move by its negative to stay
            // with the body. From a centre of 100 to 92 gives 8, and the parts go up 8.
            H.anchorV = int16_t(before - (now.top + (now.bottom - now.top) / 2));
            for (uint32_t p = 0; p < SpriteClass::kPartCount; p++)
                if (H.parts[p].on) OffsetRect(&H.parts[p].rect, 0, int16_t(-H.anchorV));
            hero::ActionMode(H) = 0;
            H.level = 31;
        }
    }
    if (s == 2) {
        HeroSound(&stepSND[0], hero::ExitVolume(H));
        if (H.level <= 31) QuieterExit();
    }
    if (H.level > 31) return;
    // From 31 the level becomes 16 at once, then falls by 1 a pass. A maze room is left on the
    // second pass, at 15; another room on the seventeenth, at 0.
    H.level = int8_t(H.level > 16 ? 16 : std::max(H.level - 1, 0));
    // A maze room is left at half brightness, the next room worked out
    // from the door he walked into; any other room once he is dark.
    if (inMAZE) {
        if (H.level > kMazeExitBright) return;
        CalcMazeRoom(1);
    } else if (H.level != 0) {
        return;
    }
    // He is standing and alive again before the level change, so the next room does not begin in
    // the middle of the door walk.
    HeroStand();
    hero::Alive(H) = 1;
    LeaveLevel(mainLEVEL.builtIn ? 0 : 1);
    H.drawnBehind = 0;
}

// Tipping a bucket.
void TipBucket() {
    // He holds the tipped bucket while it pours, then lets it go.
    if (hero::ActionTimer(H) != 0) {
        // Set to 12 when the bucket tips, so twelve calls just count down and the thirteenth
        // starts to lower it.
        hero::ActionTimer(H)--;
        return;
    }
    if (H.animDir == 1) {
        if (H.base.step != 0) return;
        Frame(1);
        H.animDir = -1;
        hero::ActionTimer(H) = 12;
        levelEXTRA.levelFlag7 = 1;  // bucketPouring: a dragon at home stays there until the bucket rights itself
        DoBucket(hero::Target(H));
        return;
    }
    if (H.base.step > 0)
        Frame(int8_t(H.base.step - 1));
    else
        TurnForwardToStand();
}

// Two passes: frame 1, then on to dusting himself off.
void StandUp() {
    if (H.base.step == 0)
        Frame(1);
    else
        HeroDustOff();
}

// Dusting himself off: a cloud of dust each side, then the turn to the
// viewer (or the shake that follows a haystack).
void DustOff() {
    // With animDir at -1 the frames first run down to 0; the dust and its sound come once, as the
    // direction turns. After that the frames climb to 3.
    if (H.animDir == -1) {
        if (H.base.step > 0) {
            Frame(int8_t(H.base.step - 1));
            return;
        }
        Frame(1);
        H.animDir = 1;
        PlaySound_RU3(&dustSND, heroCHAN, nullptr, 255, 60, 0);
        const Rect& r = H.base.rect;
        const auto v = int16_t(r.top + (r.bottom - r.top) / 2 + 4);
        DoDust(int16_t(CentreH(H.base.rect) - 4), v, -1);
        DoDust(int16_t(CentreH(H.base.rect) + 4), v, 1);
        return;
    }
    if (H.base.step < 3) {
        Frame(int8_t(H.base.step + 1));
        return;
    }
    // Brushes between frames 3 and 2 until the count runs out. With a count of 3 he drops back to
    // frame 2 twice and finishes on the third arrival at frame 3. The guard keeps a count of 0
    // from going negative, so it finishes at once.
    if (hero::ActionCount(H) != 0) hero::ActionCount(H)--;
    if (hero::ActionCount(H) != 0) {
        Frame(int8_t(H.base.step - 1));
        return;
    }
    if (H.base.nextAction == act::shake) {
        HeroShake(H);
        return;
    }
    TurnForwardToStand();
    H.animDir = -1;
}

// The key is spent as the action starts, before the lock opens. The caller must have checked that
// there is one; ReachPocket does.
void UseKey() {
    EnterAction(H, act::usekey, 0, BackEdge(H), FitV::bottom);
    H.base.actionCount = 1;
    heroFILE.heroInfo.keys--;
    DisplayKeys();
}

// Searching the pocket for a key or coins; found none, he shrugs.
void ReachPocket() {
    // The first pocket is frames 0, 1, 2, 1, 0. With a key for the door or 5 rocks for the slot he
    // goes on to use them; otherwise he searches the second on frames 3, 4, 5, 4, 3 and turns back
    // with the give-up mode set.
    H.base.actionCount = 1;
    int8_t s = H.base.step;
    if (H.animDir == 1) {
        Frame(++s);
        if (s == 2 || s == 5) H.animDir = -1;
    } else if (s != 0 && s != 3) {
        Frame(--s);
    }
    if (s == 0) {
        if (heroFILE.heroInfo.keys > 0 && hero::ActionMode(H) == kDoorMode)
            UseKey();
        else if (hero::ActionMode(H) == kCoinSlotMode && heroFILE.heroInfo.rocks > 4)
            Enter(act::opendoor, 0);
        else
            Frame(3);
        H.animDir = 1;
    } else if (s == 3 && H.animDir == -1) {
        TurnBackToStand();
        H.base.prevAction = act::reachpocket;
        H.animDir = -1;
        H.base.actionCount = 0;
        hero::ActionMode(H) = act::giveup;
    }
}

// Shows frame 1, holds it for a second once the black knight is defeated and for 5 counts
// otherwise, then returns to frame 0 and turns to the viewer.
void GiveUp() {
    H.base.actionCount = 1;
    if (H.animDir == 1) {
        if (H.base.step != 0) return;
        Frame(1);
        H.animDir = -1;
        H.base.actionCount = bknightDEFEAT ? GameSecs(1.0f) : int16_t(5);
        return;
    }
    if (H.base.step > 0) {
        Frame(int8_t(H.base.step - 1));
    } else {
        TurnForwardToStand();
        H.animDir = -1;
    }
}

// The frames run 0, 1, 2, 1, 3 and then the door action begins. The one pixel he backs off with
// frame 3 is given back as that action starts. The step is set directly instead of through Frame,
// because these frames are fitted to his back edge.
void UseKeyStep() {
    if (H.animDir == 1) {
        if (H.base.step < 2) {
            H.base.step++;
            FitToFrame(H, BackEdge(H), FitV::bottom);
            if (H.base.step == 2) {
                H.base.actionCount = 5;
                H.animDir = -1;
            }
        } else {
            Enter(act::opendoor, 0);
            Move(H.facing, 0);
        }
        return;
    }
    if (H.base.step == 2) {
        H.base.step = 1;
    } else {
        H.base.step = 3;
        Move(int16_t(-H.facing), 0);
        H.animDir = 1;
    }
    FitToFrame(H, BackEdge(H), FitV::bottom);
}
}  // namespace

// The range is tested before the switch and relies on the chopper's actions having numbers in one
// unbroken run from 41 to choplean. An action without a case leaves the hero unchanged.
void AnimateHero_() {
    const int16_t a = H.base.action;
    if (a >= 41 && a <= act::choplean) {
        HeroSteps_Chopper();
        return;
    }
    switch (a) {
        case act::climb:
        case act::endclimb:
        case act::downstair:
        case act::upstair:
        case act::ropeclimb:
        case act::ropeturn:
        case act::ropegrab: HeroSteps_Climb(); break;
        case act::opendoor: OpenDoorStep(); break;
        case act::crawl: Crawl(); break;
        case act::dturnforw: DuckTurnForward(); break;
        case act::dturnback: DuckTurnBack(); break;
        case act::crawlenter: CrawlEnter(); break;
        case act::herohang: HeroHang(); break;
        case act::enterdoor: EnterDoor(); break;
        case act::lift: TipBucket(); break;
        case act::standup: StandUp(); break;
        case act::dustoff: DustOff(); break;
        case act::reachpocket: ReachPocket(); break;
        case act::giveup: GiveUp(); break;
        case act::usekey: UseKeyStep(); break;
        default: break;
    }
}
