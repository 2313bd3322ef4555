// A room asked for on the command line is played at once: the films and
// the title that open the program otherwise are left out.
#include <gtest/gtest.h>

#include "game/core/program.h"
#include "game/screens/main_screen.h"
#include "game/screens/preferences.h"
#include "platform/clock.h"
#include "scenarios/scenario_test.h"

namespace {

class CommandLineLevel : public ScenarioTest {
protected:
    void TearDown() override { startLevelREQUESTED = 0; }
};

TEST_F(CommandLineLevel, ARoomAskedForLeavesOutTheIntros) {
    PREFS.showIntros = 1;
    startLevelREQUESTED = 1;
    const uint32_t before = PlatformTickCount();
    PlayIntros();
    EXPECT_LT(PlatformTickCount() - before, 60u) << "no film nor title played";
}

}  // namespace
