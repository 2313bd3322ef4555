/*
 * Finds special folders and moves items to the trash by handing the work to the functions for
 * FileClass and carrying paths between the two kinds of record.
 */
#include "engine/files/old/special_folders_old.h"

#include "engine/core/errors.h"
#include "engine/files/file_finding.h"
#include "platform/result_codes.h"
#include "platform/trash.h"

namespace {
// Finds the folder with the newer layer's finder, then points the record at it.
template <class Finder>
void FindFolder(FileClass_OLD* folder, Finder find) {
    FileClass located;
    find(&located);
    // When nothing was found the caller's record stays as it was, and no error is returned.
    if (located.found) SetFolderRecord(folder, located.ref.path);
}
}  // namespace

void FindPreferencesFolder(FileClass_OLD* folder, Boolean allUsers) {
    // The FileClass argument selects the newer overload of the same name; a FileClass_OLD one
    // would call this function again.
    FindFolder(folder, [allUsers](FileClass* located) { FindPreferencesFolder(located, allUsers); });
}

void FindDesktopFolder(FileClass_OLD* folder) {
    FindFolder(folder, [](FileClass* located) { FindDesktopFolder(located); });
}

void FindSharedFolder(FileClass_OLD* folder) {
    FindFolder(folder, [](FileClass* located) { FindSharedFolder(located); });
}

void FindTemporaryFolder(FileClass_OLD* folder) {
    FindFolder(folder, [](FileClass* located) { FindTemporaryFolder(located); });
}

OSErr MoveToTrash(FileClass_OLD* file) {
    // Tested before the path is worked out, so without a trash folder the item is not touched.
    if (PlatformTrashFolder().empty()) {
        ErrorDialog("Unable to locate the trash can.", "move to trash", 0, 1);
        return dirNFErr;
    }
    FileClass item;
    OSErr result = PathOfRecord(file, &item.ref.path);
    return result == 0 ? MoveToTrash(&item) : result;
}
