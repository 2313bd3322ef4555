/*
 * Finds items by name in a single folder, without entering its subfolders, and makes the ones that
 * are missing. A folder given as a record, old or newer, is reduced to a volume and a directory ID
 * before the work starts. FindFile and FindApplicationPackage share Search, which walks the folder
 * with FolderIterator_OLD, while files and folders alike are made by MakeItem. The find-or-make
 * functions create only after a result of -1; another error goes back to the caller with nothing
 * created.
 */
#include "engine/files/old/old_file_search.h"

#include "engine/core/errors.h"
#include "engine/text/strings.h"
#include "engine/files/old/folder_iterator_old.h"
#include "engine/files/old/old_file_texts.h"
#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
enum class FolderFound { bless, keepAsItIs };

// The record standing for directory `dirID` itself: where walks begin.
FileClass_OLD DirectoryRecord(int16_t volume, int32_t dirID) {
    FileClass_OLD folder;
    folder.spec = FSSpec{volume, dirID, {0}};
    return folder;
}

bool Passes(OSType wanted, OSType actual) { return wanted == kAnyCode || wanted == actual; }

// A link found by a search is replaced by the item at the end of its chain.
void ResolveInPlace(FileClass_OLD* file) {
    std::string path, target;
    // Up to the point where the target is known, a failure leaves the record naming the link
    // itself, and the search still counts it as found.
    if (PathOfRecord(file, &path) != noErr) return;
    PlatformItemInfo item{};
    if (PlatformGetItemInfo(path, &item) != noErr || !item.isLink) return;
    if (PlatformResolveLinks(path, &target) != noErr) return;
    FSSpecOfPath(target, &file->spec);
    PlatformItemInfo resolved{};
    PlatformGetItemInfo(target, &resolved);
    file->isFolder = resolved.isFolder;
    file->wasAliased = 1;
}

// Uses the caller's record as the walk's own, so after a miss it may hold the last item examined.
// A folder that cannot be opened makes the first Next fail, which ends in the same -1 as a name
// that is not there.
OSErr Search(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type, int16_t volume,
             int32_t dirID, int8_t kind, FolderFound folderFound) {
    FileClass_OLD folder = DirectoryRecord(volume, dirID);
    FolderIterator_OLD walk(&folder);
    while (walk.Next(out) == noErr) {
        // Needed before the tests below, which read isFolder and info. It runs for items of other
        // names too, so one unreadable item ahead of the match ends the search.
        OSErr result = out->GetInfo(nullptr);
        if (result != noErr) return result;
        if ((kind == kFilesOnly && out->isFolder) || (kind == kFoldersOnly && !out->isFolder)) continue;
        // An empty name matches files only: with kFoldersOnly it finds nothing, otherwise the
        // first file whose codes pass.
        bool named = EqualStr(out->spec.name, name, true, true) || (name[0] == 0 && !out->isFolder);
        if (!named) continue;
        // The result carries the caller's own volume and directory ID. This has to come before
        // ResolveInPlace, which may point the spec at a target in some other folder.
        out->spec.vRefNum = volume;
        out->spec.parID = dirID;
        // A folder is accepted on name and kind alone; the type and creator are tested for files
        // only.
        if (out->isFolder) {
            if (folderFound == FolderFound::bless) {
                BlessFolder(out);
            } else {
                out->found = 1;
                GetSubDirectory(out);
            }
            return noErr;
        }
        // The codes are tested before a link is followed. Its target may be a folder, even in a
        // search for files only, so isFolder is looked at again afterwards to get the dirID.
        if (!Passes(type, out->info.fileType) || !Passes(creator, out->info.fileCreator)) continue;
        ResolveInPlace(out);
        if (out->isFolder) GetSubDirectory(out);
        out->found = 1;
        return noErr;
    }
    return -1;
}

// The old record of a folder of the newer layer.
FileClass_OLD RecordOfFolder(const FileClass* folder) {
    FileClass_OLD record;
    // This fills the spec only; the overloads that take the record also read its dirID, which is
    // left to BlessFolder.
    FSSpecOfPath(folder->ref.path, &record.spec);
    BlessFolder(&record);
    return record;
}

enum class ItemKind { file, folder };

// Makes the item in the directory; the record then names it.
OSErr MakeItem(FileClass_OLD* out, ConstStringPtr name, int16_t volume, int32_t dirID, ItemKind kind) {
    std::string folder;
    OSErr result = PathOfDirectoryID(volume, dirID, &folder);
    if (result == noErr) {
        std::string path = PlatformJoinPath(folder, FileSystemName(name));
        result = kind == ItemKind::folder ? PlatformCreateFolder(path) : PlatformCreateFile(path);
    }
    // The record is written only once the item exists, so a failure leaves it as it was.
    if (result != noErr) return result;
    out->spec.vRefNum = volume;
    out->spec.parID = dirID;
    CopyString255(name, out->spec.name);
    return noErr;
}
}  // namespace

OSErr FindFile(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type, int16_t volume,
               int32_t dirID, int8_t kind) {
    // The first byte is the length: 31 characters pass, 32 do not.
    if (name[0] > 31) {
        ErrorDialog("FindFile() doesn't support long file names with FSSpecs.", TextOf(name).c_str(), 0, 1);
        return -1;
    }
    return Search(out, name, creator, type, volume, dirID, kind, FolderFound::bless);
}

OSErr FindFile(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder, OSType creator, OSType type,
               int8_t kind) {
    // dirID is the folder's own ID, while spec.parID is the directory that holds it, so the record
    // needs its dirID set before the call.
    return FindFile(out, name, creator, type, folder->spec.vRefNum, folder->dirID, kind);
}

OSErr FindFile(FileClass_OLD* out, ConstStringPtr name, FileClass* folder, OSType creator, OSType type,
               int8_t kind) {
    FileClass_OLD record = RecordOfFolder(folder);
    return FindFile(out, name, &record, creator, type, kind);
}

OSErr FindApplicationPackage(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type,
                             int16_t volume, int32_t dirID) {
    return Search(out, name, creator, type, volume, dirID, kAnyItem, FolderFound::keepAsItIs);
}

OSErr CreateFolder(FileClass_OLD* out, ConstStringPtr name, int16_t volume, int32_t parentID) {
    Str31 copied;
    // Checked before anything is made, so a name of 32 characters leaves no folder behind.
    if (CopyString(name, copied) != 0) return bdNamErr;
    OSErr result = MakeItem(out, copied, volume, parentID, ItemKind::folder);
    if (result != noErr) return result;
    out->isFolder = 1;
    out->found = 1;
    GetSubDirectory(out);
    return noErr;
}

OSErr FindNewFolder(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder) {
    return FindNewFolder(out, name, folder->spec.vRefNum, folder->dirID);
}

OSErr FindNewFolder(FileClass_OLD* out, ConstStringPtr name, int16_t volume, int32_t dirID) {
    OSErr result = FindFile(out, name, kAnyCode, kAnyCode, volume, dirID, kFoldersOnly);
    // An unreadable folder also gives -1, so creation is tried there too and its error is the one
    // returned.
    if (result == -1) result = CreateFolder(out, name, volume, dirID);
    return result;
}

OSErr FindNewFolder(FileClass_OLD* out, ConstStringPtr name, FileClass* folder) {
    FileClass_OLD record = RecordOfFolder(folder);
    return FindNewFolder(out, name, &record);
}

OSErr CreateFile(FileClass_OLD* out, ConstStringPtr name, OSType, OSType, int16_t volume, int32_t dirID,
                 int8_t) {
    OSErr result = MakeItem(out, name, volume, dirID, ItemKind::file);
    if (result == noErr) out->found = 1;
    return result;
}

OSErr CreateFile(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder, OSType, OSType, int8_t) {
    return MakeItem(out, name, folder->spec.vRefNum, folder->dirID, ItemKind::file);
}

OSErr CreateFile(FileClass_OLD* out, ConstStringPtr name, FileClass* folder, OSType creator, OSType type,
                 int8_t flag) {
    FileClass_OLD record = RecordOfFolder(folder);
    return CreateFile(out, name, &record, creator, type, flag);
}

OSErr FindNewFile(FileClass_OLD* out, ConstStringPtr name, FileClass_OLD* folder, OSType creator, OSType type,
                  int8_t flag, Boolean* created) {
    // Cleared first, so that the flag is valid on every return, errors included.
    if (created) *created = 0;
    OSErr result = FindFile(out, name, folder, kAnyCode, kAnyCode, kFilesOnly);
    if (result != -1) return result;
    result = CreateFile(out, name, folder, creator, type, flag);
    if (result == noErr && created) *created = 1;
    return result;
}

OSErr FindNewFile(FileClass_OLD* out, ConstStringPtr name, OSType creator, OSType type, int16_t volume,
                  int32_t dirID, int8_t flag, Boolean* created) {
    if (created) *created = 0;
    OSErr result = FindFile(out, name, creator, type, volume, dirID, kFilesOnly);
    // A file of this name whose codes do not pass is a miss as well; CreateFile then meets the
    // taken name and its dupFNErr is returned.
    if (result != -1) return result;
    result = CreateFile(out, name, creator, type, volume, dirID, flag);
    if (result == noErr && created) *created = 1;
    return result;
}

Boolean FileNameExists(ConstStringPtr name, int16_t volume, int32_t dirID) {
    FileClass_OLD folder = DirectoryRecord(volume, dirID), item;
    FolderIterator_OLD walk(&folder);
    // Folders count as well as files. A folder that cannot be read gives 0, just like a free name.
    while (walk.Next(&item) == noErr)
        if (EqualStr(item.spec.name, name, true, true)) return 1;
    return 0;
}

Boolean FileNameExists(ConstStringPtr name, FileClass_OLD* folder) {
    return FileNameExists(name, folder->spec.vRefNum, folder->dirID);
}

OSErr FindInFolderByCreator(int16_t volume, int32_t dirID, OSType creator, OSType type, FSSpec* out) {
    FileClass_OLD folder = DirectoryRecord(volume, dirID), item;
    FolderIterator_OLD walk(&folder);
    while (walk.Next(&item) == noErr) {
        std::string path;
        PlatformItemInfo kind{};
        // Unlike Search, this passes over an item that cannot be read and goes on with the next.
        if (PathOfRecord(&item, &path) != noErr || PlatformGetItemInfo(path, &kind) != noErr || kind.isFolder)
            continue;
        // The codes are those the walk has just read for this item. The creator is compared as it
        // is, so kAnyCode is no wildcard here; only a type of 0 is.
        if (walk.catInfo.fileCreator != creator || (type != 0 && walk.catInfo.fileType != type)) continue;
        *out = FSSpec{volume, dirID, {0}};
        CopyString255(item.spec.name, out->name);
        return noErr;
    }
    return fnfErr;
}
