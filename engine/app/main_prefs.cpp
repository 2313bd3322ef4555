#include "engine/app/main_prefs.h"

#include <cstdio>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/files/paths.h"
#include "engine/app/audio_prefs.h"
#include "platform/file_forks.h"
#include "platform/files.h"
#include "platform/result_codes.h"

MainPrefs mainPREFS;
uint8_t urlDialogHIT = 0;
uint8_t prefsNEW = 0;

namespace {
// The checks Load and Save share: 0, or the failure's result after its
// fatal error.
int16_t CheckArguments(const MainPrefs& prefs, const PlistTag* tree) {
    if (prefs.fileName.empty()) {
        ErrorDialog("Must call MainPrefs::SetFileName() before MainPrefs:Load()", "", 0, 1);
        return -1;
    }
    if (!tree) {
        ErrorDialog("MainPrefs:Load() requires a valid PLIST dictionary to return custom prefs.", "", 0, 1);
        return -2;
    }
    return 0;
}
}  // namespace

void MainPrefs::SetFileName(const char* name) { fileName = name ? name : ""; }

std::string MainPrefs::FilePath() const { return GetPreferencesPath() + PathStr() + fileName + ".plist"; }

int16_t MainPrefs::Load(PlistTag* tree) {
    if (const int16_t failure = CheckArguments(*this, tree)) return failure;
    OSErr opened = noErr;
    FILE* stream = PlatformOpenRegularStream(FilePath(), &opened);  // never waits on a FIFO
    const bool readable = stream && tree->LoadFile(stream) == 0;
    if (stream) std::fclose(stream);
    if (!readable) {
        Defaults(1);
        // Missing: no file, or a folder on the path that is none (its
        // finder reports it). Nothing to keep.
        if (opened == fnfErr || opened == dirNFErr) return -3;
        // Damaged (cut short, not a property list): the next save would
        // overwrite the player's settings for good. An item the opener
        // refused and reported (a FIFO, a folder, a link loop, a file it may
        // not read) is kept aside the same way: the next save would fail on
        // it, or replace a file whose settings were only out of reach.
        damagedCopy = KeepDamagedCopy();
        return !stream && PlatformRefusalReported(FilePath()) ? kUnusableItem : kDamagedFile;
    }
    tree->GetChar("Monitor Mode", &monitorMode, 0);
    tree->GetBoolean("Full Screen", &fullScreen, 0);
    tree->GetPoint("Window Size", &windowSIZE);
    tree->GetChar("Graphics 2D Mode", &graphics2DMode, 0);
    if (APPL.onlinePrefs) LoadOnlinePrefs(tree);
    LoadAudioPrefs(tree);
    return 0;
}

std::string MainPrefs::KeepDamagedCopy() const {
    const std::string base = GetPreferencesPath() + PathStr() + fileName + " (damaged";
    for (int n = 1; n < 100; n++) {
        const std::string copy = base + (n == 1 ? std::string() : ' ' + std::to_string(n)) + ").plist";
        const OSErr moved = PlatformRenameItem(FilePath(), copy);
        if (moved == noErr) return copy;
        if (moved != dupFNErr) break;
    }
    return std::string();
}

int16_t MainPrefs::Save(PlistTag* tree) {
    if (const int16_t failure = CheckArguments(*this, tree)) return failure;
    tree->SetChar("Monitor Mode", monitorMode);
    tree->SetBoolean("Full Screen", fullScreen);
    tree->SetPoint("Window Size", windowSIZE);
    tree->SetChar("Graphics 2D Mode", graphics2DMode);
    if (APPL.onlinePrefs) SaveOnlinePrefs(tree);
    SaveAudioPrefs(tree);
    TextBuffer text;
    tree->SaveBuffer(&text);
    if (PlatformReplaceFileContents(FilePath(), text.Start(), size_t(text.DataSize())) != noErr) return -3;
    return 0;
}

MainPrefs& MainPrefs::Defaults(uint8_t fullScreenToo) {
    monitorMode = 1;
    graphics2DMode = 1;
    if (fullScreenToo) fullScreen = 1;
    return *this;
}

void DefaultPrefs(uint8_t fullScreenToo) { mainPREFS.Defaults(fullScreenToo); }

PlistTag* LoadOnlinePrefs(PlistTag* tree) { return tree ? tree->FindDictionary("Online Prefs", 1) : nullptr; }

PlistTag* SaveOnlinePrefs(PlistTag* tree) { return tree ? tree->FindDictionary("Online Prefs", 1) : nullptr; }

void NewOnlinePrefs() {}

void CheckPrefsLockedVolume() {}
