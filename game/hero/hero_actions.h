// The action numbers of the hero's actions and of the things he meets: each
// is the index of its frame array in frameLIST (frame_list.h), so act::stand
// is the action that shows standFRAME. The hero's control, animation and
// drawing compare actions by these names.
#pragma once

#include <cstdint>

namespace act {

// The pseudo-actions, which have no frame array: standing while holding the
// morning star (drawn with standFRAME), and control given up.
constexpr int16_t mstarStance = -130;
constexpr int16_t gaveUp = -1;

// The chopper pack.
constexpr int16_t chopget = 41, chopstrap = 42, chopland = 43, chopfly = 44, chopturn = 45, chopfall = 46, choplean = 47,
                  chopdie = 48, armlever = 49, armlean = 50, armbomb = 51;

// The hero's body, arms and legs.
constexpr int16_t stand = 156, run = 157, runjump = 158, land = 159, jump = 160, climb = 161, endclimb = 162,
                  downstair = 163, upstair = 164, midair = 165, fall = 166, dead = 167, dizzy = 168, shake = 169,
                  fallforw = 170, fallback = 171, getup = 172, roll = 173, duck = 174, swing = 175, pickup = 176,
                  slide = 177, pullchain = 178, pullswitch = 179, ropeclimb = 180, ropeturn = 181, ropegrab = 182,
                  opendoor = 183, armaim = 184, crawl = 185, dturnforw = 186, dturnback = 187, crawlenter = 188,
                  herohang = 189, orbget = 190, turnforw = 191, turnback = 192, reach = 193, sidestep = 194,
                  swingmstar = 195, putaway = 196, enterdoor = 197, lift = 198, weapstand = 199, armstill = 200,
                  standup = 201, dustoff = 202, reachpocket = 203, giveup = 204, getweap = 205, weaprun = 206,
                  weapswing = 207, weapduck = 208, rock = 209, throwrock = 210, throwempty = 211, storeweap = 212,
                  rolloff = 213, flying = 214, duckpickup = 215, shieldstand = 216, shieldget = 217,
                  shieldhold = 218, hangbar = 219, legshang = 220, legsdangle = 221, bladehang = 222,
                  weapblock = 223, weaphit = 224, hitwall = 225, bumpwall = 226, bumphead = 228, hithead = 229,
                  downclimb = 230, shieldturn = 231, usekey = 232, placebomb = 233, stance = 234, runenter = 235,
                  shielduse = 236;

// What he meets: effects, lifts, enemies, weapons and bosses.
constexpr int16_t splash = 240, platform = 244, chainlift = 251, shock = 254, burn = 255, bones = 256,
                  teleport = 257, bombexpl = 259, mstar = 264, logfloat = 272, tombstone = 278, henchfall = 284,
                  hay = 317, shovel = 323, sword = 330, crossbow = 336, pounder = 347, witchstir = 351,
                  wizread = 355, wizpage = 356;

// What the hero's animation and drawing meet besides: the laughing black
// knight, the boat and the catapult he rides, the wizard's spell.
constexpr int16_t bklaugh = 29, boat = 316, catapult = 332, wizcast = 357, wizzap = 358;

}  // namespace act
