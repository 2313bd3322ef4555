/*
 * Plays the ending by steering Halvek and the hero through their input records, as if each had a
 * player. EndGameProcess runs one step: the first line of text, Halvek's stage, the hero's stage,
 * then the clock. The two stage numbers say where each one is in the scene, and each side waits
 * for or advances the other's. The throne room takes stages 0 and 1; leaving it puts both at 2 for
 * "The End". Dialogue cues move the stages as well, and the stages release lines of text that are
 * on hold.
 */
#include "game/hero/ending_script.h"

#include "engine/levels/piece_updates.h"
#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/ending_lines.h"
#include "game/hero/floor_tests.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animation.h"
#include "game/hero/hero_harm.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/stare_up.h"
#include "game/levels/level_entry.h"
#include "game/levels/mask_pixels.h"
#include "game/screens/story_text.h"

// Steps since the scene began. LeaveThroneRoom starts it again from 0.
int16_t endGameTIME;
uint8_t halvekEndSTAGE;
int8_t bknightEndSTAGE;

namespace {
// The steps from which the walks out of the throne room begin (more than 7
// and 8.5 whole seconds of the ending).
constexpr int16_t kHalvekWalks = 120, kHeroWalks = 135;
// The test is for more than 7, so the first line comes when the clock reads 8.
constexpr int16_t kFirstLineAfter = 7;
// Where they walk: the throne room's left, the darkness past the door.
constexpr int16_t kThroneRoomLeft = 182, kHeroWaits = 150, kDarkFrom = 182, kHalvekBlack = 303,
                  kHeroLeaves = 319;
// "The End": where each stops, the rope's jump point, the view's right edge.
constexpr int16_t kHalvekStops = 319, kHalvekByHero = 351, kHeroArrives = 544, kHeroStops = 480,
                  kJumpPoint = 319, kHalvekWaits = 463, kHeroWaitsRight = 399, kOffView = 640;
// Waits in steps, compared with each walker's own timer, which starts again at 0 on a change of
// stage.
constexpr int16_t kSettle = 15, kClimbAfter = 105, kStareAfter = 90, kTurnBackAfter = 120, kDepartAfter = 135,
                  kGiveUpAfter = 30;
constexpr int16_t kLongestClimbMove = 10;  // a step down a rope moves 4 to 10 pixels
constexpr int16_t kStaring = 5;  // the hero's action mode while he stares up
constexpr int16_t kGiveUpSecond = 2;
// The pieces over the throne room's door that go in front of the walkers.
constexpr int32_t kDoorCells[] = {209, 210, 229, 230};
constexpr int8_t kBackLayer = 3, kFrontLayer = 6;

int16_t CentreX(const Hero& h) { return CentreH(h.base.rect); }

void Black(Hero& h) { h.color.SetBright(0); }

// The mirroring has to follow facing, or he would walk one way and look the other.
void Face(Hero& h, int8_t facing) {
    h.facing = facing;
    h.base.flipH = facing < 0 ? 1 : 0;
}

// Each piece is read before its cell is emptied. This is done once, as the hero leaves stage 0,
// before either of them walks back through the door.
void BringDoorForward() {
    for (int32_t cell : kDoorCells) {
        const uint16_t piece = mainLEVEL.GetPiece(kBackLayer, cell);
        SetUpdatePiece(kBackLayer, cell, 0);
        SetUpdatePiece(kFrontLayer, cell, piece);
    }
}

// The rope in "The End" reaches the floor, and a climber going down stops
// on it: once his feet meet its top (within the last climbing move), he
// stands there and leaves the rope. Without this Halvek would climb on
// through the floor, and the hero would hang at the rope's foot.
bool ClimbedOntoFloor(Hero& h) {
    if (h.base.action != act::ropeclimb) return false;
    const Rect& r = h.base.rect;
    // Scans downward, so the first hit is the floor's top. With his bottom at 300 it tries 290 to
    // 300; floor at 294 lifts him by 6. A shorter scan could miss a floor passed within one move.
    for (int16_t v = int16_t(r.bottom - kLongestClimbMove); v <= r.bottom; v++) {
        if (WallPixel(&mainLEVEL, CentreH(r), v) <= kFloorAbove) continue;
        OffsetSprite(h, 0, int16_t(v - r.bottom));
        return true;
    }
    return false;
}

void HalvekStage() {
    Hero& h = HALVEK;
    InputData& in = halvekINPUT;
    int16_t& timer = hero::ActionTimer(h);
    const int16_t x = CentreX(h);
    switch (halvekEndSTAGE) {
        case 0:
            if (endGameTIME < kHalvekWalks) break;
            in.left = x > kThroneRoomLeft;
            if (!in.left) halvekEndSTAGE = 1;
            break;
        case 1:
            // He waits, turned to the hero, until the hero has reached his place and left stage 0.
            // Then he walks right, darkening past 182, and stops in full black past 303.
            if (h.base.action == act::stand && CentreX(HERO) > x) Halvek_FaceHero();
            if (corvinEndSTAGE == 0) break;
            if (x > kDarkFrom) DarkenHero(h);
            if (x > kHalvekBlack) {
                Black(h);
                in.right = 0;
            } else {
                in.right = 1;
            }
            break;
        case 2:
            if (x <= kHalvekStops) in.left = 0;
            break;
        case 3: in.right = x <= kHalvekByHero; break;
        case 4:
            // Tested before the timer, so that once he has the rope the walk left stops at once
            // and he is sent down it. Until then he waits 105 steps, runs left and jumps at 319.
            if (h.base.action == act::ropeclimb) {
                in.left = 0;
                hero::InputV(h) = 1;
                h.dirV = 1;
                halvekEndSTAGE = 5;
                break;
            }
            if (++timer < kClimbAfter) break;
            in.left = 1;
            if (h.base.action == act::run && x <= kJumpPoint) in.jump = 1;
            break;
        case 6:
            if (x > kHalvekWaits) {
                in.right = 0;
                if (h.base.action == act::stand) Halvek_FaceHero();
            } else {
                in.right = 1;
            }
            break;
        case 7:
            // Both conditions are needed: his own wait and a hero who has come down the rope.
            // Moving the hero to stage 7 also makes the test fail from then on, so the hero's
            // timer is zeroed just once.
            if (++timer >= kDepartAfter && corvinEndSTAGE == 6) {
                in.right = 1;
                corvinEndSTAGE = 7;
                hero::ActionTimer(HERO) = 0;
            }
            if (h.base.rect.left > kOffView) in.right = 0;
            break;
        case 5:
            if (ClimbedOntoFloor(h)) HalvekStand();
            break;  // the hero's stage moves him on
        default: break;
    }
}

void LeaveThroneRoom() {
    Hero& hero = HERO;
    Black(hero);
    heroINPUT.right = 0;
    hero.speedH = 0;
    hero::ActionTimer(hero) = 0;
    corvinEndSTAGE = halvekEndSTAGE = 2;
    endGameTIME = 0;
    GoToLevel("The End", 0, "");
    // Halvek's stage 2 does no more than end the walk at 319, so it has to be started here.
    halvekINPUT.left = 1;
    inputsLOCK = 1;
}

void TurnBack(Hero& hero) {
    EnterAction(hero, act::turnforw, 1, BackEdge(hero), FitV::bottom);
    hero.base.nextAction = act::stand;
    hero.animDir = -1;
    // Clears the staring mode, so the test in stage 4 does not start the turn again on the next
    // step.
    hero::ActionMode(hero) = 0;
    heroINPUT.left = 1;
}

void HeroStage() {
    Hero& hero = HERO;
    InputData& in = heroINPUT;
    int16_t& timer = hero::ActionTimer(hero);
    const int16_t x = CentreX(hero);
    switch (corvinEndSTAGE) {
        case 0:
            if (endGameTIME < kHeroWalks) break;
            if (x > kHeroWaits) {
                in.left = 1;
                hero::ActionMode(hero) = 0;
                break;
            }
            Face(hero, 1);
            in.left = 0;
            hero.speedH = 0;
            corvinEndSTAGE = 1;
            BringDoorForward();
            break;
        case 1:
            // Halvek must be back at 182 or further right before the hero follows, which keeps
            // them in order through the door.
            if (CentreX(HALVEK) < kThroneRoomLeft) break;  // Halvek goes first
            if (x > kDarkFrom) DarkenHero(hero);
            if (x > kHeroLeaves) {
                LeaveThroneRoom();
            } else {
                in.right = 1;
                hero::ActionMode(hero) = 0;
            }
            break;
        case 2:
            if (++timer < kSettle) break;
            if (x > kHeroArrives) {
                in.left = 1;
                break;
            }
            // Reached after he has come to 544 or nearer. Asking for the run ties the release to
            // his arrival; a hold set while he stands is left alone.
            if (hero.base.action == act::run && storyTextPAUSE == -1) storyTextPAUSE = 0;
            in.left = 0;
            break;
        case 3:
            if (++timer >= kSettle) in.left = x > kHeroStops;
            break;
        case 4:
            timer++;
            // Timed from the start of the stage: at 90 he looks up, at 120 he turns back and runs
            // left, and at 319 he jumps for the rope.
            if (hero.base.action == act::stand && timer >= kStareAfter) HeroStareUp();
            if (hero::ActionMode(hero) == kStaring && timer >= kTurnBackAfter) TurnBack(hero);
            if (hero.base.action == act::run && x <= kJumpPoint) in.jump = in.down = 1;
            if (hero.base.action == act::ropeclimb) {
                in.left = 0;
                corvinEndSTAGE = 5;
            }
            break;
        case 5:
            in.left = 0;
            // Kept at 0 through the whole climb, so the wait of stage 6 starts when he is down.
            // Once he stands, Halvek is moved on from his wait in stage 5 and the held text goes
            // on.
            timer = 0;
            if (ClimbedOntoFloor(hero)) HeroStand();
            if (hero.base.action != act::stand) break;
            corvinEndSTAGE = 6;
            halvekEndSTAGE++;
            storyTextPAUSE = 0;
            break;
        case 6:
            if (++timer >= kSettle) in.right = x <= kHeroWaitsRight;
            break;
        case 7:
            // Halvek's stage 7 has set this timer to 0. The gesture, the walk off to the right and
            // the clearing of the text come together, and need him standing.
            if (++timer >= kGiveUpAfter && DelaySecs(timer) == kGiveUpSecond && hero.base.action == act::stand) {
                HeroGiveUp();
                in.right = 1;
                ClearStoryText();
            }
            if (hero.base.rect.left > kOffView) in.right = 0;
            break;
        default: break;
    }
}
}  // namespace

// Halvek goes first, so when he sends the hero into stage 7 the hero's stage acts on it in the
// same step.
void EndGameProcess() {
    if (storyTextNUM == 0 && endGameTIME > kFirstLineAfter) NextStoryText();
    HalvekStage();
    HeroStage();
    // The clock stands still unless the story is on and the knight is defeated, and with it the
    // walks of stage 0, which wait for 120 and 135.
    if (storyMODE && bknightDEFEAT) endGameTIME++;
}
