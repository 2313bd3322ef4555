// One player's hero: the saved game of each skill and the player's own
// settings, kept in the hero's file "Name.ru3hero" (hero_file_format.cpp),
// with the record of the game in progress.
//
// The counters, powers, armour, weapon, story flags and clock mirror the
// current skill's dictionary of the progress tree `heroData`; the walls,
// secrets, hints, treasures and visited levels are read and written in the
// tree itself (hero_progress.cpp). The orb locations of the current skill
// are kept in `orbs` and go to and from the tree's "Orb Locations" with the
// counters.
//
// Other names the game's code has used for these fields: the weapon kept in
// the status bar's slot ("storedWeapon") is `weapon`; the mirrored view
// ("mirror") is `videoFlipH`; a replay game ("replayGame") is
// `replayActive`; the helmet, body armour, gauntlets and boots are
// `armor[0..3]`; the opened shield room ("shieldOpen"), which the broken
// boards and the opened moon gate both set, is `vtShieldOpen`.
#pragma once

#include <cstdint>

#include "engine/data/plist_tag.h"
#include "engine/files/file_class.h"
#include "game/core/game_time.h"
#include "game/core/hero_info.h"
#include "platform/toolkit/menus.h"
#include "platform/types.h"

// The skills' names: their dictionaries in the progress tree.
inline constexpr const char* kSkillNames[4] = {"Novice", "Beginner", "Intermediate", "Advanced"};

// A progress tree that copies whole: a copied record owns its own tree.
class HeroTree : public PlistRoot {
public:
    HeroTree() = default;
    HeroTree(const HeroTree& other) : PlistRoot() { other.CopyTo(this); }
    HeroTree& operator=(const HeroTree& other) {
        if (this != &other) other.CopyTo(this);
        return *this;
    }
};

// A colour lookup table owned by one record; a copy gets its own table, and
// copying into a record that has one fills the table it has, so pointers to
// it (the hero sprite's) stay good.
class HeroColorTable {
public:
    HeroColorTable() = default;
    HeroColorTable(const HeroColorTable& other) { *this = other; }
    HeroColorTable& operator=(const HeroColorTable& other);
    ~HeroColorTable();
    operator uint16_t*() const { return table; }
    uint16_t* table{};
};

// Records copy whole (a record kept aside while a replay's hero is tried
// is put back as it was); a record made current from another is then loaded
// from its file.
class HeroFile {
public:
    HeroFile();

    // A fresh hero on the skill (0 to 3): 60 rocks, nothing else, the clock
    // at 0:00:00 on day 1, no progress on any skill; with withPrefs the
    // personal settings take their defaults too. The replay flag is cleared.
    void New(int8_t skill, uint8_t withPrefs);
    // The personal settings' defaults: keys, colours, exit marker on, clock
    // off, no video effect, no custom level sets or trophies.
    void NewPrefs();
    // The nine default keys: A, D, W, S (left, right, up, down), Q (action),
    // E (duck), Space (jump), Return (teleport) and Tab (weapon).
    void DefaultKeys();

    // 0 Novice, 1 Beginner, 2 Intermediate, 3 Advanced.
    int8_t SkillLevel() const { return skill; }
    // The lives a fresh game starts with.
    uint8_t FullLives() const { return uint8_t(fullLives); }
    // The skill's dictionary in the progress tree ("Novice" ... "Advanced"),
    // made when missing; -1 is the current skill. Any other skill is
    // reported ("Invalid skill level for hero file.") and answered with the
    // tree's root.
    PlistTag* GetSkillDict(int8_t skill);
    // Quest orbs (pedestals 0 to 9), extra orbs (library places 0 to 14)
    // with a room recorded, and treasures taken, at the skill (-1 current).
    int8_t QuestOrbCount(int8_t skill);
    int8_t ExtraOrbCount(int8_t skill);
    int8_t TreasureCount(int8_t skill);
    // The current skill's orbs placed and carried: 0 to 26.
    int8_t CalculateOrbs(uint8_t unused = 0);
    // The completion percentage: 3 a quest orb, 2 an extra orb, 3 each of
    // the shield, fireball and stoneball powers, 2 an armour piece, 1 a
    // treasure, 10 the black knight defeated; kept within 0 to 127 and
    // stored as heroInfo.score.
    int8_t CalculateScore(uint8_t unused = 0);
    // The lives a fresh game starts with: 2 (5 on Novice) plus one for two
    // orbs, at most 9 (12 on Novice); stored in fullLives.
    int8_t CalculateLives();
    // Nothing of a game in progress: no weapon in hand, none asked for or
    // being taken out, no throw, aim, swing, pending exit, door or shield
    // under way. A new game starts so, whatever the game before it left,
    // as a played replay must start where its recording started.
    void ClearGameInProgress();
    // The custom level set of slot 0 to 3; empty for any other slot.
    void CustomLevelsName(int8_t slot, StringPtr name) const;
    // Sets slot 0 to 3's set name (at most 31 characters).
    void SetCustomLevelsName(int8_t slot, ConstStringPtr name);
    // The hero's name: his file's name without its extension; empty when he
    // has no file.
    void GetName(StringPtr name) const;

    // The file (hero_file_format.cpp). Saving writes the whole file once
    // through a temporary file and a rename: 0, or the failure, after a
    // non-fatal alert naming the hero; memory and the file on disk are then
    // as they were. While replayActive is set nothing reaches the disk.
    // toReplay 1 appends the block(s) to the replay being recorded instead.
    OSErr SavePrefs(uint8_t toReplay);
    OSErr Save(uint8_t toReplay);
    // Reads the hero from his file (or, with fromReplay, from the replay
    // being played, whose joystick settings the engine's sticks do not
    // take); skill -1 takes the file's skill. 0, or -1 for a file
    // that cannot be read or is damaged: the alert names it ("The hero file
    // "^0" could not be read.") and the record is a fresh default hero.
    int16_t Load(FileClass* source, int8_t skill, uint8_t fromReplay);
    // Loads the settings only (as Load does first).
    int16_t LoadPrefs(FileClass* source);
    // Puts the hero back as last saved: from his file, or while a replay
    // plays or records, from the blocks the replay holds; the game clock and
    // the replay flag are kept.
    void Restore();
    // The settings and progress as they were when a replay's blocks were
    // written or read, for Restore during that replay.
    void KeepReplayBlocks(const PlistTag& prefs, const PlistTag& data);
    // The move to the next skill after the closing story: the hero as his
    // file holds him at the skill, saved there. While a replay records or
    // plays, his file on disk is neither read nor written: his settings and
    // progress in memory, as the replay's game left them, stand for it, and
    // the hero at the new skill is what Restore goes back to for the rest
    // of that replay.
    void MoveOnToSkill(int8_t next);

    // Progress entries of the current skill (hero_progress.cpp).
    void GetInventoryOrbLocation(StringPtr file, StringPtr room) const;
    void SetInventoryOrbLocation(ConstStringPtr file, ConstStringPtr room);
    void GetQuestOrbLocation(StringPtr file, StringPtr room, int8_t n) const;
    void SetQuestOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n);
    void GetExtraOrbLocation(StringPtr file, StringPtr room, int8_t n) const;
    void SetExtraOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n);
    bool CheckWall(ConstStringPtr level, int32_t n);
    void SaveWall(ConstStringPtr level, int32_t n);
    bool CheckSecret(ConstStringPtr level, int32_t n);
    void SaveSecret(ConstStringPtr level, int32_t n);
    // Hint n of the level has a text; stores the text read (255 characters).
    bool CheckHint(ConstStringPtr level, int32_t n);
    void SaveHint(ConstStringPtr level, int32_t n, ConstStringPtr text);
    // All hints of the skill, counted over the levels in stored order; hint
    // i's text and level name (false when there are fewer).
    int16_t NumHints();
    bool GetHintText(int16_t i, StringPtr text, StringPtr level);
    bool CheckTreasure(ConstStringPtr level);
    void SaveTreasure(ConstStringPtr level);
    int16_t NumTreasures();
    bool GetTreasureInfo(int16_t i, StringPtr name);
    // Marks the level visited (not "The End" or "The End 2", nothing during
    // a replay); the menu gets "Ante Room ll" and every visited level in
    // alphabetical order.
    void SaveLevelName(ConstStringPtr level);
    void GetLevelsList(MenuRef menu);

    // Key names and colours (hero_keys.cpp). The slot's key as the game
    // prints it: its character upper-cased, or its name ("spc", "rtn", ...);
    // with brackets "[Q]". 1 for a name, 0 for a character.
    uint8_t GetKeyString(int8_t slot, StringPtr label, uint8_t brackets) const;
    // The colour table from the four colours; the defaults and the table.
    void CalculateColors();
    void DefaultColors();

    FileClass file;       // the hero's file
    HeroTree heroData;    // "Hero Data": the skills' progress and the "Time" dictionary
    int8_t version = 1;   // "Version"
    // A record never loaded is a Novice with no orbs: 5 lives.
    int8_t skill = 0;     // 0 Novice, 1 Beginner, 2 Intermediate, 3 Advanced
    int8_t fullLives = 5;
    Str255 heroName{};
    HeroInfo heroInfo{};
    // The hero's keys by slot (left, right, up, down, action, duck, jump,
    // teleport, weapon): the character each shows ('_' a key with a name)
    // and its key number (key_state.h).
    int8_t keyChar[9]{};
    uint8_t keyNum[9]{};
    // The four chosen colours, 5-5-5.
    uint16_t shirt{}, pants{}, boots{}, hair{};
    // The custom level set chosen for each of the four tubes, and the
    // trophies won with them by skill and tube.
    Str255 customLevels[4]{};
    uint8_t trophy[4][4]{};
    // Story flags of the skill's "Special" dictionary.
    uint8_t gotSword{}, gotCrossbow{}, witchCaveOpen{}, vtShieldOpen{}, graveyardOpen{}, bkDefeated{};
    int8_t videoMode = 0;       // 0 none, 1 grayscale, 2 sepia, 3 black and white
    uint8_t videoFlipH = 0;     // "Video FlipH": the view is shown mirrored left to right
    uint8_t showExitMarker = 1; // a marker sways beside a side exit the hero faces
    uint8_t showClock = 0;      // the clock shows in the status bar
    // A replay is being recorded or played with this hero: nothing reaches
    // his file, and quitting needs no confirmation.
    uint8_t replayActive = 0;
    // The powers held: 0 the shield, 1 fireball, 2 stoneball, 3 an orb
    // carried in the pocket.
    static constexpr int8_t kShieldPower = 0, kOrbPower = 3;
    uint8_t powers[4]{};
    uint8_t armor[4]{};     // 0 helmet, 1 body armour, 2 gauntlets, 3 boots
    int16_t weapon{};       // the weapon kept in the status bar's slot (its action, 0 none)
    Time time{};            // the game clock as last saved or loaded
    int32_t day{};          // the days the game clock has passed midnight (1 for a new hero)
    // The hero's colour lookup table from his colours; none before the
    // settings are first made: his pictures as they are.
    HeroColorTable colorTable;

    // Where the current skill's orbs lie: quest orbs 0 to 9 (slots 0 to 9),
    // the carried orb (slot 10) and extra orbs 0 to 14 (slots 11 to 25).
    struct OrbLocation {
        Str63 file;
        Str31 room;
    };
    static constexpr int32_t kOrbSlots = 26, kCarriedOrbSlot = 10, kFirstExtraOrbSlot = 11;
    OrbLocation orbs[kOrbSlots]{};

    // The game in progress, not saved: steering and aiming (a throw under
    // way, a weapon switch asked for, aiming at the mouse, aiming backward,
    // the weapon in use, a short running jump), a pending exit (its stamp,
    // -1 a front door, and the level), the checkpoint last taken, the door
    // worked is locked, the shield raised with its loop sound on, the hand,
    // and the tube taken.
    int8_t aimSteps{};
    uint8_t throwing{};
    uint8_t weaponSwap{};  // a weapon switch is asked for
    uint8_t takeOut{};     // the stored weapon is being taken out
    uint8_t aiming{};
    uint8_t aimBack{};
    uint8_t weaponInUse{};
    uint8_t shortJump{};
    int16_t exitStamp{};
    Str31 exitLevel{};
    int32_t lastCheckpoint{};  // the cell of the checkpoint stamp last taken
    int8_t weaponStep{};
    uint8_t lockedDoor{};
    uint8_t shieldLoop{};
    uint8_t weaponInHand{};
    int8_t customSlot = -1;

private:
    friend class HeroFileFormat;
    // The hero made anew from a settings list and a progress tree, as Load
    // makes him from his file: the skill the tree's (-1) or the one given,
    // the game clock his; the replay flag and the kept blocks stay.
    void TakeLists(const PlistTag& prefs, const PlistTag& data, int8_t newSkill);
    // The blocks Restore goes back to during a replay.
    HeroTree replayPrefs, replayData;
    uint8_t replayBlocksKept = 0;
};

extern HeroFile heroFILE;
