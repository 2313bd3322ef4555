// The door action's training lesson: opening a door (plain or square, not a
// lock) at the doors lesson chimes the marker and moves the training on.
#include <gtest/gtest.h>

#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/action_entry.h"
#include "game/hero/door_steps.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "hero/hero_on_floor.h"
#include "support/kept_value.h"

namespace {

// The training and its marker's fade are put back as found, and the door
// and the lock's bolt stand still again: a lock's case draws the bolt back,
// and a later test's door probe refuses while a door or a bolt moves.
class DoorSteps : public HeroOnFloor {
protected:
    void TearDown() override {
        DOOR.Reset();
        BOLT.Reset();
        HeroOnFloor::TearDown();
    }

private:
    Kept<HelpSystem> foundTraining{helpSYST};
    Kept<decltype(trainMARK.color.alpha)> foundMarkerFade{trainMARK.color.alpha};
};

TEST_F(DoorSteps, OpeningADoorAtTheDoorsLessonMovesTheTrainingOnAndALockDoesNot) {
    struct Case {
        const char* what;
        uint8_t training, stage, locked;
        int16_t door;
        uint8_t stageAfter, alphaAfter;
    };
    const Case cases[] = {
        {"a plain door at the doors lesson", 1, 2, 0, 3399, 3, 9},
        {"a square door at the doors lesson", 1, 2, 0, 11096, 3, 9},
        {"a lock at the doors lesson", 1, 2, 1, 3399, 2, 10},
        {"a plain door at another lesson", 1, 3, 0, 3399, 3, 10},
        {"a plain door outside training", 0, 2, 0, 3399, 2, 10},
    };
    for (const Case& c : cases) {
        SetUp();
        helpSYST.active = c.training;
        helpSYST.stage = c.stage;
        trainMARK.color.alpha = 10;
        heroFILE.lockedDoor = c.locked;
        heroFILE.heroInfo.keys = 0;
        DOOR.Reset();
        EnterAction(HERO, act::opendoor, 0, 0, FitV::bottom);
        HERO.animDir = 1;
        hero::ActionMode(HERO) = 0;  // a door
        hero::TargetPiece(HERO) = c.door;
        hero::Target(HERO) = 9 * 32 + 3;  // the door's cell beside him
        AnimateHero_();
        EXPECT_EQ(HERO.base.step, 1) << c.what;
        EXPECT_EQ(helpSYST.stage, c.stageAfter) << c.what;
        EXPECT_EQ(trainMARK.color.alpha, c.alphaAfter) << c.what;
    }
}

}  // namespace
