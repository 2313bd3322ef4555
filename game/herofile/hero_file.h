// The current hero's file: saved progress and preferences, with the record of
// the game in progress. For now the per-game record, the video settings, the
// skill, the replay flag and the two lists that travel in a replay; the
// hero's own file on disk and the progress the score counts come with the
// hero files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/file_class.h"
#include "game/core/hero_info.h"
#include "platform/toolkit/menus.h"
#include "platform/types.h"

class HeroFile {
public:
    HeroFile() { DefaultKeys(); }

    // Stores the score percentage of the hero's progress in heroInfo.score;
    // there is no saved progress yet, so it is 0.
    void CalculateScore(uint8_t flag);
    // The life count a fresh game starts with.
    uint8_t FullLives() const { return 5; }
    // 0 Novice, 1 Beginner, 2 Intermediate, 3 Advanced.
    int8_t SkillLevel() const { return skill; }
    // Puts the hero file back as it was last saved; nothing is saved yet.
    void Restore() {}

    // Builds "Hero Prefs" (the video settings). With toReplay 1 it goes into
    // the replay being recorded as the byte 1 and a replay block; the hero's
    // own file is not written yet (and never while the replay flag is set).
    void SavePrefs(uint8_t toReplay);
    // SavePrefs, then "Hero Data" (version, skill and the skill's stock
    // counts) the same way.
    void Save(uint8_t toReplay);
    // A fresh Beginner hero with default settings; a skill other than -1
    // becomes his skill. With fromReplay 1 the replay flag is set and both
    // lists are read from the replay being played, at the file's position:
    // 0, or -1 when a block is refused (its alert shown) and nothing of the
    // damaged block is used. Without a replay there is nothing to read yet.
    int16_t Load(FileClass* source, int8_t skill, uint8_t fromReplay);
    // The hero's name: his file's name without its extension; empty when he
    // has no file.
    void GetName(StringPtr name) const;
    // The nine default keys: A, D, W, S (left, right, up, down), Q (action),
    // E (duck), Space (jump), Return (teleport) and Tab (weapon).
    void DefaultKeys();
    // The secret wall at the cell of the level was broken before. No broken
    // walls are recorded yet: none was.
    bool CheckWall(ConstStringPtr, int32_t) const { return false; }
    // Records a secret wall of the level broken, and a secret of the level
    // found, at the cell; kept with the hero's saved progress, which is not
    // stored yet.
    void SaveWall(ConstStringPtr, int32_t) {}
    void SaveSecret(ConstStringPtr, int32_t) {}
    // The secret at the cell of the level, and the level's treasure, were
    // found before. None is recorded yet: none was.
    bool CheckSecret(ConstStringPtr, int32_t) const { return false; }
    bool CheckTreasure(ConstStringPtr) const { return false; }
    // Records the level's treasure as found, and a note read at the cell of
    // the level; kept with the hero's saved progress, which is not stored
    // yet.
    void SaveTreasure(ConstStringPtr) {}
    void SaveHint(ConstStringPtr, int32_t, ConstStringPtr) {}
    // The note with that number of the level was read before. No hints are
    // recorded yet: none was.
    bool CheckHint(ConstStringPtr, int32_t) const { return false; }
    // The name of the custom level set chosen for tube slot 0 to 3; empty
    // for any other slot.
    void CustomLevelsName(int8_t slot, StringPtr name) const;
    // The quest orbs 0 to 9 with a stored room, at the skill (-1 the
    // current one); only the current skill's orbs are kept so far.
    int8_t QuestOrbCount(int8_t skill) const;

    HeroInfo heroInfo{};
    uint8_t videoFlipH = 0;  // "Video FlipH": the view is shown mirrored left to right
    int8_t videoMode = 0;  // the view's video effect: 0 none, 1 grayscale, 2 sepia, 3 black and white
    // The days the game clock has passed midnight, saved with the clock as
    // "day".
    int32_t day{};
    int8_t skill{};  // 0 Novice, 1 Beginner, 2 Intermediate, 3 Advanced
    // The hero's keys by slot (left, right, up, down, action, duck, jump,
    // teleport, weapon): the character each shows in the key settings and
    // its key number (key_state.h).
    int8_t keyChar[9]{};
    uint8_t keyNum[9]{};
    // "Show Exit Marker": a marker sways beside a side exit the hero faces.
    uint8_t showExitMarker = 1;
    // The game is a replay: the hero file's own saves write nothing and
    // quitting needs no confirmation.
    uint8_t replay = 0;
    FileClass file;  // the hero's file
    // Steering and aiming: the view drawn mirrored (left and right swap),
    // the steps the shoot input has been held, a throw under way, a weapon
    // switch asked for, aiming at the mouse, aiming backward, the weapon in
    // use, a short running jump.
    uint8_t mirror{};
    int8_t aimSteps{};
    uint8_t throwing{};
    uint8_t weaponSwap{};
    uint8_t aiming{};
    uint8_t aimBack{};
    uint8_t weaponInUse{};
    uint8_t shortJump{};
    // The armour pieces owned; 0 is the Magic Helmet.
    uint8_t armor[4]{};
    // A pending exit: its stamp (-1 a front door) and the level it leads to.
    int16_t exitStamp{};
    Str31 exitLevel{};
    int8_t weaponStep{};
    // The door the hero works is locked.
    uint8_t lockedDoor{};
    // The powers held, nonzero when held: 0 the shield power, 3 an orb
    // carried in the pocket. Kept for the game only until the hero's own
    // file stores them.
    static constexpr int8_t kShieldPower = 0, kOrbPower = 3;
    uint8_t powers[4]{};
    // The shield power has been raised in this game.
    uint8_t shieldUsed{};
    // The hero's shield loop sound is playing.
    uint8_t shieldLoop{};
    // The hero's colour lookup table from his chosen colours; none: his
    // pictures as they are.
    uint16_t* colorTable{};
    // Lasting progress the rooms show: the moon gate opened, the
    // fireplace's fire gone out, the boards broken.
    uint8_t moonGateOpen{};
    // "Got Sword" and "Got Crossbow" of the saved "Special" group: the
    // sword and the crossbow lie in the rooms only once won.
    uint8_t gotSword{};
    uint8_t gotCrossbow{};
    uint8_t fireplaceDone{};
    uint8_t boardsBroken{};
    // Where the orbs of the current skill lie: the levels file and the room
    // of quest orbs 0 to 9 (slots 0 to 9), of the carried orb (slot 10) and
    // of extra orbs 0 to 14 (slots 11 to 25); empty names where none is.
    struct OrbLocation {
        Str63 file;
        Str31 room;
    };
    static constexpr int32_t kOrbSlots = 26, kCarriedOrbSlot = 10, kFirstExtraOrbSlot = 11;
    OrbLocation orbs[kOrbSlots]{};
    // The carried orb's levels file and room; empty names when none.
    void GetInventoryOrbLocation(StringPtr file, StringPtr room) const;
    void SetInventoryOrbLocation(ConstStringPtr file, ConstStringPtr room);
    // Quest orb n (0 to 9) and extra orb n (0 to 14) came from the file and
    // room; any other n stores nothing.
    void SetQuestOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n);
    void SetExtraOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n);
    // The hand: a weapon is in the hero's hand, and the weapon kept in the
    // status bar's slot (its action, 0 none).
    uint8_t weaponInHand{};
    int16_t storedWeapon{};
    // The laboratory tube the hero took (-1 none), the custom level set
    // chosen for each of the four tubes and its trophy by skill and tube.
    int8_t customSlot = -1;
    Str255 customLevels[4]{};
    uint8_t trophy[4][4]{};

    // The levels visited, by skill: SaveLevelName marks the level visited at
    // the current skill (once); GetLevelsList appends the current skill's
    // visited levels to the menu in alphabetical order. Kept for the game
    // only until the hero's own file stores them.
    void SaveLevelName(ConstStringPtr level);
    void GetLevelsList(MenuRef menu) const;
    std::vector<std::string> visitedLevels[4];
};

extern HeroFile heroFILE;
