/*
 * Puts a room's vultures into the PEST pool and backs them out of sight. PlaceVulture takes a
 * slot, fixes the home point, sets a flight of 40 down and 40 toward the facing side, and adds to
 * vultCount. PushVulturesOutOfView later reverses those same speeds, so it depends on placement
 * having set them. Both work through the shared cursor pestNum.
 */
#include "game/enemies/pests/vultures.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/pests/pest_roles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/stamps.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

uint8_t vultCount;
int16_t vultMaxLeft, vultMaxRight, vultMaxBottom;

namespace {
constexpr int8_t kVultureKind = 5;  // the pest's kind (pest::Kind)
constexpr int16_t kLastVultureStage = 17;
constexpr int32_t kFlightSpeed = 40;

bool FacesRight(uint16_t piece) { return piece == 263 || piece == 519 || piece == 775; }
}  // namespace

void PlaceVulture(const Rect& cell, int32_t index, uint16_t piece) {
    if (helpSYST.active == 1 && helpSYST.stage > kLastVultureStage) return;
    SpriteVT* vulture = TakeEffectSlot(PEST, pestNum, action::vultdive);
    if (!vulture) return;
    CentreOnFrame(*vulture, CentreH(cell), CentreV(cell));
    CheckOffsetStamp(index, -1, &vulture->base.rect);
    // Read back after CheckOffsetStamp has had the rectangle by pointer, so any shift made there
    // becomes part of the home point.
    const Point home = CentreOf(vulture->base.rect);
    vulture->posH = home.h;
    vulture->posV = home.v;
    vulture->facing = FacesRight(piece) ? 1 : -1;
    pest::SetH(*vulture) = vulture->facing;
    vulture->speedH = vulture->facing * kFlightSpeed;
    vulture->speedV = kFlightSpeed;
    vulture->CalcFlipH();
    vulture->Activate();
    pest::Alive(*vulture) = 1;
    pest::Kind(*vulture) = kVultureKind;
    pest::Engaged(*vulture) = 0;
    pest::StateD(*vulture) = 0;
    pest::Angle(*vulture) = 0;
    int8_t& diveReady = pest::DiveReady(*vulture);
    diveReady = RandomOf(3) == 0 && !levelEXTRA.levelFlag1 ? 1 : 0;  // levelFlag1: the room is "Invaders"
    // One in three, then kept by 25 draws in 100: one in twelve at skill 0.
    if (heroFILE.SkillLevel() == 0 && RandomOf(100) < 75) diveReady = 0;
    if (helpSYST.active) diveReady = 0;
    if (inMAZE) {
        StartAction(*vulture, action::vultflap, int8_t(RandomOf(6)));
        // The flap frame has replaced the dive frame, so the sprite is centred on the home point
        // again.
        CentreOnFrame(*vulture, int16_t(home.h), int16_t(home.v));
        vulture->speedH = vulture->speedV = 0;
        vulture->base.flipH = 0;
        pest::Angle(*vulture) = 0;
    }
    vultCount++;
}

void PushVulturesOutOfView() {
    bool overlaps = true;
    while (overlaps) {
        overlaps = false;
        for (pestNum = int8_t(PEST.Size() - 1); pestNum >= 0; pestNum--) {
            SpriteVT& vulture = PEST[uint32_t(pestNum)];
            if (!vulture.base.on || pest::Kind(vulture) != kVultureKind) continue;
            // A vulture already clear still steps back while another overlaps. With speeds of 40
            // and 40 the rectangle goes 40 left and 40 up a sweep; posH and posV are untouched, so
            // the home point is kept.
            OffsetRect(&vulture.base.rect, int16_t(-vulture.speedH), int16_t(-vulture.speedV));
            pest::Alive(vulture) = 0;
            const bool moved = vulture.speedH || vulture.speedV;
            if (moved && RectsOverlap(vulture.base.rect, mainLEVEL.viewRect)) overlaps = true;
        }
    }
}
