// The game's single global objects: the three full screens, the heroes and
// the sprites of which there is only one, the free sprites, the per-level
// record, the level, the input records, the data files and folders, the sky
// colours, the story text and the interface pictures. With the pools they
// are all built before main, in one fixed order, so that the chain of all
// sprites holds them in that order, and they last until the process ends.
#pragma once

#include <cstdint>

#include "engine/app/event_timer.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/core/array.h"
#include "engine/core/linked_list.h"
#include "engine/files/file_class.h"
#include "engine/gl/image_gl.h"
#include "game/screens/game_buttons.h"
#include "engine/input/input_data.h"
#include "engine/levels/level.h"
#include "engine/text/string_classes.h"
#include "game/core/free_sprite.h"
#include "game/core/game_screen.h"
#include "game/core/hero_sprite.h"
#include "game/core/level_extra.h"
#include "game/core/replay_skip.h"
#include "game/core/sprite_classes.h"
#include "game/screens/end_screen.h"
#include "game/screens/main_screen.h"

struct Stopper;

// An interface picture and its drop shadow.
struct ShadowImage {
    ImageGL image;
    ImageGL shadow;
};

// One colour of the day-night sky.
struct SkyInfo {
    RGBAColor16 color;
};

extern MainScreen mainSCREEN;                      // "MainScreen"
extern GameScreen gameSCREEN;                      // "GameScreen"
extern EndScreen endSCREEN;                        // "EndScreen"
extern Timer mainTIMER;                            // built idle
extern Hero HERO;                                  // the player's hero
extern Hero heroSTART;                             // the hero as he was when the level started
extern Hero HALVEK;                                // the old prince of the ending
extern SpriteVT BKNIGHT;                           // the black knight
extern SpriteVT SPELL;                             // the wizard's spell
extern SpriteVT ORB;                               // the orb being carried or placed
extern SpriteVT statPOW;                           // the power icon flying to the status bar
extern SpriteVT statARMOR[4];                      // armour pieces flying to the status bar
extern SpriteVT DOOR;                              // the door, gate or secret door moving
extern SpriteVT BOLT;                              // a lock's bolt
extern SpriteVT SWITCH;                            // the switch, chain or lever being pulled
extern SpriteVT BARRIER;                           // the moving barrier
extern SpriteVT WINCH;                             // the rope winch
extern SpriteVT WATER;                             // the water surface
extern SpriteVT TREE;                              // the giant tree
extern SpriteVT SUNMOON[2];                        // the sun and the moon
extern SpriteVT trainMARK;                         // the training level's marker
extern SpriteVT exitMARK;                          // the exit marker
extern LinkedItemListTemplate<Stopper*> stopLIST;  // lift stoppers
extern FreeSprite freeCHOP;                        // the chopper pack tumbling when it breaks
extern FreeSprite swingBLADE;
extern FreeSprite CATAPULT;  // the catapult's arm
extern FreeSprite cataBOWL;  // and its bowl
extern FreeSprite CHAND;     // the chandelier, also the throne
extern LevelExtra levelEXTRA;
extern Level mainLEVEL;        // the level being played
extern InputData heroINPUT;    // the merged input the hero reads
extern InputData halvekINPUT;  // the scripted input of the ending's old prince
extern InputData keyboardINPUT;
extern InputData joystickINPUT;
extern FileClass heroFOLD, levelsFOLD, audioFILE, replayFOLD, graphicsFILE, ru3LevelsFILE, levelsFILE;
extern SkyInfo skyINFO[4];
extern Array<PStrClass> storyTEXT;  // lines of story text
extern ImageGL joyButtonIMAGE, pixelIMAGE, dividerIMAGE;
extern ShadowImage alertIMAGE, scrollIMAGE;
extern FlatButton windowBUTTON;  // the corner window button of every screen
