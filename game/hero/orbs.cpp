/*
 * Carries orbs through the hero file and reads the pedestals back from the level's pieces. An orb
 * passes through the inventory entry: StoreOrb writes its file and room there, and PlaceOrb later
 * copies that pair to a numbered pedestal entry and clears it, so storing must come before
 * placing. CheckAllOrbs and OrbInLevel keep no state and scan the piece layer at each call.
 */
#include "game/hero/orbs.h"

#include "engine/levels/level.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/levels/progress_pieces.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/effect_roles.h"

namespace {
constexpr int8_t kPieceLayer = 4;
constexpr uint16_t kFilledPedestal = 8096, kFilledDoublePedestal = 8097;
constexpr uint16_t kEmptyPedestal = rule_piece::kEmptyPedestal, kEmptyDoublePedestal = rule_piece::kEmptyWidePedestal;
constexpr uint16_t kOrbInRoom = 7840, kOrbInRoomDouble = 7841;
constexpr int32_t kQuestOrbs = 10;
constexpr int16_t kGlowPulses = 3;

bool IsOneOf(uint16_t piece, uint16_t a, uint16_t b) { return piece == a || piece == b; }
}  // namespace

void StoreOrb() {
    Str63 file{};
    OrbFileName(&mainLEVEL, file);
    heroFILE.SetInventoryOrbLocation(file, levelNAME);
}

void PlaceOrb() {
    // Filled and empty pedestals both count, so a pedestal keeps its number however many orbs are
    // placed. With pedestals at cells 12, 15 and 40, a hero over cell 40 gets number 2; if he
    // overlaps two, the later cell wins.
    int8_t pedestal = -1, number = 0;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t piece = mainLEVEL.GetPiece(kPieceLayer, cell);
        if (!IsOneOf(piece, kFilledPedestal, kFilledDoublePedestal) &&
            !IsOneOf(piece, kEmptyPedestal, kEmptyDoublePedestal))
            continue;
        pedestal++;
        if (RectsOverlap(mainLEVEL.GetPieceRect(cell), HERO.base.rect)) number = pedestal;
    }
    Str63 file{};
    Str31 room{};
    // The origin must be read before the inventory entry is overwritten below, or the pedestal
    // entry would lose it.
    heroFILE.GetInventoryOrbLocation(file, room);
    if (IsLevel("Ante Room ll"))
        heroFILE.SetQuestOrbLocation(file, room, number);
    else
        heroFILE.SetExtraOrbLocation(file, room, number);
    const Str31 none{};
    heroFILE.SetInventoryOrbLocation(none, none);
    gameSAVE = 1;
    CheckScore(0);
}

bool CheckAllOrbs() {
    if (!IsLevel("Ante Room ll")) return false;
    int32_t filled = 0;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
        if (IsOneOf(mainLEVEL.GetPiece(kPieceLayer, cell), kFilledPedestal, kFilledDoublePedestal)) filled++;
    return filled == kQuestOrbs;
}

bool OrbInLevel() {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++)
        if (IsOneOf(mainLEVEL.GetPiece(kPieceLayer, cell), kOrbInRoom, kOrbInRoomDouble)) return true;
    return false;
}

void DoOrbGlow() {
    SpriteVT* glow = TakeEffectSlot(SPEC, specNum, action::glow);
    if (!glow) return;
    const Point centre = RectCentre(ORB.base.rect);
    CentreWithParts(*glow, centre.h, centre.v);
    glow->SpriteBaseVT::Activate();
    glow->speedH = glow->speedV = 0;
    effect::Count(*glow) = kGlowPulses;  // the pulses before it goes out
}
