// The system's folders as old records, and moving items to the Trash. The
// folders are the newer layer's (engine/files/file_finding.h): each record
// is a found folder with its dirID, name and parent ID; a folder that cannot
// be reached is fatal with the newer layer's message.
#pragma once

#include "engine/files/old/file_class_old.h"

void FindPreferencesFolder(FileClass_OLD* folder, Boolean allUsers);
void FindDesktopFolder(FileClass_OLD* folder);
void FindSharedFolder(FileClass_OLD* folder);
void FindTemporaryFolder(FileClass_OLD* folder);

// Moves the record's item into the Trash; an older item of that name there
// is first renamed as a copy ("Notes copy.txt", "Notes copy 1.txt", ...). 0,
// or the failure to move it. No Trash is fatal: "Unable to locate the trash
// can.".
OSErr MoveToTrash(FileClass_OLD* file);
