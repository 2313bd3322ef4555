// Every global game object with a constructor is defined here, in this one
// file, so that they are built in this order (and the chain of all sprites
// holds them in it) whatever the order in which files are initialised.
#include "game/core/globals.h"

#include "game/core/camera.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"

MainScreen mainSCREEN;
GameScreen gameSCREEN;
EndScreen endSCREEN;
Timer mainTIMER(nullptr, 0, nullptr);
// The sprites below join the chain of all sprites as they are built, so moving a declaration
// changes where its sprite comes when SetSpriteDrawRects_VT walks the chain.
Hero HERO;
Hero heroSTART;
Hero HALVEK;
Array<SpriteVT> PEST(36);
Array<ItemVT> ITEM(32);
Array<Weapon> WEAP(10);
SpriteVT BKNIGHT;
Array<SpriteVT> MUG(4);
SpriteVT SPELL;
SpriteVT ORB;
SpriteVT statPOW;
SpriteVT statARMOR[4];
SpriteVT DOOR;
SpriteVT BOLT;
SpriteVT SWITCH;
SpriteVT BARRIER;
SpriteVT WINCH;
SpriteVT WATER;
SpriteVT TREE;
SpriteVT SUNMOON[2];
SpriteVT trainMARK;
SpriteVT exitMARK;
LinkedItemListTemplate<Stopper*> stopLIST;
Array<Spark> SPARK(1024);
Array<Henchman> HENCH(2);
Array<SpriteVT> CROW(16);
Array<SpriteVT> SPEC(32);
Array<SpriteVT> CLOUD(2);
Array<SpriteVT> EXTRA(32);
Array<SpriteVT> TRAP(32);
Array<SpriteVT> GUARD(8);
Array<SpriteVT> ARROW(8);
Array<SpriteVT> GDOOR(8);
Array<SpriteVT> ENEMY(16);
Array<SpriteVT> BOULD(8);
Array<SpriteVT> BROOM(12);
Array<SpriteVT> MUTANT(8);
Array<SpriteVT> EYE(2);
Array<SpriteVT> LIFT(16);
Array<SpriteVT> STALAC(24);
Array<SpriteVT> EXPL(32);
Array<SpriteVT> LASER(6);
Array<SpriteVT> ROCK(8);
Array<SpriteVT> FIRE(16);
Array<SpriteVT> BOMB(4);
Array<SpriteVT> FLY(16);
Array<Boss> BOSS(3);
Array<SpriteVT> BOSSPOW(100);
Array<SpriteVT> STAR(50);
Array<SpriteVT> TORCH(8);
FreeSprite freeCHOP;
FreeSprite swingBLADE;
FreeSprite CATAPULT;
FreeSprite cataBOWL;
FreeSprite CHAND;
Array<FreeSprite> ROPE(2);
Array<Generator> GENER(16);
// The pools keep the bits of which slots are on from the start.
const bool poolFlagsMirrored = (MirrorPoolFlags(), true);
LevelExtra levelEXTRA;
Level mainLEVEL;
InputData heroINPUT;
InputData halvekINPUT;
InputData keyboardINPUT;
InputData joystickINPUT;
FileClass heroFOLD, levelsFOLD, audioFILE, replayFOLD, graphicsFILE, ru3LevelsFILE, levelsFILE;
SkyInfo skyINFO[4];
Array<PStrClass> storyTEXT;
ImageGL joyButtonIMAGE;
ImageGL pixelIMAGE;
ShadowImage alertIMAGE;
ShadowImage scrollIMAGE;
ImageGL dividerIMAGE;
FlatButton windowBUTTON;
Camera CAM;
SpriteVT cameraPIN;

// Built after the sprites, the level and the input records, so a constructor above that used
// heroFILE would reach it before its own constructor had run.
HeroFile heroFILE;
ReplaySkip replaySKIP;

int8_t pestNum, itemNum, weapNum, mugNum;
// SPARK has 1024 slots, so its last index, 1023, needs 16 bits; the next largest pool, BOSSPOW
// with 100, still fits in 8.
int16_t sparkNum;
Weapon* topWEAP;
int8_t henchNum, crowNum, specNum, cloudNum, extraNum, trapNum, guardNum, enemyNum, bouldNum, broomNum,
    mutantNum, eyeNum, liftNum, stalacNum, explNum, laserNum, rockNum, fireNum, bombNum, flyNum, bossNum,
    bossPowNum, starNum, torchNum, ropeNum, generNum;

namespace {
template <class Sprite>
void SetPoolType(Array<Sprite>& pool, int8_t& cursor, int16_t type) {
    // Runs from the last slot down and leaves the cursor at -1: ITEM's 32 slots give 31 to 0. The
    // cursor must be signed for the loop to end, and 8 bits limit the pool to 128 slots. An empty
    // pool starts at -1 and sets nothing.
    for (cursor = int8_t(pool.Size() - 1); cursor >= 0; cursor--) pool[uint32_t(cursor)].SetType(type);
}
}  // namespace

// Only these five pools are typed here. Each pool's own global cursor serves as the loop counter,
// so whatever slot it stood at before is lost.
void AssignSpriteTypes() {
    SetPoolType(ITEM, itemNum, 3);
    SetPoolType(WEAP, weapNum, 4);
    SetPoolType(PEST, pestNum, 2);
    SetPoolType(CROW, crowNum, 6);
    SetPoolType(ENEMY, enemyNum, 7);
}
