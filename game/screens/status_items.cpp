// The bar's pictures: the skill, the powers and armour pieces owned, the
// stored weapon; and the icons fading into or out of their slots when a
// power, an armour piece or the stored weapon is gained or lost.
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/core/errors.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/picture_rects.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_stats.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_drawing.h"

namespace {

constexpr int16_t kPowerAction = 260;
constexpr int16_t kWeaponAction = 276;

// The icon sprite made anew and on, showing frame `frame` of the action's
// pictures; its rectangle is the caller's.
void PlaceIcon(SpriteVT& icon, int16_t actionNumber, int16_t frame) {
    icon.Reset();
    icon.base.prevAction = icon.base.action;
    icon.base.SetFrame(frameLIST[actionNumber]);
    icon.base.action = actionNumber;
    icon.base.step = frame;
    icon.DisableParts();
    icon.SpriteBaseVT::Activate();
}

// Centred in the slot at its frame's size.
void CentreIcon(SpriteVT& icon, const Rect& slot) {
    if (const Frame* frame = icon.base.CurrentFrame()) icon.base.rect = CentredInSlot(frame->rect, slot);
}

}  // namespace

void DisplaySkill() {
    if (!StatusBarDrawable()) return;
    CopyBits(otherPMAP, buildPMAP, &skillPICT[heroFILE.SkillLevel() & 3], &statusBAR.skillRect, transparent,
             nullptr);
}

void DisplayPowers() {
    if (!StatusBarDrawable()) return;
    for (int i = 0; i < 4; i++) {
        if (heroFILE.powers[i])
            CopyBits(otherPMAP, buildPMAP, &powerFRAME[i].rect, &statusBAR.powerRect[i], transparent, nullptr);
        if (!heroFILE.armor[i]) continue;
        const Rect& slot = statusBAR.armorRect[i];
        CopyBits(statusPMAP, buildPMAP, &slot, &slot, srcCopy, nullptr);
        CopySpriteRGB({.sprite = {.srcPmap = otherPMAP, .dstPmap = buildPMAP, .srcRect = &armorFRAME[i].rect,
                                  .dstRect = &slot, .clipRect = &statusBAR.barRect},
                       .alphaPmap = GetPixMapAlpha(otherPMAP)});
    }
}

int16_t GetStatusWeaponStep() {
    switch (heroFILE.weapon) {
        case 264: return 0;  // morning star
        case 322: return 1;  // mace
        case 327: return 2;  // hammer
        case 323: return 3;  // shovel
        case 330: return 4;  // sword
        case 336: return 5;  // crossbow
        default: return -1;
    }
}

void DisplayWeapon() {
    if (!StatusBarDrawable()) return;
    const int16_t step = GetStatusWeaponStep();
    if (step < 0) return;
    CopySprite(otherPMAP, buildPMAP, nullptr, &weaponFRAME[step].rect, &statusBAR.weaponRect, &mainRECT, 1, -1,
               nullptr, nullptr, 0, 0, 0, nullptr);
}

void StatusPower(int8_t power, uint8_t owned) {
    if (power < 0 || power > 3 || heroFILE.powers[power] == owned) return;
    // The hero file changes even while another icon fades, so a power is
    // never kept or lost by mistake; only its icon is left out then.
    if (!statPOW.base.on) {
        PlaceIcon(statPOW, kPowerAction, power);
        CentreIcon(statPOW, statusBAR.powerRect[power]);
        statPOW.color.alpha = owned ? 0 : 32;
        statPOW.animDir = owned ? 1 : -1;
    }
    heroFILE.powers[power] = owned;
    CheckScore(0);
}

void StatusArmor(int8_t piece, uint8_t owned, uint8_t withSound) {
    if (piece < 0 || piece > 3) return;
    if (!owned && !heroFILE.armor[piece]) return;
    SpriteVT& icon = statARMOR[piece];
    // A piece flashing again keeps its brightness, so a hit taken while the
    // flash runs does not restart it from white.
    const bool wasShowing = icon.base.on != 0;
    const int8_t brightness = wasShowing && withSound && icon.level > 40 ? icon.level : int8_t(48);
    PlaceIcon(icon, action::armor, piece);
    CentreIcon(icon, statusBAR.armorRect[piece]);
    icon.color.alpha = 32;
    if (owned) {
        heroFILE.armor[piece] = 1;
        if (withSound && !wasShowing)
            PlaySound_Stereo_RU3(&armorSND[1], NextChanRU3(), &icon.base.rect, 255, 60, 0);
        icon.level = brightness;
        icon.animDir = 1;
    } else {
        icon.animDir = -1;
        heroFILE.armor[piece] = 0;
    }
    CheckScore(0);
}

void StatusWeapon(uint8_t store, int16_t weaponAction) {
    if (store) {
        const Weapon* held = HERO.HasWeapon(0);
        if (weaponAction == 0 && !held) {
            ErrorDialog("No weapon to store.", "StatusWeapon()", 0, 1);
            return;
        }
        heroFILE.weapon = weaponAction != 0 ? weaponAction : held->base.action;
    }
    const int16_t frame = GetStatusWeaponStep();  // of the weapon stored or taken out
    if (!store) heroFILE.weapon = 0;
    // The hero file changes even while another icon fades, so the weapon
    // is never lost; only its icon is left out then, or for a weapon that
    // has none.
    if (statPOW.base.on || frame < 0) return;
    PlaceIcon(statPOW, kWeaponAction, frame);
    statPOW.base.rect = statusBAR.weaponRect;
    statPOW.color.alpha = store ? 0 : 32;
    statPOW.animDir = store ? 1 : -1;
}
