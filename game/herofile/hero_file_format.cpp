// The hero's file: a property list whose top dictionary holds two data
// items, "Hero Prefs" (the player's settings) and "Hero Data" (the skills'
// progress and the clock), each the text of an inner property list,
// compressed, enciphered with the options key and base64-encoded. A replay
// carries the same two lists as replay blocks.
//
// Saving writes the whole file once, through a temporary file renamed over
// the old one, so a failed save leaves the old file whole. Reading refuses a
// file whose items are missing or do not decode, and keeps every value
// within the range the game indexes by.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/files/failure_words.h"
#include "engine/app/keyboard_map.h"
#include "engine/app/replay.h"
#include "engine/core/errors.h"
#include "engine/data/text_buffer.h"
#include "engine/input/joystick_action_prefs.h"
#include "engine/input/joystick_calibration_prefs.h"
#include "engine/levels/level.h"
#include "engine/text/string_names.h"
#include "engine/text/c_strings.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/replay_blocks.h"
#include "game/herofile/hero_file_format.h"
#include "game/herofile/hero_file_items.h"
#include "game/herofile/hero_first_time_notes.h"
#include "game/screens/preferences.h"
#include "game/view/day_night.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

namespace {
constexpr uint8_t kPrefsMarker = 1;

struct WeaponName {
    const char* name;
    int16_t action;
};
constexpr WeaponName kWeapons[] = {{"mstar", 264}, {"mace", 322},  {"hammer", 327},
                               {"shovel", 323}, {"sword", 330}, {"crossbow", 336}};

struct Count {
    const char* key;
    uint8_t HeroInfo::*count;
};
constexpr Count kStockCounts[] = {
    {"Rocks", &HeroInfo::rocks}, {"Elixirs", &HeroInfo::elixirs}, {"Warps", &HeroInfo::warps},
    {"Keys", &HeroInfo::keys},   {"Bombs", &HeroInfo::bombs},     {"Gas", &HeroInfo::gas},
};

struct Flag {
    const char* key;
    uint8_t HeroFile::*flag;
};
constexpr Flag kSpecials[] = {
    {"Got Sword", &HeroFile::gotSword},         {"Got Crossbow", &HeroFile::gotCrossbow},
    {"Witch Cave Open", &HeroFile::witchCaveOpen}, {"VT Shield Open", &HeroFile::vtShieldOpen},
    {"Graveyard Open", &HeroFile::graveyardOpen}, {"BK Defeated", &HeroFile::bkDefeated},
};
constexpr const char* kColorKeys[] = {"Shirt", "Pants", "Boots", "Hair"};
constexpr uint16_t HeroFile::*kColors[] = {&HeroFile::shirt, &HeroFile::pants, &HeroFile::boots, &HeroFile::hair};
// The fifteen joystick actions a hero binds; aim up, aim down and 10 are analog.
constexpr int32_t kJoystickActions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1};
constexpr uint8_t kJoystickAnalog[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0};

std::string Numbered(const char* text, int32_t n) { return text + std::to_string(n); }
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

int8_t ClampedChar(PlistTag* dict, const char* key, int8_t value, int8_t lo, int8_t hi) {
    int32_t read = value;
    dict->GetLong(key, &read, 0);
    return int8_t(std::clamp<int32_t>(read, lo, hi));
}

// Counts are at most 127 when read: larger stored numbers are cut to it.
uint8_t ReadCount(PlistTag* dict, const char* key, uint8_t value) {
    int32_t read = value;
    dict->GetLong(key, &read, 0);
    return uint8_t(std::clamp<int32_t>(read, 0, 127));
}

void CopyOrbsFrom(PlistTag* locations, HeroFile::OrbLocation* orbs);
void CopyOrbsInto(const HeroFile::OrbLocation* orbs, PlistTag* locations);
}  // namespace

// ---- building the two lists -------------------------------------------------

void HeroFileFormat::BuildPrefs(HeroFile& hero, PlistTag* prefs) {
    PlistTag* keys = prefs->NewDictionary("Custom Keys");
    for (int32_t n = 0; n < 9; n++) {
        keys->SetChar(Numbered("KeyChar ", n).c_str(), hero.keyChar[n]);
        keys->SetChar(Numbered("KeyNum ", n).c_str(), int8_t(hero.keyNum[n]));
    }
    PlistTag* colors = prefs->NewDictionary("Colors");
    for (int32_t c = 0; c < 4; c++) colors->SetLong(kColorKeys[c], hero.*kColors[c]);
    prefs->SetBoolean("Show Exit Marker", hero.showExitMarker);
    prefs->SetBoolean("Show Clock", hero.showClock);
    prefs->SetShort("Video Mode", hero.videoMode);
    prefs->SetBoolean("Video FlipH", hero.videoFlipH);
    PlistTag* custom = prefs->NewDictionary("Custom Levels");
    for (int32_t slot = 0; slot < 4; slot++) {
        Str255 name;
        hero.CustomLevelsName(int8_t(slot), name);
        if (name[0] <= 31) custom->SetString(Numbered("Custom Levels ", slot).c_str(), Text(name).c_str());
        for (int32_t k = 0; k < 4; k++)
            custom->SetBoolean(Numbered((std::string(kSkillNames[k]) + " Trophy ").c_str(), slot).c_str(),
                               hero.trophy[k][slot]);
    }
    GetAllJoystickActions(prefs);
    GetAllJoystickCalibrations(prefs);
    prefs->Cleanup();
}

void HeroFileFormat::ApplyPrefs(HeroFile& hero, PlistTag* prefs, Layout layout) {
    hero.NewPrefs();
    if (PlistTag* keys = prefs->FindDictionary("Custom Keys", 0)) {
        for (int32_t n = 0; n < 9; n++) {
            keys->GetChar(Numbered("KeyChar ", n).c_str(), &hero.keyChar[n], 0);
            int8_t key = int8_t(hero.keyNum[n]);
            keys->GetChar(Numbered("KeyNum ", n).c_str(), &key, 0);
            hero.keyNum[n] = uint8_t(key);
            // The old layout kept the keys' bits in the keyboard map, the
            // defaults of missing keys included.
            if (layout == Layout::old) hero.keyNum[n] = codeToKey[hero.keyNum[n]];
        }
    }
    if (PlistTag* colors = prefs->FindDictionary("Colors", 0)) {
        for (int32_t c = 0; c < 4; c++) {
            int32_t colour = hero.*kColors[c];
            colors->GetLong(kColorKeys[c], &colour, 0);
            hero.*kColors[c] = uint16_t(std::clamp(colour, 0, 0x7FFF));
        }
        hero.CalculateColors();
    }
    prefs->GetBoolean("Show Exit Marker", &hero.showExitMarker, 0);
    prefs->GetBoolean("Show Clock", &hero.showClock, 0);
    int32_t mode = 0;
    prefs->GetLong("Video Mode", &mode, 0);
    hero.videoMode = int8_t(mode >= 0 && mode <= 3 ? mode : 0);
    prefs->GetBoolean("Video FlipH", &hero.videoFlipH, 0);
    if (PlistTag* custom = prefs->FindDictionary("Custom Levels", 0)) {
        for (int32_t slot = 0; slot < 4; slot++) {
            Str255 name{};
            custom->GetString(Numbered("Custom Levels ", slot).c_str(), name, 0);
            hero.SetCustomLevelsName(int8_t(slot), name);
            for (int32_t k = 0; k < 4; k++)
                custom->GetBoolean(Numbered((std::string(kSkillNames[k]) + " Trophy ").c_str(), slot).c_str(),
                                   &hero.trophy[k][slot], 0);
        }
    }
    // A replay shows the video effects it was recorded with; the hero's
    // own settings only those the player has unlocked.
    if (!hero.replayActive) {
        const uint8_t unlocked[4] = {1, PREFS.grayscaleUnlock, PREFS.sepiaUnlock, PREFS.blackWhiteUnlock};
        if (!unlocked[hero.videoMode]) hero.videoMode = 0;
        if (!PREFS.mirrorUnlock) hero.videoFlipH = 0;
    }
    // The old layout has no joystick settings: the bindings stay. Nor does
    // a replay's game take the ones it carries: the sticks are the hands at
    // the machine, which steer no replayed game but pause or end it, and
    // they stay the viewer's, for after the playback and his hero's saves.
    if (layout == Layout::old || hero.replayActive) return;
    SetAllJoystickActions(prefs, kJoystickActions, kJoystickAnalog);
    SetAllJoystickCalibrations(prefs, nullptr, nullptr);
}

void HeroFileFormat::BuildData(HeroFile& hero) {
    PlistTag& data = hero.heroData;
    data.SetLong("Version", hero.version);
    data.SetShort("Skill", hero.skill);
    PlistTag* skill = hero.GetSkillDict(-1);
    skill->SetShort("Lives", hero.fullLives);
    for (const Count& stock : kStockCounts) skill->SetShort(stock.key, hero.heroInfo.*stock.count);
    if (gamePLAY) ShowFirstTimeNotes(hero, skill);
    for (int32_t n = 0; n < 4; n++) {
        skill->SetBoolean(Numbered("Power ", n).c_str(), hero.powers[n] ? 1 : 0);
        skill->SetBoolean(Numbered("Armor ", n).c_str(), hero.armor[n] ? 1 : 0);
    }
    const char* weapon = "none";
    for (const WeaponName& w : kWeapons)
        if (w.action == hero.weapon) weapon = w.name;
    skill->SetString("Weapon", weapon);
    if (PlistTag* locations = skill->FindDictionary("Orb Locations", 1)) CopyOrbsInto(hero.orbs, locations);
    hero.time = gameTIME;
    PlistTag* clock = data.FindDictionary("Time", 1);
    clock->SetShort("hour", hero.time.hour);
    clock->SetShort("minute", hero.time.minute);
    clock->SetShort("second", hero.time.second);
    clock->SetLong("day", hero.day);
    PlistTag* special = skill->FindDictionary("Special", 1);
    for (const Flag& flag : kSpecials) special->SetBoolean(flag.key, hero.*flag.flag);
    data.Cleanup();
}

void HeroFileFormat::ApplyData(HeroFile& hero, int8_t newSkill) {
    PlistTag& data = hero.heroData;
    int32_t number = hero.version;
    data.GetLong("Version", &number, 0);
    hero.version = int8_t(std::clamp(number, -128, 127));
    if (newSkill == -1) {
        number = 1;
        data.GetLong("Skill", &number, 0);
        hero.skill = int8_t(number >= 0 && number <= 3 ? number : 1);  // the skill tables index by it
    }
    PlistTag* skill = hero.GetSkillDict(-1);
    int32_t lives = hero.fullLives;
    skill->GetLong("Lives", &lives, 0);  // replaced by the lives the progress gives, below
    for (const Count& stock : kStockCounts)
        hero.heroInfo.*stock.count = ReadCount(skill, stock.key, hero.heroInfo.*stock.count);
    for (int32_t n = 0; n < 4; n++) {
        skill->GetBoolean(Numbered("Power ", n).c_str(), &hero.powers[n], 0);
        skill->GetBoolean(Numbered("Armor ", n).c_str(), &hero.armor[n], 0);
    }
    Str255 weapon{};
    skill->GetString("Weapon", weapon, 0);
    hero.weapon = 0;
    for (const WeaponName& w : kWeapons)
        if (Text(weapon) == w.name) hero.weapon = w.action;
    CopyOrbsFrom(skill->FindDictionary("Orb Locations", 0), hero.orbs);
    if (PlistTag* clock = data.FindDictionary("Time", 0)) {
        hero.time.hour = ClampedChar(clock, "hour", hero.time.hour, 0, 23);
        hero.time.minute = ClampedChar(clock, "minute", hero.time.minute, 0, 59);
        hero.time.second = ClampedChar(clock, "second", hero.time.second, 0, 59);
        clock->GetLong("day", &hero.day, 0);
        hero.day = std::max<int32_t>(hero.day, 1);
    }
    if (PlistTag* special = skill->FindDictionary("Special", 0))
        for (const Flag& flag : kSpecials) special->GetBoolean(flag.key, &(hero.*flag.flag), 0);
    hero.CalculateLives();
    hero.CalculateScore();
}

void HeroFileFormat::TakeClockAndName(HeroFile& hero) {
    gameTIME = hero.time;
    CalcSkyColors();
    UpdateSkyColors(1);
    Str255 name;
    hero.GetName(name);
    CopyString255(name, hero.heroName);
}

OSErr HeroFileFormat::WriteToFile(HeroFile& hero, const PlistTag* prefs, const PlistTag* data) {
    PlistRoot outer;
    OSErr result = ReadHeroFileTree(hero.file.ref.path, &outer);
    if (result == fnfErr) result = noErr;  // a hero's first save
    if (result == noErr) {
        if (prefs) result = SetHeroItem(&outer, "Hero Prefs", *prefs);
        if (result == noErr && data) result = SetHeroItem(&outer, "Hero Data", *data);
    }
    if (result == noErr) {
        TextBuffer text;
        outer.SaveBuffer(&text);
        result = PlatformReplaceFileContents(hero.file.ref.path, text.Start(), size_t(text.DataSize()));
    }
    if (result != noErr) {
        Str255 name;
        hero.GetName(name);
        std::string message = "The hero file \"^0\" could not be saved.";
        ParamText_Str(&message, Text(name).c_str(), nullptr, nullptr, nullptr);
        AlertDialog(message.c_str(), FailureDetail(hero.file.ref.path, result).c_str(), "OK");
    }
    return result;
}

int16_t HeroFileFormat::Refuse(HeroFile& hero) {
    Str255 fileName{};
    if (FSRefIsValid(hero.file.ref)) hero.file.GetName(fileName);
    std::string message = "The hero file \"^0\" could not be read.";
    ParamText_Str(&message, Text(fileName).c_str(), nullptr, nullptr, nullptr);
    AlertDialog(message.c_str(), "HeroFile::Load()", "OK");
    hero.New(1, 1);
    return -1;
}

// ---- the record's operations ----------------------------------------------

OSErr HeroFile::SavePrefs(uint8_t toReplay) {
    if (toReplay == 0 && replayActive) return noErr;
    PlistRoot prefs;
    HeroFileFormat::BuildPrefs(*this, &prefs);
    if (toReplay) {
        std::fputc(kPrefsMarker, mainREPLAY.file);
        WriteReplayBlock(mainREPLAY.file, prefs);
        return noErr;
    }
    return HeroFileFormat::WriteToFile(*this, &prefs, nullptr);
}

OSErr HeroFile::Save(uint8_t toReplay) {
    if (skill < 0 || skill > 3) GetSkillDict(skill);  // reports the invalid skill
    // Progress made in a custom level set is never saved.
    if (gamePLAY && !mainLEVEL.builtIn) return SavePrefs(toReplay);
    PlistRoot prefs;
    HeroFileFormat::BuildPrefs(*this, &prefs);
    if (toReplay) {
        // Only the current skill travels in a replay.
        for (int8_t k = 0; k < 4; k++)
            if (k != skill) heroData.DeleteTag(kSkillNames[k]);
    }
    HeroFileFormat::BuildData(*this);
    if (toReplay) {
        std::fputc(kPrefsMarker, mainREPLAY.file);
        WriteReplayBlock(mainREPLAY.file, prefs);
        WriteReplayBlock(mainREPLAY.file, heroData);
        KeepReplayBlocks(prefs, heroData);
        return noErr;
    }
    if (replayActive) return noErr;
    return HeroFileFormat::WriteToFile(*this, &prefs, &heroData);
}

int16_t HeroFile::LoadPrefs(FileClass*) {
    PlistRoot outer, prefs;
    if (ReadHeroFileTree(file.ref.path, &outer) != noErr || !GetHeroItem(&outer, "Hero Prefs", &prefs))
        return HeroFileFormat::Refuse(*this);
    HeroFileFormat::ApplyPrefs(*this, &prefs, HeroFileFormat::Layout::current);
    return 0;
}

int16_t HeroFile::Load(FileClass*, int8_t newSkill, uint8_t fromReplay) {
    New(1, 1);
    if (newSkill != -1) skill = newSkill;
    replayActive = fromReplay;
    PlistRoot prefs;
    if (fromReplay) {
        if (std::fgetc(mainREPLAY.file) == EOF) {
            RefuseDamagedReplay("hero prefs", "is missing: the file ends before it.");
            return -1;
        }
        if (!ReadReplayBlock(mainREPLAY.file, &prefs, "hero prefs")) return -1;
        if (!ReadReplayBlock(mainREPLAY.file, &heroData, "hero data")) return -1;
        KeepReplayBlocks(prefs, heroData);
    } else {
        PlistRoot outer;
        if (ReadHeroFileTree(file.ref.path, &outer) != noErr || !GetHeroItem(&outer, "Hero Prefs", &prefs) ||
            !GetHeroItem(&outer, "Hero Data", &heroData))
            return HeroFileFormat::Refuse(*this);
    }
    HeroFileFormat::ApplyPrefs(*this, &prefs, HeroFileFormat::Layout::current);
    HeroFileFormat::ApplyData(*this, newSkill);
    HeroFileFormat::TakeClockAndName(*this);
    return 0;
}

void HeroFile::KeepReplayBlocks(const PlistTag& prefs, const PlistTag& data) {
    prefs.CopyTo(&replayPrefs);
    data.CopyTo(&replayData);
    replayBlocksKept = 1;
}

void HeroFile::TakeLists(const PlistTag& prefs, const PlistTag& data, int8_t newSkill) {
    // Copied first: either may be this record's own, which New empties.
    PlistRoot settings, progress;
    prefs.CopyTo(&settings);
    data.CopyTo(&progress);
    const uint8_t replay = replayActive, kept = replayBlocksKept;
    New(1, 1);
    if (newSkill != -1) skill = newSkill;
    replayActive = replay;
    replayBlocksKept = kept;
    progress.CopyTo(&heroData);
    HeroFileFormat::ApplyPrefs(*this, &settings, HeroFileFormat::Layout::current);
    HeroFileFormat::ApplyData(*this, newSkill);
    HeroFileFormat::TakeClockAndName(*this);
}

void HeroFile::MoveOnToSkill(int8_t next) {
    if (!replayActive) {
        Load(nullptr, next, 0);
        Save(0);
        return;
    }
    // A replay's game has only the replay to go on. His settings as they
    // stand and his progress as the game's saves last built it stand for
    // his file; like the replay, they hold nothing of the next skill, which
    // he starts afresh.
    PlistRoot prefs;
    HeroFileFormat::BuildPrefs(*this, &prefs);
    TakeLists(prefs, heroData, next);
    Save(0);  // builds the progress at the new skill; nothing reaches the disk
    KeepReplayBlocks(prefs, heroData);
}

void HeroFile::Restore() {
    const Time clock = gameTIME;
    const uint8_t replay = replayActive;
    if (replay && replayBlocksKept) {
        // The replay's blocks are what the recording saw of the file.
        TakeLists(replayPrefs, replayData, -1);
    } else if (!replay && FSRefIsValid(file.ref)) {
        Load(nullptr, -1, 0);
    } else {
        return;  // a hero never saved has nothing to go back to
    }
    gameTIME = clock;
    replayActive = replay;
    HERO.lookup = colorTable;
}

namespace {
// The keys of an orb slot: prefix + "File" + number and prefix + "Room" +
// number ("Pedestal Orb File 3", "Inventory Orb Room").
std::string OrbKey(int32_t slot, const char* what) {
    if (slot < HeroFile::kCarriedOrbSlot) return "Pedestal Orb " + std::string(what) + " " + std::to_string(slot);
    if (slot == HeroFile::kCarriedOrbSlot) return "Inventory Orb " + std::string(what);
    return "Library Orb " + std::string(what) + " " + std::to_string(slot - HeroFile::kFirstExtraOrbSlot);
}

void CopyOrbsFrom(PlistTag* locations, HeroFile::OrbLocation* orbs) {
    if (!locations) return;
    for (int32_t slot = 0; slot < HeroFile::kOrbSlots; slot++) {
        Str255 file{}, room{};
        locations->GetString255(OrbKey(slot, "File").c_str(), file, 0);
        locations->GetString(OrbKey(slot, "Room").c_str(), room, 0);
        if (file[0] > 63) file[0] = 0;
        std::copy(file, file + 1 + file[0], orbs[slot].file);
        CopyString(room, orbs[slot].room);
    }
}

// Only the orbs that lie somewhere are written; an orb moved away (the
// carried one placed) loses its keys.
void CopyOrbsInto(const HeroFile::OrbLocation* orbs, PlistTag* locations) {
    for (int32_t slot = 0; slot < HeroFile::kOrbSlots; slot++) {
        const std::string file = OrbKey(slot, "File"), room = OrbKey(slot, "Room");
        if (!orbs[slot].file[0] && !orbs[slot].room[0]) {
            locations->DeleteTag(file.c_str());
            locations->DeleteTag(room.c_str());
            continue;
        }
        locations->SetString255(file.c_str(), Text(orbs[slot].file).c_str());
        locations->SetString(room.c_str(), Text(orbs[slot].room).c_str());
    }
}
}  // namespace
