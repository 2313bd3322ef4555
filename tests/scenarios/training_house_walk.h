// People taking the training's first lessons, deciding each step from
// what they see: the running lesson's player and the player of the lessons
// in and around the house.
#pragma once

#include <cstdint>

#include "engine/math/geometry.h"
#include "game/core/globals.h"
#include "game/screens/help_system.h"
#include "game/screens/training_marker.h"
#include "support/game_harness.h"

// Inside: the floor rises to the door's above this line; the stairs' foot
// lies right of this point.
inline constexpr int16_t kBasementAbove = 400, kStairsFootH = 276;

// A player of the running lesson: runs toward the arrow while it shows.
inline uint32_t TowardTheArrow() {
    if (helpSYST.stage != 1 || !trainMARK.base.on || trainMARK.color.alpha != 32) return 0;
    const int distance = CentreH(trainMARK.base.rect) - CentreH(HERO.base.rect);
    return distance > 4 ? uint32_t(kStepRight) : distance < -4 ? uint32_t(kStepLeft) : 0u;
}

// A player of the house's lessons, deciding each step from what he sees:
// to the arrow and there the lesson's move; on the stairs the way the
// next arrow lies; nothing while an arrow fades. From the door lesson
// (lesson 2) until he is out through the door again (lesson 9).
inline uint32_t ThroughTheHouse() {
    const int cx = CentreH(HERO.base.rect);
    const bool arrowShown = trainMARK.base.on && trainMARK.color.alpha == 32;
    const int toArrow = CentreH(trainMARK.base.rect) - cx;
    const uint32_t toward = toArrow > 4 ? uint32_t(kStepRight) : toArrow < -4 ? uint32_t(kStepLeft) : 0u;
    const bool inBasement = HERO.base.rect.bottom > kBasementAbove;
    switch (helpSYST.stage) {
        case 2:
            return toward ? toward : uint32_t(kStepAction);
        case 3:
            return !arrowShown ? 0u : toward ? toward : uint32_t(kStepUp);
        case 4:
            if (!arrowShown) return 0;
            if (!HERO.onStairs) return toward ? toward : uint32_t(kStepDown);
            return helpSYST.subStep == 2 ? uint32_t(kStepUp) : uint32_t(kStepDown);
        case 5:
            return HERO.onStairs ? uint32_t(kStepDown) : uint32_t(kStepDuck);
        case 6:
            return kStepDuck | toward;
        case 7:
            return toward ? toward : uint32_t(kStepAction);
        case 8:
            if (HERO.onStairs) return kStepUp;
            if (inBasement) return cx < kStairsFootH ? uint32_t(kStepRight) : uint32_t(kStepUp);
            return toward ? toward : uint32_t(kStepUp);
        default:
            return 0;
    }
}
