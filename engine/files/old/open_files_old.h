// The old file layer's home records, its current old file kept in step with
// the platform's current resource file, and the opening and closing of
// records (a record's data, or its resources).
//
// On this system the application is the folder of its executable: its
// record names that folder itself (the folder's own ID with an empty name),
// so the folder that holds it, homeFOLD_OLD, is that folder as well, as
// "beside the application" means everywhere else. Its resources are read
// from "Resources/<application name>.rsrc" in that folder.
//
// Resources are read-only here (platform/toolkit/resource_files.h): a resource file
// opens for reading whatever access is asked for.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/linked_list.h"
#include "engine/core/stack.h"
#include "engine/files/old/file_class_old.h"

struct FileStackInfo_OLD {
    FileClass_OLD* file = nullptr;  // the current old file
    int16_t resFile = 0;            // the current resource file
};

extern FileClass_OLD homeFILE_OLD;     // the application; refNum is its resource file
extern FileClass_OLD homeFOLD_OLD;     // the folder that holds it
extern FileClass_OLD supportFOLD_OLD;  // the application's folder in the user's data folder
extern FileClass_OLD* curFile_OLD;     // nil until set-up
// The records opened by the layer and not yet closed; a record must outlive
// its membership.
extern LinkedItemListTemplate<FileClass_OLD*> fileLIST_OLD;
extern Stack<FileStackInfo_OLD> fileSTACK_OLD;  // 128 pairs
extern uint8_t homeFileSetup_OLD;

// Sets up the home records once: the application and its resources (which
// become current), its folder and its data folder (found or made; failures
// pass silently). Later calls return at once.
void SetUpHomeFile_OLD();
// The application's resource file inside a bundle folder.
std::string ApplicationResourcePath(const std::string& bundleFolder);
// What SetUpHomeFile_OLD met opening the application's resource file: 0,
// fnfErr when there is none, or why it could not be read (mapReadErr for a
// damaged one).
OSErr ApplicationResourcesOpened();

// 1 for nil or a record that is not open (nothing changes); else makes its
// resource file current: the platform's error, or 0 with curFile_OLD = the
// record. The data of a record (usesDataFork) is no resource file:
// resFNotFound.
OSErr SwitchResourceFile(FileClass_OLD* file);
FileClass_OLD* GetCurFile_OLD();
// Saves and restores the pair of current old file and current resource
// file. A push onto 128 saved pairs, or a pop of none, is fatal.
void PushResourceFile();
void PopResourceFile();
int16_t FileStackSize_OLD();
// Closes the record, makes the application's resources current and the
// record a copy of homeFILE_OLD; curFile_OLD becomes homeFILE_OLD itself.
void DefaultFile(FileClass_OLD* file);

// Opens the record's data: read-only when its volume is locked or writable
// is 0. 1 for nil; for a record already open, SwitchResourceFile's result;
// else 0 or the failure to open.
OSErr OpenFile(FileClass_OLD* file, Boolean writable, Boolean unused);
// Opens the record's resources (from its file's companion, or the file
// itself when it is a resource file) and makes them current: 0, or -1 with
// refNum -1 (the reason is PlatformResourceError()). writable and
// noFallback are accepted for the callers' sake: the resources are read-only.
OSErr OpenResourceFile(FileClass_OLD* file, Boolean writable, Boolean noFallback);
// Opens the resources of an application bundle folder
// (ApplicationResourcePath): 1 when the record went into fileLIST_OLD, 0
// when they could not be opened.
Boolean OpenBundleResourceFile(FileClass_OLD* bundle);
// 1 for nil; 0 for a record not open; else closes it (after a resource
// file, the application's resources become current): 0, or the failure to
// close with the record left open.
OSErr CloseFile(FileClass_OLD* file);
// Closes, then deletes the item.
OSErr DeleteFile(FileClass_OLD* file);

// 1 for a volume that is not known or whose file system is read-only.
Boolean IsVolumeLocked_OLD(int16_t volume);
int16_t FileListCount_OLD();
// The number of files the process has open.
int16_t OpenFileCount_OLD();
