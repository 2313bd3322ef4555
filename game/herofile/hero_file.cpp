/*
 * Fills a hero record with defaults and works out its orb counts, completion score and lives. New,
 * NewPrefs and DefaultKeys set the starting values that loading then overwrites with what the
 * hero's file holds. The counts draw on two stores: the array `orbs` for the current skill's orbs,
 * and the tree `heroData` for other skills and for treasures. Score and lives are built on those
 * counts and stored in the record, so they go stale until calculated again after progress changes.
 */
#include "game/herofile/hero_file.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/errors.h"
#include "engine/pixels/colour_tables.h"
#include "engine/text/string_classes.h"
#include "engine/text/string_names.h"
#include "engine/text/strings.h"
#include "platform/key_codes.h"
#include "platform/result_codes.h"

namespace {
constexpr uint8_t kStartingRocks = 60;
constexpr int32_t kQuestOrbs = 10, kExtraOrbs = 15;
}  // namespace

HeroFile::HeroFile() { DefaultKeys(); }

HeroColorTable& HeroColorTable::operator=(const HeroColorTable& other) {
    if (this == &other) return *this;
    if (!other.table) {
        DisposeLookupTable(&table);
        return *this;
    }
    // The copy constructor also comes through here, with the table still null, so it allocates.
    if (!table) NewLookupTable(&table);
    CopyLookupTable(other.table, table);
    return *this;
}

HeroColorTable::~HeroColorTable() { DisposeLookupTable(&table); }

void HeroFile::New(int8_t newSkill, uint8_t withPrefs) {
    if (withPrefs) NewPrefs();
    heroName[0] = 0;
    version = 1;
    skill = newSkill;
    fullLives = 2;
    heroInfo.rocks = kStartingRocks;
    heroInfo.elixirs = heroInfo.warps = heroInfo.keys = heroInfo.bombs = heroInfo.gas = 0;
    std::fill(std::begin(powers), std::end(powers), 0);
    std::fill(std::begin(armor), std::end(armor), 0);
    weapon = 0;
    time = Time{};
    day = 1;
    gotSword = gotCrossbow = witchCaveOpen = vtShieldOpen = graveyardOpen = bkDefeated = 0;
    std::fill(std::begin(orbs), std::end(orbs), OrbLocation{});
    // Only the four skill dictionaries go; other entries of the tree, such as "Time", stay.
    for (const char* name : kSkillNames) heroData.DeleteTag(name);
    replayActive = 0;
    // With this at 0 Restore ignores the replay's blocks, so TakeLists saves both replay flags
    // before calling New and puts them back.
    replayBlocksKept = 0;
}

// ApplyPrefs runs this first, so a setting missing from the file keeps its default.
void HeroFile::NewPrefs() {
    DefaultKeys();
    showExitMarker = 1;
    showClock = 0;
    videoMode = 0;
    videoFlipH = 0;
    for (Str255& name : customLevels) name[0] = 0;
    for (auto& row : trophy) std::fill(std::begin(row), std::end(row), 0);
    // The record keeps one table: a later call refills the one it has.
    if (!colorTable.table) NewLookupTable(&colorTable.table);
    DefaultColors();
}

void HeroFile::DefaultKeys() {
    const int8_t chars[9] = {'a', 'd', 'w', 's', 'q', 'e', '_', '_', '_'};
    const uint8_t keys[9] = {kKeyA, kKeyD, kKeyW, kKeyS, kKeyQ, kKeyE, kKeySpace, kKeyReturn, kKeyTab};
    std::copy(std::begin(chars), std::end(chars), keyChar);
    std::copy(std::begin(keys), std::end(keys), keyNum);
}

// Never returns null, so callers can chain a lookup on the result. Merely asking for a valid skill
// adds its dictionary to the tree if it had none.
PlistTag* HeroFile::GetSkillDict(int8_t which) {
    if (which == -1) which = skill;
    if (which < 0 || which > 3) {
        Str255 name;
        GetName(name);
        AlertDialog(PStr("Invalid skill level for hero file."), name, "OK");
        return &heroData;
    }
    PlistTag* dict = heroData.FindDictionary(kSkillNames[which], 1);
    return dict ? dict : &heroData;
}

namespace {
// The keys prefix + 0 .. prefix + (count - 1) of the dictionary whose
// string is present and not empty.
int8_t CountNamed(PlistTag* dict, const char* prefix, int32_t count) {
    if (!dict) return 0;
    int8_t found = 0;
    for (int32_t n = 0; n < count; n++) {
        Str255 room{};
        const std::string key = prefix + std::to_string(n);
        // The room is cleared on each pass, so an entry that cannot be read never counts by the
        // text of the one before.
        if (dict->FindString(key.c_str(), 0) && dict->GetString255(key.c_str(), room, 0) && room[0]) found++;
    }
    return found;
}
}  // namespace

// The current skill's orbs live in `orbs` until the next save; other skills'
// in their dictionaries.
int8_t HeroFile::QuestOrbCount(int8_t which) {
    if (which == -1 || which == skill) {
        int8_t count = 0;
        for (int32_t n = 0; n < kQuestOrbs; n++) count += orbs[n].room[0] ? 1 : 0;
        return count;
    }
    return CountNamed(GetSkillDict(which)->FindDictionary("Orb Locations", 0), "Pedestal Orb Room ", kQuestOrbs);
}

int8_t HeroFile::ExtraOrbCount(int8_t which) {
    if (which == -1 || which == skill) {
        int8_t count = 0;
        // n = 0 reads slot 11 and n = 14 slot 25, which passes over the carried orb in slot 10.
        for (int32_t n = 0; n < kExtraOrbs; n++) count += orbs[kFirstExtraOrbSlot + n].room[0] ? 1 : 0;
        return count;
    }
    return CountNamed(GetSkillDict(which)->FindDictionary("Orb Locations", 0), "Library Orb Room ", kExtraOrbs);
}

int8_t HeroFile::TreasureCount(int8_t which) {
    PlistTag* treasure = GetSkillDict(which)->FindDictionary("Treasure", 0);
    // Capped at 127 because a larger count would turn negative in 8 bits.
    return treasure ? int8_t(std::min<int32_t>(treasure->NumChildren(), 127)) : 0;
}

int8_t HeroFile::CalculateOrbs(uint8_t) {
    // An orb in the pocket counts here, towards lives, but adds nothing to the score until it has
    // a pedestal or library slot.
    return int8_t(QuestOrbCount(-1) + ExtraOrbCount(-1) + (orbs[kCarriedOrbSlot].room[0] ? 1 : 0));
}

int8_t HeroFile::CalculateScore(uint8_t) {
    // Counted wide: a hero with many treasures would pass 127 in 8 bits.
    int32_t percent = 3 * QuestOrbCount(-1) + 2 * ExtraOrbCount(-1) + TreasureCount(-1) + 10 * (bkDefeated ? 1 : 0);
    // Stops before power 3, the carried orb. With everything but treasures the sum is 30 + 30 + 10
    // + 9 + 8 = 87.
    for (int32_t p = 0; p < 3; p++) percent += powers[p] ? 3 : 0;
    for (uint8_t piece : armor) percent += piece ? 2 : 0;
    heroInfo.score = uint8_t(std::clamp(percent, 0, 127));
    return int8_t(heroInfo.score);
}

int8_t HeroFile::CalculateLives() {
    int32_t lives = 2, ceiling = 9;
    if (skill == 0) lives = 5, ceiling = 12;
    // Halves round down: 5 orbs add 2 lives, giving 4, or 7 on skill 0. All 26 would give 15 or
    // 18, cut to 9 or 12.
    lives += CalculateOrbs() / 2;
    fullLives = int8_t(std::min(lives, ceiling));
    return fullLives;
}

// New resets none of these fields. The stored `weapon` and `customSlot` are left as they are.
void HeroFile::ClearGameInProgress() {
    aimSteps = 0;
    throwing = weaponSwap = takeOut = aiming = aimBack = weaponInUse = shortJump = 0;
    exitStamp = 0;
    exitLevel[0] = 0;
    lastCheckpoint = 0;
    weaponStep = 0;
    lockedDoor = shieldLoop = weaponInHand = 0;
}

void HeroFile::CustomLevelsName(int8_t slot, StringPtr name) const {
    name[0] = 0;
    if (slot >= 0 && slot < 4) CopyString255(customLevels[slot], name);
}

void HeroFile::SetCustomLevelsName(int8_t slot, ConstStringPtr name) {
    // A name that is too long is dropped, not shortened, and the slot keeps its old one.
    if (slot < 0 || slot >= 4 || name[0] > 31) return;
    CopyString255(name, customLevels[slot]);
}

void HeroFile::GetName(StringPtr name) const {
    // Emptied first, so an early return leaves an empty name.
    name[0] = 0;
    Str255 fileName;
    // Callers keep the name in 31 characters; hero file names fit (23 and
    // the extension).
    if (!FSRefIsValid(file.ref) || file.GetName(fileName) != noErr || fileName[0] > 31) return;
    CopyString(fileName, name);
    StripStringExtension(name, '.');
}
