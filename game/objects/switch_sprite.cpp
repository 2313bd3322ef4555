/*
 * Runs a pull or press of a chain, lever or plate through one shared sprite, SWITCH. The entry
 * functions refuse to start while its on flag is set; otherwise they change the level pieces,
 * store the cell and set on. AnimateSwitches then picks the step function by the sprite's action.
 * Chains and levers fire once their pull frames are done and then run the frames backwards, while
 * a plate fires as it is pressed and stays down under the hero. The last step restores the pieces
 * and clears on, which lets the next switch start.
 */
#include "game/objects/switch_sprite.h"

#include "engine/app/replay.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/event_hooks.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/door_sprite.h"
#include "game/objects/custom_set_chooser.h"
#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/spark.h"
#include "game/objects/switch_channels.h"
#include "game/objects/trap_roles.h"
#include "game/screens/help_box.h"
#include "engine/sprites/level_view.h"

namespace {
constexpr int8_t kTerminalLayer = 3, kSwitchLayer = 4, kStampLayer = 8;
constexpr uint16_t kSingleChain = 794, kSingleChainTop = 538, kDoubleChain = 795, kDoubleChainTop = 539;
constexpr uint16_t kPlateUp = 2584, kPlateDown = 2585, kTerminal = 15823;
constexpr uint16_t kFirstSwitchStamp = 1802, kLastSwitchStamp = 1809;
constexpr uint16_t kPuzzleLeft = rule_piece::kJumpPlatform, kPuzzleRight = rule_piece::kJumpPlatformRight, kShownLeft = 2856, kShownRight = 2857;
constexpr int16_t kPlate = -1;
constexpr int8_t kChainFires = 2, kLeverFires = 4, kLeverSound = 2;
constexpr int16_t kChainWaitAfter = 3, kChainWaitBefore = 2, kLeverWait = 2;
constexpr int16_t kRecording = 1, kPlaying = 2;
// The Computer Room's terminals by their piece three rows above and one cell
// left of the terminal chain's top: the custom-level slots 0 to 3.
constexpr uint16_t kTerminalSlots[] = {16073, 15563, 15564, 15565};

// Accepts the stamps of channels 0 to 7 alone: 1809 passes and 1810 does not, so a switch lying on
// the any-switch stamp is handled as one without a channel.
bool IsSwitchStamp(int32_t cell) {
    const uint16_t stamp = PieceOf(kStampLayer, cell);
    return stamp >= kFirstSwitchStamp && stamp <= kLastSwitchStamp;
}

// The right half's number must be the left's plus one, as with 2856 and 2857. Each cell is read
// once before both tests, so a piece written by the first is not swapped again by the second.
void SwapPuzzlePieces(uint16_t fromLeft, uint16_t toLeft) {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t piece = mainLEVEL.GetPiece(kTerminalLayer, cell);
        if (piece == fromLeft) PutPiece(kTerminalLayer, cell, toLeft);
        if (piece == fromLeft + 1) PutPiece(kTerminalLayer, cell, uint16_t(toLeft + 1));
    }
}

// A chain over a Computer Room terminal chooses a custom level set; the
// chooser is not used while a replay records or plays.
void WorkTerminal(int32_t above) {
    const int16_t state = mainREPLAY.GetState();
    if (state == kRecording) {
        HelpBox("These switches are not used during replay recording.", "Note", 0);
        return;
    }
    if (state == kPlaying) return;
    // With rows of 20 cells and the chain's top at cell 185, the piece looked up is at 185 - 60 -
    // 1 = 124. A piece outside the table chooses nothing.
    const uint16_t terminal = PieceOf(kTerminalLayer, above - 3 * mainLEVEL.sizeX - 1);
    for (int8_t slot = 0; slot < 4; slot++)
        if (terminal == kTerminalSlots[slot]) ChooseCustomLevels(slot);
}

void FireChain(SpriteVT& chain) {
    const int32_t above = trap::Cell(chain) - mainLEVEL.sizeX;
    // A chain hanging in the top row has no cell above it to carry a stamp.
    if (above < 0) return;
    // A stamp over the left half wins over one on the right, and the terminal is tried only for a
    // single chain without a stamp.
    if (IsSwitchStamp(above))
        DoSwitchPiece(above, 0);
    else if (trap::Kind(chain) == 1 && IsSwitchStamp(above + 1))
        DoSwitchPiece(above + 1, 0);
    else if (trap::Kind(chain) == 0 && PieceOf(kTerminalLayer, above) == kTerminal)
        WorkTerminal(above);
}

// One call a tick: two waiting ticks, then step goes 0, 1, 2, with the sound as it leaves 1. The
// next tick fires and turns animDir to -1. Three more waits follow, step falls back to 0, and one
// further tick restores the pieces.
void ChainStep(SpriteVT& chain) {
    if (trap::TimerB(chain) > 0) {
        trap::TimerB(chain)--;
        return;
    }
    int8_t& step = chain.base.step;
    if (chain.animDir == 1) {
        if (step == 1) PlayLevelSound_RU3(&chainSND[0], NextChanRU3(), &chain.base.rect, 255, 60);
        if (step < kChainFires) {
            step++;
            return;
        }
        FireChain(chain);
        chain.animDir = -1;
        trap::TimerB(chain) = kChainWaitAfter;
        return;
    }
    if (step > 0) {
        step--;
        return;
    }
    // The same cells that DoPullChain emptied are filled again, so Kind and Cell must stay
    // untouched while the chain moves.
    const int32_t cell = trap::Cell(chain), above = cell - mainLEVEL.sizeX;
    if (trap::Kind(chain) == 0) {
        PutPiece(kSwitchLayer, above, kSingleChainTop);
        PutPiece(kSwitchLayer, cell, kSingleChain);
    } else {
        for (int32_t column = 0; column < 2; column++) {
            PutPiece(kSwitchLayer, above + column, uint16_t(kDoubleChainTop + column));
            PutPiece(kSwitchLayer, cell + column, uint16_t(kDoubleChain + column));
        }
    }
    HideJumpPuzzle(&chain);
    chain.base.on = 0;
}

// A lever without a channel in the Computer Room throws sparks: at itself
// and at two fixed cells of the room.
void SparkLever(SpriteVT& lever) {
    PlaySound_RU3(&electricSND, heroCHAN, &lever.base.rect, 255, 60, 0);
    const Rect& r = lever.base.rect;
    const Rect first = mainLEVEL.GetPieceRect(130), second = mainLEVEL.GetPieceRect(136);
    // A Point lists its vertical coordinate first, then the horizontal one.
    const Point points[] = {{int16_t(CentreV(r) - 8), CentreH(r)},
                            {CentreV(first), int16_t(CentreH(first) + 4)},
                            {second.bottom, second.right}};
    const int32_t cell = trap::Cell(lever);
    for (const Point& p : points) {
        DoSparks(25, 5, 10, QuickRGBA16(31, 24, 8, 32), p.h, p.v, 0, -1, -1, 1);
        CandleLight(cell - 20, PieceOf(kStampLayer, cell), p.h, p.v, 1);
        // extraNum is checked after each glow because a negative value must not be used as an
        // index into EXTRA.
        if (extraNum >= 0) effect::Count(EXTRA[uint32_t(extraNum)]) = 6;  // the glow's fades
    }
}

// Step climbs from 0 to 4 with the sound at 2, the tick after reaching 4 fires, and the way back
// ends with one tick at step 0 that restores the lever. Each change of step realigns the sprite to
// posH, posV, so the lever keeps its pivot from frame to frame.
void LeverStep(SpriteVT& lever) {
    int8_t& step = lever.base.step;
    const auto x = int16_t(lever.posH), y = int16_t(lever.posV);
    if (lever.animDir == 1) {
        if (step < kLeverFires) {
            step++;
            AlignSpriteToCoord(&lever.base, 0, x, y);
            if (step == kLeverSound) PlayLevelSound_RU3(&switchSND, NextChanRU3(), &lever.base.rect, 255, 60);
            return;
        }
        const int32_t cell = trap::Cell(lever);
        if (IsSwitchStamp(cell)) {
            DoSwitchPiece(cell, 0);
        } else {
            hero::ActionMode(HERO) = act::giveup;  // he shrugs when his pull ends
            if (IsLevel("Computer Room")) SparkLever(lever);
        }
        lever.animDir = -1;
        return;
    }
    // Step is still 4 on the first tick after firing, so a puzzle this lever holds is hidden at
    // the start of its return, not at the end as with a chain or plate. The second sound is heard
    // only if something was hidden.
    if (step == kLeverFires && HideJumpPuzzle(&lever))
        PlayLevelSound_RU3(&switchSND, NextChanRU3(), &lever.base.rect, 255, 60);
    if (step > 0) {
        step--;
        AlignSpriteToCoord(&lever.base, 0, x, y);
        return;
    }
    const int32_t cell = trap::Cell(lever);
    // Undoes the subtraction made in DoPullSwitch: 1556 was shown as 1300 and becomes 1556 again.
    // It works on whatever the cell holds now, so nothing else may change that piece during the
    // pull.
    PutPiece(kSwitchLayer, cell, uint16_t(PieceOf(kSwitchLayer, cell) + 256));
    lever.base.on = 0;
}

void PlateStep(SpriteVT& plate) {
    const Hero& hero = HERO;
    // The plate stays down for as long as the hero's real rectangle touches its strip. During
    // chopfly he does not hold it, even when he overlaps it.
    if (RectsOverlap(hero.realRect, plate.base.rect) && hero.base.action != act::chopfly) return;
    const int32_t cell = trap::Cell(plate);
    Rect r = CellRect(cell);
    PlayLevelSound_RU3(&plateSND[1], NextChanRU3(), &r, 255, 60);
    PutPiece(kSwitchLayer, cell, kPlateUp);
    HideJumpPuzzle(&plate);
    plate.base.on = 0;
}
}  // namespace

void DoPullChain(int32_t cell) {
    SpriteVT& chain = SWITCH;
    // This test must come before Reset: restarting a moving switch would lose the stored cell, and
    // its pieces would not be put back.
    if (chain.base.on) return;
    const Rect r = CellRect(cell);
    auto x = int16_t(CentreH(r) + 2);
    const auto y = int16_t(CentreV(r) - 16);
    chain.Reset();
    const int32_t above = cell - mainLEVEL.sizeX;
    // Any piece other than 794 is taken for a double chain, so the caller has to pass the left
    // cell of a double one.
    if (PieceOf(kSwitchLayer, cell) == kSingleChain) {
        PutPiece(kSwitchLayer, cell, 0);
        PutPiece(kSwitchLayer, above, 0);
        trap::Kind(chain) = 0;
    } else {
        for (int32_t column = 0; column < 2; column++) {
            PutPiece(kSwitchLayer, cell + column, 0);
            PutPiece(kSwitchLayer, above + column, 0);
        }
        trap::Kind(chain) = 1;
        // The double chain is drawn 16 pixels further right than a single one, to sit between its
        // two columns.
        x = int16_t(CentreH(r) + 18);
    }
    StartAction(chain, action::chain, 0);
    CentreWithParts(chain, x, y);
    chain.Activate();
    chain.animDir = 1;
    trap::TimerB(chain) = kChainWaitBefore;
    trap::Cell(chain) = cell;
    chain.base.flipH = 0;
}

void DoPullSwitch(int32_t cell) {
    SpriteVT& lever = SWITCH;
    if (lever.base.on) return;
    const Rect r = CellRect(cell);
    const uint16_t piece = PieceOf(kSwitchLayer, cell);
    lever.Reset();
    const Hero& hero = HERO;
    const bool fromOtherSide = piece == 1556 || piece == 1557;
    // The pivot depends on the side the hero pulls from. With the cell's centre at 100 and facing
    // 1 it is 110, or 94 for pieces 1556 and 1557; facing -1 mirrors both offsets.
    lever.posH = CentreH(r) + (fromOtherSide ? -6 : 10) * hero.facing;
    lever.posV = CentreV(r) + 11;
    PutPiece(kSwitchLayer, cell, uint16_t(piece - 256));
    StartAction(lever, action::eswitch, 0);
    CentreWithParts(lever, int16_t(lever.posH), int16_t(lever.posV));
    lever.Activate();
    lever.animDir = 1;
    // AnimateSwitches counts this down before it calls LeverStep, so the lever rests for two ticks
    // before its first step.
    lever.base.actionCount = kLeverWait;
    trap::Cell(lever) = cell;
    lever.base.flipH = hero.base.flipH;
    lever.facing = hero.facing;
    trap::StateA(lever) = 1;
    trap::TimerA(lever) = 0;
    AlignSpriteToCoord(&lever.base, 0, int16_t(lever.posH), int16_t(lever.posV));
}

void PressPlate(int32_t cell) {
    SpriteVT& plate = SWITCH;
    if (plate.base.on || PieceOf(kSwitchLayer, cell) != kPlateUp) return;
    Rect r = CellRect(cell);
    PlayLevelSound_RU3(&plateSND[0], NextChanRU3(), &r, 255, 60);
    PutPiece(kSwitchLayer, cell, kPlateDown);
    // Only the lowest four pixels of the cell count as the plate: a cell ending at 64 gives a
    // strip from 60 to 64. The sound above has already used the full cell.
    r.top = int16_t(r.bottom - 4);
    plate.base.rect = r;
    plate.base.action = kPlate;
    trap::Cell(plate) = cell;
    plate.base.on = 1;
    // The sprite is fully set up and marked on before the channel fires. A plate without a channel
    // stamp still goes down and comes up, but fires nothing.
    if (IsSwitchStamp(cell)) DoSwitchPiece(cell, 0);
}

void AnimateSwitches() {
    TraceCall("AnimateSwitches");
    SpriteVT& sprite = SWITCH;
    if (!sprite.base.on) return;
    if (sprite.base.actionCount > 0) {
        sprite.base.actionCount--;
        return;
    }
    if (sprite.base.action == kPlate)
        PlateStep(sprite);
    else if (sprite.base.action == action::chain)
        ChainStep(sprite);
    else if (sprite.base.action == action::eswitch)
        LeverStep(sprite);
}

uint8_t HideJumpPuzzle(SpriteVT* sprite) {
    // Both conditions are needed: the puzzle is showing, and this sprite is its holder. Setting
    // the state to 255 makes a second call return 0 even though timerA is left at 1.
    if (jumpPuzzleREVEAL != 1 || trap::TimerA(*sprite) != 1) return 0;
    SwapPuzzlePieces(kShownLeft, kPuzzleLeft);
    jumpPuzzleREVEAL = 255;
    return 1;
}
