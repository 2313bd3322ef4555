// Halvek's figure in "The End 2", as the game places it from its stamp: it
// stands in the open sky above the room's back wall (it is drawn behind the
// room's scenery, so only where the scenery leaves the view open does it
// show) and bobs up and down on the sea, step by step.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/game_view.h"
#include "game/core/pools.h"
#include "scenarios/scenario_test.h"

namespace {

SpriteVT* Figure() {
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++)
        if (BOSSPOW[i].base.on && BOSSPOW[i].base.action == action::shipside) return &BOSSPOW[i];
    return nullptr;
}

uint64_t ViewDrawn() {
    DrawGameView();
    return GameHarness::PixelHash();
}

class HalvekFigure : public ScenarioTest {
protected:
    GameHarness game;
};

TEST_F(HalvekFigure, ShowsInThePictureAndBobsOnTheSea) {
    game.OpenLevel("The End 2");
    SpriteVT* figure = Figure();
    ASSERT_NE(figure, nullptr) << "the stamp places the figure";

    const uint64_t with = ViewDrawn();
    figure->base.on = 0;
    const uint64_t without = ViewDrawn();
    figure->base.on = 1;
    EXPECT_NE(with, without) << "the figure draws nothing";

    // From a speed of 16 (24.8) gathering 32 a step towards a bound of 128,
    // turning there and swinging back as far: over 18 steps the figure sinks
    // 2 pixels and rises again; a sixteenth of a pixel above its start at the
    // upper turn, it shows one pixel higher for that step.
    const int16_t top = figure->base.rect.top;
    std::vector<int16_t> offsets;
    for (int step = 0; step < 18; step++) {
        game.Step(0);
        offsets.push_back(int16_t(figure->base.rect.top - top));
    }
    EXPECT_EQ(offsets, (std::vector<int16_t>{0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0, -1, 0}));
}

}  // namespace
