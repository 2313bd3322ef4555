/*
 * Defines the global music, sound and channel variables that the rest of the game shares by name.
 * The sound objects are the targets that loading fills and the play functions take by pointer.
 * Their addresses are also the keys of the sound map, so each object has to stay in one place for
 * the whole run, which global storage ensures.
 */
#include "game/core/sound_objects.h"

Music mainMUSIC, altMUSIC;

// Global storage starts these at 0, and PlaySound_RU3 plays nothing on channel 0.
uint32_t loopCHAN[2];
uint32_t heroCHAN;
uint32_t heroLoopCHAN;
// Pointers to sounds defined elsewhere, not sounds of their own; they start null, which
// PlaySound_RU3 ignores.
ALSound* loopSND[2];

// Each array element is a separate sound with its own map entry, so every one has to be loaded by
// itself.
ALSound stepSND[5], crawlSND, rungSND, rockSND[2], oughSND, whoopsSND, whoaSND[2], deathSND[2], dizzySND,
    shakeSND, throwSND, climbSND, yeahSND, yuckSND, groanSND, tripSND, yellSND, owSND, healthSND,
    broomSND[2], hiteyeSND, podOpenSND, acidSND, bigbirdSND, wizspellSND, dragonSND[2], gargoyleSND[2],
    bansheeSND, warthogSND[2], tentacleSND[2], arrowSND, vibrateSND, guardhitSND, guardfallSND, blastSND,
    whipSND[2], slavesSND, hthrowSND, hgroanSND, hkillSND, hlandSND, mosquitoSND, snakeSND, batSND[2],
    ratSND[2], birdSND[3], splatSND, spiderSND[3], crowSND[2], mutantSND[2], chuteOpenSND, ripSND, elixirSND,
    keySND, fuzeSND, bombSND, whistleSND, goldSND, switchSND, chainSND[2], barrierSND[2], plateSND[2],
    winchSND, bucketSND[2], cogwheelSND, doorSND[2], slideSND[2], gateSND[2], handleSND, bigdoorSND,
    spikewallSND, creakSND, splashSND[3], bloopSND, waterHissSND, weightSND, bouldSND, logrollSND, spikesSND,
    leavesSND, lightningSND, sparkSND, electricSND, pummelSND, stalacSND, gustSND, laserSND, drumSND,
    fballSND, stoneballSND, freezeSND, chargeSND, shieldSND, fballgetSND, shieldgetSND, teleportSND[2],
    orbSND[2], weaponSND[2], swingSND, weapgetSND, weaphangSND, weapdropSND[2], woodClunkSND[3], secretSND,
    gameoverSND, cricketSND[2], roosterSND, owlSND, buckleSND[2], chopperSND[2], checkpointSND,
    chopperBreakSND, logSND, dustSND, flameSND, dripSND, crumbleSND, crackingSND, mudSND, boardsSND,
    platformSND, bladeSND, headSND, tubeSND[2], alertSND, keyboardSND, toggleSND, pageSND, bookSlideSND,
    bookSND[2], bookThumpSND, toneSND, pauseSND, trashSND, steelBallSND, chandelierSND[3], bottleSND[2],
    lifeSND, bonusSND, armorSND[2], slotsSND[2], coinSND, arcadeSND, dbridgeSND[2], engineSND, riverSND,
    ambientSND, witchSND[2], stirSND, witchTeleSND, pounderSND[2], firejetSND, fireplaceSND, doorRumbleSND,
    bigGateSND, deepSlamSND, bknightSND[10], bkfootstepSND[2], bkexplodeSND, bkarmorSND, backgroundSND;
