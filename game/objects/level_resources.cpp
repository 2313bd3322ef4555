/*
 * Prepares the pictures, sounds and music that a room's pieces and name ask for.
 * LoadSpecialObjects resets the level's flags, has ScanRoom read the cells, and then loads or
 * releases each group in turn. The game's ordinary loads go through the function pointers in
 * levelResourceLOADER. Looping sounds also register in loopSND[0], so the order of the groups
 * decides which loop ends up there.
 */
#include "game/objects/level_resources.h"

#include "engine/app/random.h"
#include "engine/core/application.h"
#include "engine/levels/piece_updates.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/sound/music.h"
#include "game/bosses/black_knight/knight.h"
#include "game/core/game_images.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/rule_pieces.h"
#include "game/view/scroll_layer.h"
#include "platform/toolkit/drawing.h"

namespace {
constexpr int32_t kEveryEcho = -1;
constexpr uint16_t kFirstRain = 5346;
constexpr int16_t kRippleTarget = 4, kRippleStrength = 64;
constexpr int16_t kFireplaceMapWidth = 320, kFireplaceMapHeight = 208;

void LoadGameSound(ALSound* sound, const char* name, uint8_t loop) {
    LoadSoundRU3(sound, name, loop, kEveryEcho);
}
void LoadGamePicture(const char* name, PixMapHandle pixMap) {
    // A null map loads nothing, which lets callers pass nullptr as the alpha of a pixmap that does
    // not exist.
    if (pixMap) LoadImageRU3(name, pixMap, 0, 0, nullptr);
}
void LoadGameMusic(Music* music, const char* name) { LoadMusicRU3(music, name); }

// What the room's pieces ask for.
struct RoomFeatures {
    bool casino, river, waterfall, engine, fountain, rain, witch;
};

bool Within(uint16_t piece, uint16_t first, uint16_t last) { return piece >= first && piece <= last; }

// Does more than report: it also changes rain pieces in the level and raises
// levelEXTRA.scrollForeground, so calling it twice picks the rain again.
RoomFeatures ScanRoom() {
    RoomFeatures found{};
    for (int32_t cell = mainLEVEL.NumPieces() - 1; cell >= 0; cell--) {
        const uint16_t p4 = mainLEVEL.GetPiece(4, cell), p6 = mainLEVEL.GetPiece(6, cell);
        const uint16_t p7 = mainLEVEL.GetPiece(7, cell), p8 = mainLEVEL.GetPiece(8, cell);
        if (p4 == 1759) found.casino = true;
        if (Within(p6, 15676, 15695) || Within(p6, 15420, 15439)) found.river = true;
        if (Within(p6, 16956, 16975) || Within(p6, 16444, 16463)) found.waterfall = true;
        if (Within(p6, 2424, 2435) || Within(p6, 2680, 2691)) found.engine = true;
        if (p6 == 10178 || p6 == 10182 || p6 == 10946 || p6 == 10950) found.fountain = true;
        if (Within(p7, kFirstRain, kFirstRain + 3)) {
            found.rain = true;
            // Each rain cell gets one of the pieces 5346 to 5349 at random, and the mask with 3
            // keeps the choice within those four.
            SetUpdatePiece(7, cell, uint16_t(kFirstRain + (RandomOf(4) & 3)));
        }
        if (p8 == rule_piece::kForestForeground) levelEXTRA.scrollForeground = 1;
        if (p8 == 15243) found.witch = true;
    }
    return found;
}

// Loads the sound when the room needs it, else lets it go.
void KeepSound(bool needed, ALSound* sound, const char* name, uint8_t loop) {
    if (needed)
        levelResourceLOADER.loadSound(sound, name, loop);
    else
        levelResourceLOADER.disposeSound(sound);
}

void LoadLoop(ALSound* sound, const char* name) {
    levelResourceLOADER.loadSound(sound, name, 1);
    // Each call replaces this entry. LoadSpecialObjects loads engine, water, ambient and fireplace
    // loops in that order, so the last one the room needs is the one left here.
    loopSND[0] = sound;
}

void LoadForestForeground() {
    levelResourceLOADER.loadImage("Scenery/Forest Foreground", scrollPMAP);
    // In top, left, bottom, right order this is a strip 640 wide and 64 high, the same size as its
    // destination.
    foreSCROLL.sourceBounds = Rect{0, 0, 64, 640};
    foreSCROLL.destination = Rect{376, 0, 440, 640};
    foreSCROLL.Init(0);
}

// The fireplace's picture lives in a work map of its own while the room is
// in use; the fire is drawn at a fixed place of the view, 144 x 56 centred
// on (320, 388), and the ripple's work column starts out blank.
void LoadFireplace() {
    // An existing map is used again. The steps below that need its pixels test it once more, since
    // it may still be null after this.
    if (!tempPMAP) {
        const Rect bounds{0, 0, kFireplaceMapHeight, kFireplaceMapWidth};
        CreatePixMap2(int8_t(APPL.buildDepth), &tempPMAP, &bounds, 0, 0, 0);
    }
    FPLACE.destRect = Rect{360, 248, 416, 392};
    levelResourceLOADER.loadImage("Objects/Fireplace", tempPMAP);
    levelResourceLOADER.loadImage("Objects/Fireplace (alpha)", tempPMAP ? GetPixMapAlpha(tempPMAP) : nullptr);
    LoadLoop(&fireplaceSND, "Loops/Fireplace");
    levelResourceLOADER.loadMusic(&altMUSIC, "Bach");
    levelResourceLOADER.loadSound(&doorRumbleSND, "Doors/Door Rumble", 0);
    levelResourceLOADER.loadSound(&bigGateSND, "Doors/Big Gate", 0);
    levelResourceLOADER.loadSound(&deepSlamSND, "Big Boom", 0);
    if (tempPMAP) {
        // The port is saved and restored around the erase, so later drawing does not land in the
        // fireplace's map.
        PushPort();
        SetPort_(tempPMAP, nullptr);
        EraseRect(&FPLACE.rippleRect);
        PopPort();
    }
    // Only a target of 0 is replaced, so a ripple already under way keeps its target, while the
    // strength is reset on each load.
    if (FPLACE.ripple.target == 0) FPLACE.ripple.target = kRippleTarget;
    FPLACE.ripple.strength = kRippleStrength;
}

void DisposeFireplace() {
    DestroyPixMap(&tempPMAP);
    for (ALSound* sound : {&fireplaceSND, &doorRumbleSND, &deepSlamSND, &bigGateSND})
        levelResourceLOADER.disposeSound(sound);
}

void LoadEndRoom() {
    // Halvek's picture borrows the forePMAP map instead of having one of its own, so loading it
    // overwrites what that map held.
    halvekPMAP = forePMAP;
    levelResourceLOADER.loadImage("Enemies/Black Knight", bknightPMAP);
    levelResourceLOADER.loadImage("Enemies/Black Knight (alpha)",
                                  bknightPMAP ? GetPixMapAlpha(bknightPMAP) : nullptr);
    levelResourceLOADER.loadImage("The End/Halvek", halvekPMAP);
    levelResourceLOADER.loadImage("The End/Halvek (alpha)",
                                  halvekPMAP ? GetPixMapAlpha(halvekPMAP) : nullptr);
    LoadBlackKnight();
    SetMusicVolume(&mainMUSIC, 256);
    SetMusicVolume(&altMUSIC, 256);
    // The throne room starts mainMUSIC and the other two end rooms altMUSIC; both have been set to
    // volume 256 beforehand.
    PlayMusic(IsLevel("Black Knight's Throne Room") ? &mainMUSIC : &altMUSIC, 1);
}
}  // namespace

// The initialisers go by position, so they must stay in the order in which LevelResourceLoader
// takes them.
LevelResourceLoader levelResourceLOADER{LoadGameSound, DisposeSoundRU3, LoadGamePicture, LoadGameMusic};

void LoadSpecialObjects() {
    levelEXTRA.levelFlag1 = IsLevel("Invaders");  // invadersLevel
    // Has to be cleared before ScanRoom, which sets it again when it finds the forest piece;
    // clearing it later would lose that result.
    levelEXTRA.scrollForeground = 0;
    levelEXTRA.fallLevel[0] = 0;
    levelEXTRA.bigBirdTimersSet = 0;
    const RoomFeatures found = ScanRoom();

    if (found.engine)
        LoadLoop(&engineSND, "Loops/Engine");
    else
        levelResourceLOADER.disposeSound(&engineSND);
    FPLACE.present = IsLevel("Ante Room ll");
    const bool endRoom = IsLevel("Black Knight's Throne Room") || IsLevel("The End") || IsLevel("The End 2");
    // "The End 2" also counts as an end room, so it gets both the ocean loop and the end room's
    // pictures and music.
    const bool ocean = IsLevel("The End 2");
    if (levelEXTRA.scrollForeground) LoadForestForeground();

    // Both loops use riverSND, so a room with a waterfall and a river loads only the waterfall.
    if (found.waterfall)
        LoadLoop(&riverSND, "loops/Waterfall");
    else if (found.river)
        LoadLoop(&riverSND, "loops/River");
    else
        levelResourceLOADER.disposeSound(&riverSND);

    // The first match wins because all four loops share ambientSND: a room with both a fountain
    // and rain gets only the fountain.
    const char* ambient = found.fountain ? "loops/Fountain"
                          : found.casino ? "loops/Casino"
                          : found.rain   ? "loops/Rain"
                          : ocean        ? "loops/Ocean"
                                         : nullptr;
    if (ambient)
        LoadLoop(&ambientSND, ambient);
    else
        levelResourceLOADER.disposeSound(&ambientSND);

    KeepSound(found.witch, &witchSND[0], "Bosses/Witch Laugh", 0);
    KeepSound(found.witch, &witchSND[1], "Bosses/Witch Oh", 0);
    KeepSound(found.witch, &stirSND, "Bosses/Stir", 0);
    KeepSound(found.witch, &witchTeleSND, "Bosses/Witch Teleport", 0);
    // These three sounds depend on the room's name alone, not on anything ScanRoom found.
    const bool gauntlet = IsLevel("Gauntlet");
    KeepSound(gauntlet, &pounderSND[0], "Objects/Pounder A", 0);
    KeepSound(gauntlet, &pounderSND[1], "Objects/Pounder B", 0);
    KeepSound(gauntlet, &firejetSND, "Objects/Fire Jet", 0);

    if (FPLACE.present)
        LoadFireplace();
    else
        DisposeFireplace();
    // Any other room releases the Black Knight and his throne, so their resources are not carried
    // on past the end rooms.
    if (endRoom) {
        LoadEndRoom();
        LoadBKThrone();
    } else {
        DisposeBlackKnight();
        DisposeBKThrone();
    }
}

// Uses the same ambientSND that LoadSpecialObjects loads or releases, so a call made before it
// would have its sound replaced or dropped.
void LoadBackgroundSound(const char* name) { LoadLoop(&ambientSND, name); }
