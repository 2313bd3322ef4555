// "Gauntlet" shows the skills' tiers: a hero walking right through it meets
// the snake nest and the stalactite on every skill, the Intermediate markers
// from Intermediate on and the Advanced ones on Advanced alone; and a hero
// standing at its start lives ten seconds on every skill.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoom = "Gauntlet";
constexpr int8_t kMarkerLayer = 8;
constexpr int8_t kNovice = 0, kAdvanced = 3;
// The room's creature markers lie between the first pest's base and the
// Advanced crossbow guard.
constexpr uint16_t kFirstMarker = 256, kLastMarker = 1542;

// The marker's tier: 0 the base, 1 Intermediate (+256), 2 Advanced (+512),
// for the kinds based at 256 up and at 1025 up alike.
int Tier(uint16_t marker) { return (marker / 256 - 1) % 3; }
// The highest tier that acts on the skill.
int HighestActingTier(int8_t skill) { return skill <= 1 ? 0 : skill - 1; }

std::map<int32_t, uint16_t> CreatureMarkers() {
    std::map<int32_t, uint16_t> markers;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t piece = mainLEVEL.GetPiece(kMarkerLayer, cell);
        if (piece >= kFirstMarker && piece <= kLastMarker) markers[cell] = piece;
    }
    return markers;
}

class Gauntlet : public SteppedScenario {
protected:
    void OpenAtSkill(int8_t skill) {
        GameHarness::Settings settings;
        settings.skill = skill;
        game.OpenLevel(kRoom, settings);
    }
};

TEST_F(Gauntlet, WalkingThroughItEachTierComesAliveOnlyFromItsSkillOn) {
    for (int8_t skill = kNovice; skill <= kAdvanced; skill++) {
        SCOPED_TRACE(testing::Message() << "skill " << int(skill));
        OpenAtSkill(skill);
        const std::map<int32_t, uint16_t> markers = CreatureMarkers();
        ASSERT_FALSE(markers.empty());
        std::array<int, 3> alive{};
        std::map<int32_t, bool> counted;
        // Right until the view meets the far wall, or until he falls: a
        // death would put the room back.
        for (int step = 0; step < 600 && HERO.deathDelay == 0; step++) {
            game.Step(kStepRight);
            for (const auto& [cell, piece] : markers) {
                if (counted[cell] || mainLEVEL.GetPiece(kMarkerLayer, cell) == piece) continue;
                counted[cell] = true;
                alive[size_t(Tier(piece))]++;
                EXPECT_LE(Tier(piece), HighestActingTier(skill)) << "marker " << piece << " came alive";
            }
            if (mainLEVEL.viewRect.right >= mainLEVEL.levelRect.right) break;
        }
        for (int tier = 0; tier <= HighestActingTier(skill); tier++)
            EXPECT_GT(alive[size_t(tier)], 0) << "no marker of tier " << tier << " came alive";
    }
}

TEST_F(Gauntlet, AHeroStandingAtTheStartLivesTenSecondsOnEverySkill) {
    for (int8_t skill = kNovice; skill <= kAdvanced; skill++) {
        SCOPED_TRACE(testing::Message() << "skill " << int(skill));
        OpenAtSkill(skill);
        int step = 0;
        while (step < GameSecs(10) && HERO.deathDelay == 0) {
            game.Step(0);
            step++;
        }
        EXPECT_EQ(HERO.deathDelay, 0) << "killed at step " << step;
    }
}

}  // namespace
