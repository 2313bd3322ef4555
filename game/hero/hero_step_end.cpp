#include "game/hero/hero_step_end.h"

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_weapons.h"

namespace {

Hero& H = HERO;

// The ring's size by its height over the hero, in steps of 8 pixels:
// narrower and lower near his head and his feet, for perspective.
Point RingSize(int n) {
    const Rect& first = fbringFRAME[0].rect;
    auto width = int16_t(first.right - first.left), height = int16_t(first.bottom - first.top);
    if (n == 0 || n == 6) width = int16_t(width - 16), height = int16_t(height - 2);
    if (n == 1 || n == 4 || n == 5) width = int16_t(width - 8), height = int16_t(height - 1);
    return Point{height, width};
}

// The ring centred on him at its height, at its size there; his eyes up or
// down toward it.
void PlaceRing() {
    const Rect& spell = SPELL.base.rect;
    const auto middle = int16_t(spell.top + (spell.bottom - spell.top) / 2);
    const int n = (middle - H.base.rect.top) / 8;
    hero::HeadPose(H) = n <= 2 ? 1 : 2;
    CentreWithParts(SPELL, CentreH(H.base.rect), middle);
    const Point size = RingSize(n);
    const Point centre = RectCentre(SPELL.base.rect);
    SPELL.base.rect.left = int16_t(centre.h - size.h / 2);
    SPELL.base.rect.right = int16_t(SPELL.base.rect.left + size.h);
    SPELL.base.rect.top = int16_t(centre.v - size.v / 2);
    SPELL.base.rect.bottom = int16_t(SPELL.base.rect.top + size.v);
}

}  // namespace

bool RingPassesOverHero() {
    const int16_t mode = hero::ActionMode(H);
    return H.base.action == act::turnforw && (mode == 5 || mode == 12) && SPELL.base.on &&
           SPELL.base.action == action::fbring;
}

void SettleHeroAfterStep() {
    if (!H.base.on) return;
    if (RingPassesOverHero()) PlaceRing();
    if (H.base.action != act::dizzy && H.base.action != act::shake) hero::DizzyStars(H) = 0;
    // At run frames 1 and 5, the frames he is drawn bobbing up.
    const bool running = H.base.action == act::run || H.base.action == act::weaprun;
    if (running && (H.base.step == 1 || H.base.step == 5)) HeroAlignWeapon();
}
