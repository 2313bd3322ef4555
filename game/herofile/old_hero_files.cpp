// Heroes of the earlier file layout: a file of type 'HERO' in the heroes
// folder whose resource fork (its companion "._Name" or "Name.rsrc") holds
// the settings and the progress as two 'data' resources, "Hero Prefs" and
// "Hero Data", each a property list's text enciphered with the options key.
//
// Once at start-up each such hero gets a current file of his name and the
// old file, with its companion, moves to "Old Hero Files". A file that
// cannot be read or moved is reported by name and left where it is, whole;
// the other heroes are converted all the same. Locked files stay untouched.
#include "game/herofile/old_hero_files.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/data/cipher.h"
#include "engine/files/file_finding.h"
#include "engine/text/strings.h"
#include "game/core/data_files.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file_format.h"
#include "game/herofile/hero_file_items.h"
#include "game/herofile/heroes_folder.h"
#include "platform/files.h"
#include "platform/result_codes.h"
#include "platform/toolkit/resource_map.h"

namespace {
constexpr OSType kOldHeroType = FourCC("HERO");
constexpr OSType kDataResource = FourCC("data");
constexpr uint8_t kMaxHeroName = 23;

std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// The named 'data' resource of the fork, deciphered and parsed into `tree`:
// false when it is missing or is not an enciphered property list.
bool ReadOldList(const ResourceFork& fork, const char* name, PlistTag* tree) {
    tree->DeleteChildren();
    for (const ResourceMapEntry& entry : fork.entries) {
        if (entry.type != kDataResource || !entry.hasName || entry.name != name) continue;
        // The cipher needs a minimum length: anything shorter is no list.
        if (entry.dataSize < uint32_t(kCryptMinimumLength)) return false;
        std::vector<uint8_t> text(fork.DataOf(entry), fork.DataOf(entry) + entry.dataSize);
        CryptData(text.data(), int32_t(text.size()), optionsCryptKEY);
        return ParseHeroText(text.data(), int32_t(text.size()), tree);
    }
    return false;
}

// The companions that carry an item's fork and Finder info.
std::vector<std::string> CompanionPaths(const std::string& path) {
    const std::string folder = PlatformParentPath(path), name = PlatformLastName(path);
    return {PlatformJoinPath(folder, "._" + name), PlatformJoinPath(folder, name + ".rsrc")};
}

// Moves the file and whichever companions it has; when one cannot move,
// what moved goes back, so the file never parts from its type or its data.
OSErr MoveWithCompanions(const std::string& from, const std::string& to) {
    std::vector<std::pair<std::string, std::string>> moves{{from, to}};
    const std::vector<std::string> fromCompanions = CompanionPaths(from), toCompanions = CompanionPaths(to);
    PlatformItemInfo info{};
    for (size_t i = 0; i < fromCompanions.size(); i++)
        if (PlatformGetItemInfo(fromCompanions[i], &info) == noErr) moves.emplace_back(fromCompanions[i], toCompanions[i]);
    for (size_t done = 0; done < moves.size(); done++) {
        const OSErr result = PlatformRenameItem(moves[done].first, moves[done].second);
        if (result == noErr) continue;
        while (done-- > 0) PlatformRenameItem(moves[done].second, moves[done].first);
        return result;
    }
    return noErr;
}

void ReportOldHero(const char* message, const std::string& name) { AlertDialog(message, name.c_str(), "OK"); }
}  // namespace

int16_t LoadPrefs_Resource(HeroFile* hero) {
    hero->NewPrefs();
    ResourceFork fork;
    PlistRoot prefs;
    OSErr result = PlatformReadResourceFork(hero->file.ref.path, &fork);
    if (result != noErr) return result;
    // Without its settings the hero keeps the defaults: the progress list
    // then stands in, and its keys mostly miss.
    if (!ReadOldList(fork, "Hero Prefs", &prefs) && !ReadOldList(fork, "Hero Data", &prefs)) return resNotFound;
    HeroFileFormat::ApplyPrefs(*hero, &prefs, HeroFileFormat::Layout::old);
    return 0;
}

int16_t Load_Resource(HeroFile* hero, int8_t skill) {
    hero->New(1, 1);
    if (skill != -1) hero->skill = skill;
    ResourceFork fork;
    if (LoadPrefs_Resource(hero) != 0 || PlatformReadResourceFork(hero->file.ref.path, &fork) != noErr ||
        !ReadOldList(fork, "Hero Data", &hero->heroData))
        return HeroFileFormat::Refuse(*hero);
    HeroFileFormat::ApplyData(*hero, skill);
    return 0;
}

OSErr ConvertOldHeroFile(HeroFile* hero, FSRef* old) {
    *old = hero->file.ref;
    Str255 oldName{};
    hero->file.GetName(oldName);
    if (Load_Resource(hero, -1) != 0) return paramErr;  // reported by name
    // The hero keeps his name, within the length of a hero's name.
    std::string name = Text(oldName).substr(0, kMaxHeroName);
    Str255 newName;
    CToPStr((name + ".ru3hero").c_str(), newName);
    UniqueFileName(newName, &heroFOLD, 1);
    OSErr result = CreateFile(&hero->file, newName, &heroFOLD);
    if (result != noErr) {
        ReportOldHero("An error occured while trying to create the new hero file.", Text(oldName));
        return result;
    }
    // The converted hero keeps the clock his old file had.
    const Time running = gameTIME;
    gameTIME = hero->time;
    result = hero->Save(0);  // a failure is reported by name
    gameTIME = running;
    if (result != noErr) DeleteFile(&hero->file);
    return result;
}

OSErr MoveOldHeroFile(FSRef* old) {
    FileClass oldFolder;
    OSErr result = FindNewFolder(&oldFolder, "Old Hero Files", &heroFOLD);
    if (result != noErr) return result;
    Str255 name{};
    FSRefGetName(old, name);
    UniqueFileName(name, &oldFolder, 1);
    const std::string to = PlatformJoinPath(oldFolder.ref.path, Text(name));
    result = MoveWithCompanions(old->path, to);
    if (result == noErr) old->path = to;
    return result;
}

void ConvertOldHeroFiles() {
    if (FindHeroesFolder() != noErr) return;  // said by the search
    // Files reported in this walk: passed over when the walk starts again.
    std::set<std::string> refused;
    HeroFile hero;
    for (bool again = true; again;) {
        again = false;
        FolderIterator items(&heroFOLD);
        FSRef ref;
        while (!again && items.Next(&ref) == noErr) {
            if (refused.count(ref.path)) continue;
            FileClass item;
            item.ref = ref;
            Str255 itemName{};
            item.GetName(itemName);
            if (item.GetInfo() != noErr) {
                ReportOldHero("Couldn't read file info.", Text(itemName));
                refused.insert(ref.path);
                continue;
            }
            if (item.fileInfo.fileType != kOldHeroType || IsFileLocked(&item)) continue;
            hero.file.ref = ref;
            FSRef old;
            if (ConvertOldHeroFile(&hero, &old) != noErr) {
                refused.insert(ref.path);
                continue;
            }
            if (MoveOldHeroFile(&old) != noErr) {
                // Converted again at the next start: the new file goes, so
                // the hero is not listed twice.
                DeleteFile(&hero.file);
                ReportOldHero("Coudn't move old hero file: ", Text(itemName));
                refused.insert(ref.path);
                continue;
            }
            again = true;  // the folder has changed: its walk starts over
        }
    }
}
