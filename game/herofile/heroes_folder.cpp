/*
 * Keeps the roster heroLIST in step with the hero files found in heroFOLD. Creating or deleting a
 * hero changes the folder first and then calls BuildHeroList, which finds the folder, scans it and
 * sorts the rows, so rows are not patched one by one. A hero's name is his file's name without the
 * extension, and the roster, the search and the deletion all rely on that. The folder must have
 * been found before heroFOLD is scanned or written to.
 */
#include "game/herofile/heroes_folder.h"

#include <set>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/system_utils.h"
#include "engine/dialogs/confirm_dialogs.h"
#include "engine/dialogs/dialog_params.h"
#include "engine/files/failure_words.h"
#include "engine/files/file_finding.h"
#include "engine/text/c_strings.h"
#include "engine/text/strings.h"
#include "engine/pixels/main_window.h"
#include "game/core/data_files.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_controls.h"
#include "game/screens/preferences.h"
#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
constexpr const char* kHeroExtension = "ru3hero";
constexpr uint8_t kMaxHeroName = 23;
constexpr const char* kCreateFailed = "An error occured while trying to create the new hero file.";

// Files already reported as unreadable in this run: listed no more, and
// not reported again.
std::set<std::string> refusedHEROES;

// A Pascal string holds its length in byte 0 and its characters from byte 1, with no closing zero
// to rely on.
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// The hero's name when the item is a hero file ("Name.ru3hero", the
// extension in exactly these letters); empty otherwise.
std::string HeroNameOfItem(const FSRef& ref) {
    Str255 itemName;
    // 31 is the longest name plus the extension: 23 + 8 for ".ru3hero".
    if (FSRefGetName(&ref, itemName) != noErr || itemName[0] > 31) return "";
    const std::string name = Text(itemName);
    // The last dot counts, so "A.B.ru3hero" gives "A.B"; a bare ".ru3hero" gives an empty name,
    // which the scan skips.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.compare(dot + 1, std::string::npos, kHeroExtension) != 0) return "";
    return name.substr(0, dot);
}
}  // namespace

bool LoadHeroFile(HeroFile* hero) {
    const std::string& path = hero->file.ref.path;
    // The refusal goes by path, so another file put at the same path is refused too until the
    // program ends.
    if (refusedHEROES.count(path)) return false;
    if (hero->Load(nullptr, -1, 0) == 0) return true;
    refusedHEROES.insert(path);  // reported by Load; the file stays as it is
    return false;
}

bool FindHeroFile(const std::string& name, FileClass* file) {
    FolderIterator items(&heroFOLD);
    FSRef ref;
    while (items.Next(&ref) == noErr) {
        if (HeroNameOfItem(ref) != name) continue;
        *file = FileClass();
        file->ref = ref;
        return true;
    }
    return false;
}

OSErr FindHeroesFolder(std::string* failure) {
    return FindGameFolder(&heroFOLD, "RU3 Heroes", "no hero can be listed or saved.", failure);
}

void ScanHeroFiles() {
    heroLIST.Init(0);
    heroLIST.SetTitle("Heroes of Merit");
    heroLIST.enabled = 1;
    FolderIterator items(&heroFOLD);
    FSRef ref;
    HeroFile hero;
    while (items.Next(&ref) == noErr) {
        const std::string name = HeroNameOfItem(ref);
        if (name.empty()) continue;
        hero.file.ref = ref;
        // Loading comes before the list grows, so a refused file leaves no blank row behind.
        if (!LoadHeroFile(&hero)) continue;
        const int16_t row = heroLIST.NumEntries();
        heroLIST.Resize(uint16_t(row + 1));
        heroLIST.UpdateEntry(row, &hero);
        // Unlocks are only ever turned on here, never off.
        uint8_t* const unlocks[4] = {&PREFS.sepiaUnlock, &PREFS.grayscaleUnlock, &PREFS.mirrorUnlock,
                                     &PREFS.blackWhiteUnlock};
        // k is both the skill number and the index into unlocks, so the order of that array must
        // match the skills.
        for (int8_t k = 0; k < 4; k++) {
            uint8_t complete = 0;
            hero.GetSkillDict(k)->GetBoolean("100%", &complete, 0);
            if (complete) *unlocks[k] = 1;
        }
        heroLIST.heroEntries[size_t(row)]->colorTable = hero.colorTable;
        heroLIST.SetEntryText(row, name.c_str());
    }
}

void BuildHeroList(uint8_t render) {
    FindHeroesFolder();
    ScanHeroFiles();
    // The scan adds rows in folder order, and a selection made before the rebuild could now mean
    // another hero, so it is cleared.
    heroLIST.Sort(1);
    heroLIST.selected = -1;
    if (render) heroLIST.RenderEntries();
}

OSErr NewHeroFile(HeroFile* hero, const char* name, StringPtr fileName) {
    std::string folderFailure;
    if (const OSErr result = FindHeroesFolder(&folderFailure); result != noErr) {
        AlertDialog(kCreateFailed, folderFailure.c_str(), "OK");
        return result;
    }
    const std::string heroName = name;
    if (heroName.empty() || heroName.size() > kMaxHeroName) {
        Beep();
        AlertDialog("A hero's name has 1 to 23 characters.", heroName.c_str(), "OK");
        return paramErr;
    }
    Str255 unique;
    CToPStr((heroName + "." + kHeroExtension).c_str(), unique);
    // The name is made unique before the file is created, yet CreateFile can still answer
    // dupFNErr, which gets its own alert below.
    UniqueFileName(unique, &heroFOLD, 1);
    OSErr result = CreateFile(&hero->file, unique, &heroFOLD);
    if (result == dupFNErr) {
        std::string message = "A hero file named \"^0\" already exists.  Please use a different name.";
        ParamText_Str(&message, Text(unique).c_str(), nullptr, nullptr, nullptr);
        Beep();
        AlertDialog(message.c_str(), "", "OK");
        return result;
    }
    if (result != noErr) {
        AlertDialog(kCreateFailed, FailureDetail(PlatformJoinPath(heroFOLD.ref.path, FileSystemName(unique)), result).c_str(),
                    "OK");
        return result;
    }
    result = hero->Save(0);
    if (result != noErr) {
        DeleteFile(&hero->file);  // the empty file would be listed as a damaged hero
        return result;
    }
    BuildHeroList(1);
    // Written only on success: the name as it was finally used, with its extension and any change
    // made for uniqueness.
    if (fileName) CopyString255(unique, fileName);
    return noErr;
}

void DeleteHero() {
    const int16_t row = heroLIST.selected;
    if (row < 0 || row >= heroLIST.NumEntries()) return;
    // The selection is a position in the sorted roster; SortedEntry turns it into the entry's own
    // index. The entry's text lacks the extension, which is added again for the file search.
    const std::string name = heroLIST.GetEntryText(heroLIST.SortedEntry(row));
    std::string question = "Are you sure you want to delete the hero \"^0?\"";
    ParamText_Str(&question, name.c_str(), nullptr, nullptr, nullptr);
    dlogPARAMS.SetOKString("Delete");
    const uint32_t answer = ConfirmDialog(question.c_str(), 0);
    // The button text is shared state, so it is put back before the answer is tested, and a
    // cancelled deletion restores it too.
    dlogPARAMS.SetOKString("OK");
    if (answer != kOKCommand) return;
    if (FindFile(&heroFILE.file, (name + "." + kHeroExtension).c_str(), &heroFOLD) != noErr) {
        std::string message = "Unable to locate the file \"^0.\"";
        ParamText_Str(&message, name.c_str(), nullptr, nullptr, nullptr);
        Beep();
        AlertDialog(message.c_str(), "DeleteHero()", "OK");
        return;
    }
    MoveToTrash(&heroFILE.file);
    BuildHeroList(1);
    SelectHero(-1);
    PlayTrashSound();
}

void PlayTrashSound() {
    Rect corner{};
    // Right and bottom come first because left and top are derived from them. With mainRECT ending
    // at 640 by 480, the square runs from 592 to 624 across and from 432 to 464 down.
    corner.right = int16_t(mainRECT.right - 16);
    corner.bottom = int16_t(mainRECT.bottom - 16);
    corner.left = int16_t(corner.right - 32);
    corner.top = int16_t(corner.bottom - 32);
    PlaySound_RU3(&trashSND, NextChanRU3(), &corner, 255, 60, 0);
}
