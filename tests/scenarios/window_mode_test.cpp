// The player's window mode outlives a change of focus: full screen is left
// while the program is in the background and comes back with the focus,
// and the mode saved with the preferences stays the player's choice.
#include <gtest/gtest.h>

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/app/main_prefs.h"
#include "engine/pixels/graphics_hooks.h"
#include "platform/events.h"
#include "scenarios/scenario_test.h"
#include "support/kept_window.h"

namespace {

class WindowMode : public ScenarioTest {
protected:
    void TearDown() override { PlatformResetEvents(); }
    static void FocusChanges(bool gained) {
        PlatformInjectFocus(gained);
        GetEvent(kEveryEventMask, &theEVENT);
        HandleEvents();
    }

private:
    const KeptWindow foundWindow;
};

TEST_F(WindowMode, AChangeOfFocusNeverChangesTheSavedMode) {
    FullScreenMode(kFullScreenMode);
    ASSERT_EQ(IsFullScreen(), 1);
    FocusChanges(false);
    EXPECT_EQ(IsFullScreen(), 0) << "in the background the game is a window";
    EXPECT_EQ(mainPREFS.FullScreen(), 1) << "the player's choice is kept";
    FocusChanges(true);
    EXPECT_EQ(IsFullScreen(), 1) << "full screen again with the focus";
    EXPECT_EQ(mainPREFS.FullScreen(), 1);
}

}  // namespace
