/*
 * Finds resource files by name in the application's folder, or in a folder found there, and opens
 * them. A search fills a temporary record; OpenKeptRecord compares its path with the records it
 * keeps, then switches to the open one or opens a lasting copy. OpenGameFile bypasses that store
 * and opens into the caller's record. The searches start from homeFILE_OLD, so SetUpHomeFile_OLD
 * must have run.
 */
#include "engine/files/old/resource_file_shortcuts.h"

#include <list>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/files/failure_words.h"
#include "engine/files/file_finding.h"
#include "engine/text/strings.h"
#include "engine/files/old/old_file_search.h"
#include "engine/files/old/old_file_texts.h"
#include "engine/files/old/open_files_old.h"
#include "platform/files.h"
#include "platform/user_folders.h"

namespace {
// Records of files opened by name; a list, so that their addresses hold.
std::list<FileClass_OLD> recordsOpenedByName;

// Opens the resources of the item a search found, through a record of its
// own that lasts: the open record of that item when there is one.
OSErr OpenKeptRecord(const FileClass_OLD& found, FileClass_OLD** record) {
    std::string path, openPath;
    PathOfRecord(&found, &path);
    // Closed records are passed over but stay in the list, so a file that was closed and is opened
    // again gets a new record.
    for (FileClass_OLD& kept : recordsOpenedByName)
        if (kept.isOpen && PathOfRecord(&kept, &openPath) == 0 && openPath == path) {
            *record = &kept;
            return SwitchResourceFile(&kept);
        }
    // Stored before it is opened, because OpenResourceFile puts the record's address in
    // curFile_OLD and fileLIST_OLD; opening `found` itself would leave both pointing at the
    // caller's local variable.
    recordsOpenedByName.push_back(found);
    *record = &recordsOpenedByName.back();
    OSErr result = OpenResourceFile(*record, 0, 0);
    // A failed open has not listed the address, so the copy can go. *record then dangles and may
    // be used after a result of 0 only.
    if (result != 0) recordsOpenedByName.pop_back();
    return result;
}

// A search in the folder that holds the application.
OSErr FindBesideTheApplication(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type,
                               int8_t kind) {
    return FindFile(out, name, creator, type, homeFILE_OLD.spec.vRefNum, homeFILE_OLD.spec.parID, kind);
}

void Fatal(const char* before, ConstStringPtr name, const char* after, const char* detail) {
    ErrorDialog(Quoted(before, name, after).c_str(), detail, 0, 1);
}
}  // namespace

int16_t OpenResFileName(ConstStringPtr name) {
    FileClass_OLD found;
    if (FindBesideTheApplication(&found, name, kAnyCode, kAnyCode, kAnyItem) != 0) {
        Fatal("The file \"", name, "\" could not be found.", "");
        return -1;
    }
    FileClass_OLD* record = nullptr;
    if (OpenKeptRecord(found, &record) != 0) {
        Fatal("The file \"", name, "\" could not be opened.", "");
        return -1;
    }
    return record->refNum;
}

// `file` itself goes into fileLIST_OLD, so the caller must keep it alive until it is closed.
void OpenGameFile(FileClass_OLD* file, ConstStringPtr suffix, OSType type) {
    Str255 name;
    GameFileName(suffix, name);
    if (FindBesideTheApplication(file, name, APPL.creatorCode, type, kAnyItem) != 0)
        GameFileFailure(name, "found");
    else if (OpenResourceFile(file, 0, 0) != 0)
        GameFileFailure(name, "opened");
}

void SwitchFileName_OLD(ConstStringPtr name, ConstStringPtr folderName, Boolean report) {
    FileClass_OLD folder;
    folder.spec = homeFILE_OLD.spec;
    // With an empty folder name the record stays like this and stands for the application's own
    // folder.
    folder.dirID = homeFILE_OLD.spec.parID;
    if (folderName[0] != 0) {
        OSErr result = FindBesideTheApplication(&folder, folderName, kAnyCode, kAnyCode, kAnyItem);
        if (result != 0) {
            if (report)
                Fatal("The folder \"", folderName, "\" could not be found.",
                      FailureDetail(PlatformJoinPath(PlatformGetUserFolders().executableFolder, FileSystemName(folderName)),
                                    result)
                          .c_str());
            return;
        }
    }
    FileClass_OLD found;
    if (FindFile(&found, name, &folder, kAnyCode, kAnyCode, kAnyItem) != 0) {
        if (report) Fatal("The file \"", name, "\" could not be found.", "SwitchFileName()");
        return;
    }
    FileClass_OLD* record = nullptr;
    // The open is the left operand, so it runs whatever `report` says; the flag decides about the
    // message alone.
    if (OpenKeptRecord(found, &record) != 0 && report)
        Fatal("The file \"", name, "\" could not be opened.", "SwitchFileName()");
}
