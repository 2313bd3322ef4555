// The hero's progress entries on the current skill: orb locations, broken
// walls, found secrets, read hints, taken treasures and visited levels.
// Readers never fail for a missing entry: it reads as empty or false.
#include <algorithm>
#include <string>

#include "engine/app/menus.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/herofile/hero_file.h"

namespace {
// Copies by the length byte, so the Pascal string needs no terminator.
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// A name into a field of `capacity` characters; a longer name is refused and
// leaves the field empty.
void StoreName(ConstStringPtr name, StringPtr field, uint8_t capacity) {
    // The capacity leaves out the length byte, so the field needs one byte more. With a capacity
    // of 31, a name of 31 characters is kept whole and one of 32 is stored as empty rather than
    // cut to a different name.
    const uint8_t length = name[0] <= capacity ? name[0] : 0;
    std::copy(name + 1, name + 1 + length, field + 1);
    field[0] = length;
}

// The caller's buffers must hold 64 bytes for the file and 32 for the room.
void GetOrb(const HeroFile::OrbLocation& orb, StringPtr file, StringPtr room) {
    StoreName(orb.file, file, 63);
    StoreName(orb.room, room, 31);
}

void SetOrb(HeroFile::OrbLocation& orb, ConstStringPtr file, ConstStringPtr room) {
    StoreName(file, orb.file, 63);
    StoreName(room, orb.room, 31);
}

// The level's entry n of a dictionary of levels ("Walls", "Secrets"), false
// when missing.
bool CheckNumbered(PlistTag* skillDict, const char* group, ConstStringPtr level, int32_t n) {
    PlistTag* levels = skillDict->FindDictionary(group, 0);
    // The savers refuse names above 31 characters as well, so a longer name has nothing stored to
    // find.
    if (!levels || level[0] > 31) return false;
    PlistTag* entries = levels->FindDictionary(Text(level).c_str(), 0);
    // Stays 0 when the level has no dictionary or the number has no entry.
    uint8_t on = 0;
    if (entries) entries->GetBoolean(std::to_string(n).c_str(), &on, 0);
    return on;
}

// Files the entry under group, level and number: wall 3 of a level "Cave" becomes "3" in "Cave" in
// "Walls". Passing 1 to FindDictionary creates the levels of the path that are missing, while the
// checks pass 0 and add nothing. Saving the same number again sets the same flag.
void SaveNumbered(PlistTag* skillDict, const char* group, ConstStringPtr level, int32_t n) {
    if (level[0] > 31) return;
    PlistTag* levels = skillDict->FindDictionary(group, 1);
    if (PlistTag* entries = levels ? levels->FindDictionary(Text(level).c_str(), 1) : nullptr)
        entries->SetBoolean(std::to_string(n).c_str(), 1);
}
}  // namespace

void HeroFile::GetInventoryOrbLocation(StringPtr file, StringPtr room) const {
    GetOrb(orbs[kCarriedOrbSlot], file, room);
}

void HeroFile::SetInventoryOrbLocation(ConstStringPtr file, ConstStringPtr room) {
    SetOrb(orbs[kCarriedOrbSlot], file, room);
}

void HeroFile::GetQuestOrbLocation(StringPtr file, StringPtr room, int8_t n) const {
    // Cleared before the range check, so a number out of range gives two empty names instead of
    // leaving the caller's old text. The quest orbs fill the slots below the carried one, whose
    // index therefore serves as their count.
    file[0] = room[0] = 0;
    if (n >= 0 && n < kCarriedOrbSlot) GetOrb(orbs[n], file, room);
}

void HeroFile::SetQuestOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n) {
    // A number out of range is ignored, which also keeps this call from overwriting the carried
    // orb.
    if (n >= 0 && n < kCarriedOrbSlot) SetOrb(orbs[n], file, room);
}

void HeroFile::GetExtraOrbLocation(StringPtr file, StringPtr room, int8_t n) const {
    file[0] = room[0] = 0;
    // Here n counts from 0 within the extra orbs, which run from kFirstExtraOrbSlot to the end of
    // the array.
    if (n >= 0 && n < kOrbSlots - kFirstExtraOrbSlot) GetOrb(orbs[kFirstExtraOrbSlot + n], file, room);
}

void HeroFile::SetExtraOrbLocation(ConstStringPtr file, ConstStringPtr room, int8_t n) {
    if (n >= 0 && n < kOrbSlots - kFirstExtraOrbSlot) SetOrb(orbs[kFirstExtraOrbSlot + n], file, room);
}

// Walls and secrets share the numbered helpers and differ only in the group name; -1 asks for the
// current skill's dictionary.
bool HeroFile::CheckWall(ConstStringPtr level, int32_t n) { return CheckNumbered(GetSkillDict(-1), "Walls", level, n); }
void HeroFile::SaveWall(ConstStringPtr level, int32_t n) { SaveNumbered(GetSkillDict(-1), "Walls", level, n); }
bool HeroFile::CheckSecret(ConstStringPtr level, int32_t n) {
    return CheckNumbered(GetSkillDict(-1), "Secrets", level, n);
}
void HeroFile::SaveSecret(ConstStringPtr level, int32_t n) { SaveNumbered(GetSkillDict(-1), "Secrets", level, n); }

// A hint counts as read when its text entry exists; no separate flag is kept, unlike walls and
// secrets.
bool HeroFile::CheckHint(ConstStringPtr level, int32_t n) {
    PlistTag* hints = GetSkillDict(-1)->FindDictionary("Hints", 0);
    PlistTag* entries = hints && level[0] <= 31 ? hints->FindDictionary(Text(level).c_str(), 0) : nullptr;
    return entries && entries->FindString(std::to_string(n).c_str(), 0);
}

void HeroFile::SaveHint(ConstStringPtr level, int32_t n, ConstStringPtr text) {
    if (level[0] > 31) return;
    PlistTag* hints = GetSkillDict(-1)->FindDictionary("Hints", 1);
    if (PlistTag* entries = hints ? hints->FindDictionary(Text(level).c_str(), 1) : nullptr)
        entries->SetString255(std::to_string(n).c_str(), Text(text).c_str());
}

// Adds up the entries of all levels in 32 bits and caps the sum at 32767, the most the return type
// can hold.
int16_t HeroFile::NumHints() {
    PlistTag* hints = GetSkillDict(-1)->FindDictionary("Hints", 0);
    int32_t count = 0;
    for (uint16_t i = 0; hints && i < hints->NumChildren(); i++) count += hints->GetChild(i)->NumChildren();
    return int16_t(std::min<int32_t>(count, 32767));
}

// The index runs through all levels as one list, in the same order NumHints counts them. With
// levels of 3 and 2 hints, i = 4 passes the first level, leaving count at 3, and fetches entry 1
// of the second. Past the last hint the result is false and both strings stay empty.
bool HeroFile::GetHintText(int16_t i, StringPtr text, StringPtr level) {
    text[0] = level[0] = 0;
    PlistTag* hints = GetSkillDict(-1)->FindDictionary("Hints", 0);
    // Counted in full width: every stored hint can be fetched.
    int32_t count = 0;
    for (uint16_t l = 0; hints && l < hints->NumChildren(); l++) {
        PlistTag* entries = hints->GetChild(l);
        if (i >= count + entries->NumChildren()) {
            count += entries->NumChildren();
            continue;
        }
        // Only a negative index gets here with i below count, since each level passed so far ended
        // at or before i.
        if (i < count) return false;
        entries->GetChild(uint16_t(i - count))->GetValue(text);
        entries->GetName(level);
        return true;
    }
    return false;
}

bool HeroFile::CheckTreasure(ConstStringPtr level) {
    PlistTag* treasure = GetSkillDict(-1)->FindDictionary("Treasure", 0);
    uint8_t taken = 0;
    if (treasure && level[0] <= 31) treasure->GetBoolean(Text(level).c_str(), &taken, 0);
    return taken;
}

void HeroFile::SaveTreasure(ConstStringPtr level) {
    if (level[0] > 31) return;
    if (PlistTag* treasure = GetSkillDict(-1)->FindDictionary("Treasure", 1))
        treasure->SetBoolean(Text(level).c_str(), 1);
}

// Counts entries without reading their values, which works because SaveTreasure only ever stores
// true.
int16_t HeroFile::NumTreasures() {
    PlistTag* treasure = GetSkillDict(-1)->FindDictionary("Treasure", 0);
    return treasure ? int16_t(treasure->NumChildren()) : 0;
}

bool HeroFile::GetTreasureInfo(int16_t i, StringPtr name) {
    name[0] = 0;
    PlistTag* treasure = GetSkillDict(-1)->FindDictionary("Treasure", 0);
    if (!treasure || i < 0 || i >= treasure->NumChildren()) return false;
    treasure->GetChild(uint16_t(i))->GetName(name);
    return true;
}

// Records nothing during a replay, for an empty or overlong name, or for the two ending levels, so
// these do not enter the visited list through here. Each level gets a dictionary of its own
// holding the "Visited" flag.
void HeroFile::SaveLevelName(ConstStringPtr level) {
    if (replayActive || !level[0] || level[0] > 31 || Text(level) == "The End" || Text(level) == "The End 2")
        return;
    PlistTag* levels = GetSkillDict(-1)->FindDictionary("Levels", 1);
    if (PlistTag* entry = levels ? levels->FindDictionary(Text(level).c_str(), 1) : nullptr)
        entry->SetBoolean("Visited", 1);
}

void HeroFile::GetLevelsList(MenuRef menu) {
    // Puts this level in the list even if the hero has not been recorded there. During a replay
    // the call does nothing, so the list can still be empty, and the menu is then left as it was.
    SaveLevelName(PStr("Ante Room ll"));
    PlistTag* levels = GetSkillDict(-1)->FindDictionary("Levels", 0);
    if (!levels || !levels->NumChildren()) return;
    // Sized to the number of levels, so every name has its place before the menu is built in
    // alphabetical order.
    Array<PStrClass> names(levels->NumChildren(), "visited levels");
    for (uint16_t i = 0; i < levels->NumChildren(); i++) levels->GetChild(i)->GetName(names[i].text);
    BuildMenuAlphabetic(menu, names);
}
