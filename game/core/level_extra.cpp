/*
 * Returns the level record to its start values, for the constructor as well as for later calls.
 * Fields are cleared one by one, so a new field keeps its old value over a Reset unless it gets an
 * assignment here.
 */
#include "game/core/level_extra.h"

namespace {
// Sizes one array to `count` elements and then names it; Reset uses it for the six arrays with
// fixed sizes.
template <class T>
void Remake(Array<T>& array, const char* name, uint32_t count) {
    array.ManualInit(count);
    array.SetName(name, -1);
}
}  // namespace

void LevelExtra::Reset() {
    Remake(sideExits, "sideExit", 8);
    Remake(doorExits, "doorExit", 8);
    // The first byte of a Pascal string is its length, so 0 there empties it; the characters
    // behind it stay. fallLevel is emptied the same way.
    levelText[0] = 0;
    levelFlag1 = levelFlag2 = exitDelay = 0;
    levelFlag4 = levelFlag5 = levelFlag6 = levelFlag7 = levelFlag8 = levelFlag9 = levelFlag10 = levelFlag11 =
        levelFlag12 = 0;
    levelShort1 = levelShort2 = levelShort3 = levelShort4 = levelShort5 = levelShort6 = 0;
    levelLong1 = levelLong2 = levelLong3 = levelLong4 = 0;
    levelFlag13 = levelFlag14 = levelFlag15 = airborne = 0;
    cloudTick = 0;
    batDelay = 0;
    levelFlag17 = levelFlag18 = levelFlag19 = levelFlag20 = 0;
    Remake(comboMatch, "comboMatch", 3);
    Remake(comboSwitch, "comboSwitch", 3);
    Remake(switchReady, "switchReady", 9);
    Remake(startSwitch, "startSwitch", 8);
    levelFlag21 = heroCarried = liftHandle = 0;
    levelFlag24 = levelFlag25 = levelFlag26 = 0;
    levelPoint1 = levelPoint2 = Point{};
    fireCount = 0;
    fireDelay = 0;
    fireRect = Rect{};
    fireCell = 0;
    levelShort8 = levelShort9 = 0;
    levelPoint5 = levelPoint6 = Point{};
    levelFlag29 = levelFlag30 = 0;
    customStair1 = customStair2 = 0;
    laboratory = hasWater = hasRoots = 0;
    comboCount = comboSolved = 0;
    ambientSounds = roosterDelay = scrollForeground = 0;
    for (uint32_t& bright : labelBright) bright = 0;
    randCount = 0;
    fallLevel[0] = 0;
    echoHall = echoCave = 0;
    mosquitoSwarms = birdFlocks = dayBirds = 0;
    swarmZone = Rect{};
    pestHoleDelay = swarmDelay = 0;
    bigBirdTimersSet = 0;
    bigBirdDelay = bigBirdCountdown = 0;
}
