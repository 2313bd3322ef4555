/*
 * Opens and closes file records and tracks which one is current, both as curFile_OLD and as the
 * platform's current resource file. SetUpHomeFile_OLD has to run first, since CloseFile and
 * DefaultFile fall back to the resource file number it stores in homeFILE_OLD. The open calls turn
 * a record into a path, get a number from the platform, mark the record and enter it in
 * fileLIST_OLD; CloseFile clears the marks and takes it off the list.
 */
#include "engine/files/old/open_files_old.h"

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/files/old/old_file_search.h"
#include "engine/files/old/old_file_texts.h"
#include "platform/file_forks.h"
#include "platform/files.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"
#include "platform/user_folders.h"

FileClass_OLD homeFILE_OLD, homeFOLD_OLD, supportFOLD_OLD;
FileClass_OLD* curFile_OLD = nullptr;
LinkedItemListTemplate<FileClass_OLD*> fileLIST_OLD;
Stack<FileStackInfo_OLD> fileSTACK_OLD(128);
uint8_t homeFileSetup_OLD = 0;

namespace {
// Keeps the result for ApplicationResourcesOpened, since the set-up returns nothing; it reads
// noErr until the set-up has run.
OSErr applicationResourcesOpened = noErr;

// The file system the item lies on is mounted read-only: the item's volume
// counts as locked.
bool ItemVolumeLocked(const FileClass_OLD* file, const std::string& path) {
    return IsVolumeLocked_OLD(file->spec.vRefNum) || PlatformCheckLock(path) == wPrErr;
}

// refNum is a fork number or a resource file number depending on usesDataFork, and CloseFile picks
// its platform call by that flag, so the two must be set together.
void MarkOpen(FileClass_OLD* file, int16_t refNum, bool dataFork) {
    file->refNum = refNum;
    file->usesDataFork = dataFork;
    file->isOpen = 1;
}
}  // namespace

std::string ApplicationResourcePath(const std::string& bundleFolder) {
    return PlatformJoinPath(PlatformJoinPath(bundleFolder, "Resources"), FileSystemName(APPL.name) + ".rsrc");
}

OSErr ApplicationResourcesOpened() { return applicationResourcesOpened; }

void SetUpHomeFile_OLD() {
    if (homeFileSetup_OLD) return;
    const std::string application = PlatformGetUserFolders().executableFolder;
    // The same parID later serves as the folder in which files are searched by name.
    homeFILE_OLD.spec = FSSpec{kSystemVolume, DirectoryIDOfPath(application), {0}};
    int16_t resources = 0;
    applicationResourcesOpened = PlatformOpenResourceFile(ApplicationResourcePath(application), &resources);
    // Taken from the platform and not from `resources`, so after a failed open the record holds
    // the number of whatever file is current.
    homeFILE_OLD.refNum = PlatformCurrentResourceFile();
    homeFILE_OLD.isOpen = 1;
    curFile_OLD = &homeFILE_OLD;
    homeFileSetup_OLD = 1;
    GetParentFolder(&homeFILE_OLD.spec, &homeFOLD_OLD);
    FileClass_OLD dataFolder;
    if (FindApplicationSupportFolder(&dataFolder, 0)) FindNewFolder(&supportFOLD_OLD, APPL.name, &dataFolder);
}

OSErr SwitchResourceFile(FileClass_OLD* file) {
    if (!file || !file->isOpen) return 1;
    if (file->usesDataFork) return resFNotFound;
    // curFile_OLD changes after the platform has accepted the switch, so a failure leaves the
    // previous record current.
    OSErr result = PlatformUseResourceFile(file->refNum);
    if (result != noErr) return result;
    curFile_OLD = file;
    return noErr;
}

FileClass_OLD* GetCurFile_OLD() { return curFile_OLD; }

void PushResourceFile() {
    // Both halves are saved because they can differ: LoadData, for one, changes the platform's
    // file without touching curFile_OLD.
    FileStackInfo_OLD pair{curFile_OLD, PlatformCurrentResourceFile()};
    if (!fileSTACK_OLD.Push(pair)) ErrorDialog("File class stack is full!", "PushResourceFile()", 0, 1);
}

void PopResourceFile() {
    FileStackInfo_OLD pair;
    if (!fileSTACK_OLD.Pop(&pair)) {
        ErrorDialog("File class stack is empty!", "PopResourceFile()", 0, 1);
        return;
    }
    // SwitchResourceFile would not do here: it refuses a nil record and takes the number from the
    // record, not the saved one.
    PlatformUseResourceFile(pair.resFile);
    curFile_OLD = pair.file;
}

int16_t FileStackSize_OLD() { return fileSTACK_OLD.Size(); }

void DefaultFile(FileClass_OLD* file) {
    // Must come before the copy, which overwrites the refNum and usesDataFork that closing needs.
    CloseFile(file);
    PlatformUseResourceFile(homeFILE_OLD.refNum);
    *file = homeFILE_OLD;
    curFile_OLD = &homeFILE_OLD;
}

OSErr OpenFile(FileClass_OLD* file, Boolean writable, Boolean) {
    if (!file) return 1;
    if (file->isOpen) return SwitchResourceFile(file);
    std::string path;
    OSErr result = PathOfRecord(file, &path);
    if (result != noErr) return result;
    int16_t fork = 0;
    // A locked volume turns a writable request into a read-only open with the same result, so 0
    // does not promise that the record can be written.
    result = PlatformOpenFork(path, writable && !ItemVolumeLocked(file, path), &fork);
    if (result != noErr) return result;
    MarkOpen(file, fork, true);
    file->found = 1;
    // For a data record this returns resFNotFound and changes nothing, so the current resource
    // file stays as it was.
    SwitchResourceFile(file);
    fileLIST_OLD.AddItem(file);
    return noErr;
}

// `file` is read at once, so unlike in OpenFile it must not be nil. A record already open for its
// data stays that way and gives resFNotFound, not -1.
OSErr OpenResourceFile(FileClass_OLD* file, Boolean, Boolean) {
    if (file->isOpen) return SwitchResourceFile(file);
    std::string path;
    int16_t refNum = -1;
    if (PathOfRecord(file, &path) != noErr || PlatformOpenResourceFork(path, &refNum) != noErr) {
        file->refNum = -1;
        return -1;
    }
    MarkOpen(file, refNum, false);
    file->found = 1;
    SwitchResourceFile(file);
    fileLIST_OLD.AddItem(file);
    return noErr;
}

Boolean OpenBundleResourceFile(FileClass_OLD* bundle) {
    std::string path;
    int16_t refNum = -1;
    if (PathOfRecord(bundle, &path) != noErr ||
        PlatformOpenResourceFile(ApplicationResourcePath(path), &refNum) != noErr)
        return 0;
    MarkOpen(bundle, refNum, false);
    SwitchResourceFile(bundle);
    return fileLIST_OLD.AddItem(bundle);
}

OSErr CloseFile(FileClass_OLD* file) {
    if (!file) return 1;
    if (!file->isOpen) return noErr;
    OSErr result = noErr;
    if (file->usesDataFork) {
        result = PlatformCloseFork(file->refNum);
        // A fork already closed through a copy of this record counts as closed.
        if (result == fnOpnErr) result = noErr;
    } else {
        // Records of the same resource file share it: a file closed through
        // another record counts as closed.
        result = PlatformCloseResourceFile(file->refNum);
        if (result == resFNotFound) result = noErr;
        if (result == noErr) result = PlatformUseResourceFile(homeFILE_OLD.refNum);
    }
    // Leaving here keeps isOpen and the list entry, so closing can be tried again.
    if (result != noErr) return result;
    file->isOpen = 0;
    file->found = 0;
    fileLIST_OLD.RemoveItem(file);
    return noErr;
}

OSErr DeleteFile(FileClass_OLD* file) {
    // The 1 that CloseFile gives for nil also ends the call, before the path is asked for.
    OSErr result = CloseFile(file);
    if (result != noErr) return result;
    std::string path;
    result = PathOfRecord(file, &path);
    return result == noErr ? PlatformDeleteItem(path) : result;
}

Boolean IsVolumeLocked_OLD(int16_t volume) {
    if (volume != kSystemVolume && volume != 0) return 1;
    return PlatformCheckLock("/") == wPrErr;
}

// Counts records, so two records that share one resource file count as two; SetUpHomeFile_OLD does
// not enter the home record.
int16_t FileListCount_OLD() { return int16_t(fileLIST_OLD.Size()); }

int16_t OpenFileCount_OLD() { return int16_t(PlatformOpenFileCount()); }
