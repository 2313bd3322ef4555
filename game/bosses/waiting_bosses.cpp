// The bosses that wait off screen and cry before they arrive: the
// gargoyle, the banshee and the big bird. They take no sheet here.
#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "game/bosses/boss.h"
#include "game/bosses/boss_placement.h"
#include "game/bosses/boss_roles.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"

namespace {
constexpr int16_t kGargoyleWaiting = -1, kBansheeAction = 134, kBigBirdWaiting = -2;
constexpr int16_t kRearmBelow = 21;  // a restart re-arms a big bird this close to arriving
// The big bird's re-arm delay by skill, in seconds.
constexpr float kBigBirdDelay[] = {35, 30, 25, 15};

int16_t GargoyleArrival(int8_t skill) {
    switch (skill) {
        case 0:
            return int16_t(RandomRange(GameSecs(32), GameSecs(37)));
        case 1:
            return int16_t(RandomRange(GameSecs(27), GameSecs(30)));
        case 2:
            return int16_t(RandomRange(GameSecs(15), GameSecs(19)));
        default:
            return int16_t(RandomRange(GameSecs(12), GameSecs(17)));
    }
}

void ArmBigBirdTimers(int8_t skill) {
    LevelExtra& room = levelEXTRA;
    if (!room.bigBirdTimersSet) {
        room.bigBirdDelay = GameSecs(kBigBirdDelay[skill < 0 ? 0 : skill > 3 ? 3 : skill]);
        room.bigBirdCountdown = int16_t(room.bigBirdDelay + GameSecs(5));
        room.bigBirdTimersSet = 1;
    } else if (room.bigBirdCountdown < kRearmBelow) {
        room.bigBirdCountdown = room.bigBirdDelay;
    }
}
}  // namespace

void PlaceGargoyle() {
    Boss* gargoyle = TakeBossSlot();
    if (!gargoyle) return;
    gargoyle->base.action = kGargoyleWaiting;
    gargoyle->facing = 0;
    boss::ArrivalDelay(*gargoyle) = GargoyleArrival(heroFILE.SkillLevel());
    boss::TimerD(*gargoyle) = boss::ArrivalDelay(*gargoyle);  // delay: the countdown
    boss::TimerB(*gargoyle) = 4;                              // countdown: cries before it shows
    gargoyle->Activate();
}

void PlaceBanshee() {
    Boss* banshee = TakeBossSlot();
    if (!banshee) return;
    banshee->base.action = kBansheeAction;
    banshee->facing = 0;
    boss::TimerA(*banshee) = -1;  // waitMode: waiting
    boss::ArrivalDelay(*banshee) = -1;
    boss::TimerD(*banshee) = -1;  // delay
    boss::TimerB(*banshee) = 4;   // countdown
    banshee->Activate();
}

void PlaceBigBird(const Rect& cell) {
    Boss* bird = TakeBossSlot();
    if (!bird) return;
    bird->base.action = kBigBirdWaiting;
    bird->facing = CentreH(cell) < CentreH(mainLEVEL.levelRect) ? 1 : -1;
    boss::TimerB(*bird) = 3;  // countdown: cries before it shows
    ArmBigBirdTimers(heroFILE.SkillLevel());
    bird->Activate();
}
