// Shortcuts that open resource files by name in the folder that holds the
// application (homeFILE_OLD's volume and parent ID), which then become
// current. The files are
// opened read-only (OpenResourceFile).
//
// OpenResFileName and SwitchFileName_OLD keep the records they open for the
// rest of the run (in fileLIST_OLD, and as the current old file): a file
// opened by name a second time is the record already open.
#pragma once

#include <cstdint>

#include "engine/files/old/file_class_old.h"

// The file of that name (any type and creator): its resource file's number.
// Missing or unopenable is fatal: "The file \"name\" could not be found." or
// "... could not be opened.".
int16_t OpenResFileName(ConstStringPtr name);
// The application's file "<short name> <suffix>" of the application's
// creator and the given type, opened into the record; the same fatal
// messages with that name.
void OpenGameFile(FileClass_OLD* file, ConstStringPtr suffix, OSType type);
// The file of that name in the folder of that name (or in the application's
// folder for an empty folder name); failures are fatal when asked to report
// them and pass silently otherwise.
void SwitchFileName_OLD(ConstStringPtr name, ConstStringPtr folderName, Boolean report);
