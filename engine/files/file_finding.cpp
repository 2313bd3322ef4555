/*
 * Finding by name walks a folder and compares each item's name, first exactly and then ignoring
 * case. The caller's record serves as working space during the walk and holds the answer at the
 * end. The find-or-create functions search first and create only when nothing matched, while
 * system folders are reached directly by path. SetUpHomeFile has to run before anything that
 * relies on homeFOLD or supportFOLD, whose paths are empty until then. The basic functions return
 * result codes; those for folders and files the game needs report a failure through ErrorDialog.
 */
#include "engine/files/file_finding.h"

#include <string>

#include "engine/files/file_texts.h"
#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/files/copy_names.h"
#include "engine/files/failure_words.h"
#include "engine/text/strings.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"
#include "platform/trash.h"
#include "platform/user_folders.h"

FileClass homeFILE, homeFOLD, supportFOLD, desktopFOLD, resourcesFOLD;
uint8_t homeFileSetup = 0;

namespace {
// More tries than any folder needs; a bound for names whose count no longer
// grows (a count past the 32-bit range).
constexpr int kMostCopyNameTries = 100000;

// The name is joined as it stands, so one from a caller should pass IsItemName first: ".." would
// lead out of the folder.
std::string PathOfItem(const FileClass* folder, const std::string& name) {
    return PlatformJoinPath(folder->ref.path, name);
}

// A name the file system can hold as one item of a folder.
bool IsItemName(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

// Points the record at a system folder, making it first when asked to; the
// failure to reach or make it.
OSErr LocateFolder(FileClass* file, const std::string& path, bool create) {
    PlatformItemInfo item{};
    OSErr result = PlatformGetItemInfo(path, &item);
    // Only a missing item is created. Any other failure, such as denied permission, is returned as
    // it is.
    if (result == fnfErr && create) {
        result = PlatformCreateFolderPath(path, 0700);
        // Asked again so that `item` describes the new folder; the check below would otherwise
        // read the cleared record and answer dirNFErr.
        if (result == noErr) result = PlatformGetItemInfo(path, &item);
    }
    if (result == noErr && !item.isFolder) result = dirNFErr;
    if (result != noErr) return result;
    // The record is written only on success, so after a failure it still holds what it held
    // before.
    file->ref.path = path;
    BlessFolder(file);
    return noErr;
}

// The detail line says which folder and what is wrong with it.
void LocateFolderOrStop(FileClass* file, const std::string& path, bool create, const char* message) {
    OSErr result = LocateFolder(file, path, create);
    if (result != noErr) ErrorDialog(message, FailureDetail(path, result).c_str(), 0, 1);
}

enum class NameMatch { exact, ignoringCase };

// What one search looks for. kAnyCode in `creator` or `type` matches every code, and both are
// compared for files only. With `anyFailureEnds` false, an item that gives fnfErr or nsvErr is
// passed over, as a link to something gone may do; with it true, the first item that cannot be
// read ends the search.
struct Search {
    std::string name;  // at the file system; empty: the first file
    OSType creator;
    OSType type;
    int8_t kind;
    bool anyFailureEnds;
};

// One pass over the folder. -1 stands for no match, and also for a nil folder or one that cannot
// be read. `file` is overwritten by each item tried, so after a failed search it describes the
// last item looked at, and its `found` flag is not cleared here. It should be closed beforehand
// and must not be the same record as `folder`, which a second pass or a creation still needs.
OSErr SearchFolder(FileClass* file, FileClass* folder, const Search& search, NameMatch match) {
    FolderIterator walk;
    if (!folder || walk.Init(&folder->ref) != noErr) return -1;
    FSRef item;
    while (walk.Next(&item) == noErr) {
        // The name is taken before GetInfo, which follows links and may leave `file` at a target
        // with another name. The match is on the name in this folder.
        std::string itemName = PlatformLastName(item.path);
        file->ref = item;
        OSErr result = file->GetInfo();
        if (result != noErr) {
            if (search.anyFailureEnds || (result != fnfErr && result != nsvErr)) return result;
            continue;
        }
        if ((search.kind == kFilesOnly && file->isFolder) || (search.kind == kFoldersOnly && !file->isFolder))
            continue;
        // An empty name accepts files only, so the first file with fitting codes is the answer
        // even when folders come before it.
        bool named = search.name.empty() ? !file->isFolder
                     : match == NameMatch::exact ? itemName == search.name
                                                 : PlatformNamesMatchIgnoringCase(itemName, search.name);
        if (!named) continue;
        // A folder matches by name alone; the type and creator of the search are not compared.
        if (file->isFolder) return BlessFolder(file);
        // A file with the right name but other codes does not end the walk, since another spelling
        // may still fit in the pass that ignores case.
        if ((search.type == kAnyCode || search.type == file->fileInfo.fileType) &&
            (search.creator == kAnyCode || search.creator == file->fileInfo.fileCreator)) {
            file->found = 1;
            return noErr;
        }
    }
    return -1;
}

// The exact pass comes first because the walk goes in byte order. In a folder with "Data" and
// "data", a single pass ignoring case would answer "Data" to a search for "data". The second pass
// runs only after -1, so a real failure is returned at once, and an empty name skips it because it
// would repeat the first.
OSErr FindItem(FileClass* file, FileClass* folder, const Search& search) {
    OSErr result = SearchFolder(file, folder, search, NameMatch::exact);
    if (result == -1 && !search.name.empty()) result = SearchFolder(file, folder, search, NameMatch::ignoringCase);
    return result;
}

OSErr CreateItem(FileClass* file, const std::string& name, FileClass* folder, bool isFolder) {
    if (!folder || !file) return paramErr;
    if (!IsItemName(name)) return bdNamErr;
    std::string path = PathOfItem(folder, name);
    OSErr result = isFolder ? PlatformCreateFolder(path) : PlatformCreateFile(path);
    // The record changes only once the item exists. Its type and creator are not set here and keep
    // their old values until GetInfo runs.
    if (result != noErr) return result;
    file->ref.path = path;
    file->isAlias = 0;
    file->isFolder = isFolder;
    file->found = 1;
    return noErr;
}

// Finds the item or makes it. `created` is cleared at the start, so it is 1 only when this call
// made the item.
OSErr FindNewItem(FileClass* file, const std::string& name, FileClass* folder, bool isFolder, Boolean* created) {
    if (created) *created = 0;
    OSErr result = FindItem(file, folder, {name, kAnyCode, kAnyCode, isFolder ? kFoldersOnly : kFilesOnly, false});
    // Only -1 leads to creation; after any other failure the item may exist unseen. A nil folder
    // also gives -1 and is then refused by CreateItem with paramErr.
    if (result != -1) return result;
    result = CreateItem(file, name, folder, isFolder);
    // The search for a folder passed over a file of the name.
    if (result == dupFNErr && isFolder) result = dirNFErr;
    if (result == noErr && created) *created = 1;
    return result;
}
}  // namespace

void SetUpHomeFile() {
    if (homeFileSetup) return;
    // The application and the folder beside it are both its executable's
    // folder: there is no bundle around the executable.
    homeFILE.ref.path = PlatformGetUserFolders().executableFolder;
    BlessFolder(&homeFILE);
    // Set before the data folder is tried, so later calls return at once whatever happens below.
    homeFileSetup = 1;
    homeFOLD = homeFILE;
    // Without its data folder the program keeps no heroes, replays or
    // preferences: the message says which folder and what is wrong.
    const std::string dataHome = PlatformGetUserFolders().dataHome;
    FileClass dataFolder;
    // `path` follows the step under way, first the data home and then the game's folder in it, so
    // that the message names the folder that failed.
    std::string path = dataHome;
    OSErr result = LocateFolder(&dataFolder, dataHome, true);
    if (result == noErr) {
        path = PathOfItem(&dataFolder, FileSystemName(APPL.name));
        result = FindNewFolder(&supportFOLD, APPL.name, &dataFolder);
    }
    if (result != noErr)
        ErrorDialog("Couldn't create the game's data folder.", FailureDetail(path, result).c_str(), 0, 1);
}

FileClass* DefaultFile(FileClass* file) {
    // Closed first because the assignment below overwrites forkRef, and an open fork could then no
    // longer be reached through this record.
    CloseFile(file);
    *file = homeFILE;
    return file;
}

Boolean FindApplicationSupportFolder(FileClass* file, Boolean local) {
    // The result of LocateFolder is not looked at. It sets `found` only on success, so clearing
    // the flag here makes it the answer.
    file->found = 0;
    LocateFolder(file, local ? "/usr/local/share" : PlatformGetUserFolders().dataHome, true);
    return file->found;
}

void FindPreferencesFolder(FileClass* file, Boolean local) {
    LocateFolderOrStop(file, local ? "/etc/xdg" : PlatformGetUserFolders().configHome, true,
                       "Unable to locate the Preferences folder.");
}

void FindDesktopFolder(FileClass* file) {
    // Unlike the other system folders, the desktop is not made when it is missing.
    LocateFolderOrStop(file, PlatformGetUserFolders().desktop, false, "Unable to locate the Desktop folder.");
}

void FindTemporaryFolder(FileClass* file) {
    LocateFolderOrStop(file, PlatformGetUserFolders().temporary, true, "Unable to locate the Temporary folder.");
}

void FindSharedFolder(FileClass* file) {
    LocateFolderOrStop(file, "/usr/local/share", true, "Unable to locate the Shared folder.");
}

OSErr FindFile(FileClass* file, ConstStringPtr name, FileClass* folder, OSType creator, OSType type, int8_t kind) {
    return FindItem(file, folder, {FileSystemName(name), creator, type, kind, false});
}

OSErr FindFile(FileClass* file, const char* name, FileClass* folder, OSType creator, OSType type, int8_t kind) {
    return FindItem(file, folder, {FileSystemName(name), creator, type, kind, false});
}

// Accepts a file or a folder of the name, and stops at the first item whose information cannot be
// read instead of passing over it.
OSErr FindApplicationPackage(FileClass* file, ConstStringPtr name, OSType creator, OSType type,
                             FileClass* folder) {
    return FindItem(file, folder, {FileSystemName(name), creator, type, kAnyItem, true});
}

Boolean FileExistsInFolder(const char* name, FileClass* folder) {
    FileClass item;
    return FindFile(&item, name, folder) == noErr;
}

// The test is opening the file for reading, so one that exists but may not be read gives 0. The
// fork is closed again at once.
Boolean FileExists(const char* path) {
    std::string found = PlatformFindExistingPath(path ? path : "");
    int16_t fork = 0;
    if (found.empty() || PlatformOpenFork(found, false, &fork) != noErr) return 0;
    PlatformCloseFork(fork);
    return 1;
}

// Asks for the path directly instead of walking the folder, so an item of either kind counts as
// taking the name. That is what UniqueFileName needs, as a file and a folder cannot share a name.
Boolean FileNameExists(ConstStringPtr name, FileClass* folder) {
    std::string itemName = FileSystemName(name);
    PlatformItemInfo item{};
    return folder && IsItemName(itemName) && PlatformGetItemInfo(PathOfItem(folder, itemName), &item) == noErr;
}

// Gives -1 for a nil folder and -2 for one that is missing or cannot be read. Items are judged by
// name alone, so folders are counted too. The names returned are Mac OS Roman, cut at 255
// characters.
int16_t CountFilesInFolder(const FSRef* folder, const char* extension, Array<std::string>* names) {
    if (!folder) return -1;
    FolderIterator walk;
    if (!FSRefIsValid(*folder) || walk.Init(folder) != noErr) return -2;
    if (names) {
        names->ManualInit(0);
        names->SetName("*fileList");
    }
    std::string wanted = extension ? extension : "";
    int16_t count = 0;
    FSRef item;
    while (walk.Next(&item) == noErr) {
        Str255 name;
        MacNameOfFileSystemName(PlatformLastName(item.path), name);
        std::string text(reinterpret_cast<const char*>(name + 1), name[0]);
        size_t dot = text.rfind('.');
        // The extension is given without its dot and compared with case. Only the part after the
        // last dot counts: "a.tar.gz" matches "gz" but not "tar.gz".
        if (!wanted.empty() && (dot == std::string::npos || text.compare(dot + 1, std::string::npos, wanted) != 0))
            continue;
        if (names) {
            names->ResizeComplex(names->Size() + 1, 0);
            (*names)[names->Size() - 1] = text;
        }
        count++;
    }
    return count;
}

// The type and creator are accepted but not used; the new file gets neither from here.
OSErr CreateFile(FileClass* file, ConstStringPtr name, FileClass* folder, OSType, OSType) {
    return CreateItem(file, FileSystemName(name), folder, false);
}

OSErr CreateFile(FileClass* file, const char* name, FileClass* folder, OSType, OSType) {
    return CreateItem(file, FileSystemName(name), folder, false);
}

OSErr CreateFolder(FileClass* file, ConstStringPtr name, FileClass* folder) {
    return CreateItem(file, FileSystemName(name), folder, true);
}

OSErr CreateFolder(FileClass* file, const char* name, FileClass* folder) {
    return CreateItem(file, FileSystemName(name), folder, true);
}

OSErr CreateFilePackage(FileClass* file, ConstStringPtr name, FileClass* folder) {
    return CreateFolder(file, name, folder);
}

OSErr FindNewFile(FileClass* file, ConstStringPtr name, FileClass* folder, OSType, OSType, Boolean* created) {
    return FindNewItem(file, FileSystemName(name), folder, false, created);
}

OSErr FindNewFile(FileClass* file, const char* name, FileClass* folder, Boolean* created) {
    return FindNewItem(file, FileSystemName(name), folder, false, created);
}

OSErr FindNewFolder(FileClass* file, ConstStringPtr name, FileClass* folder, Boolean* created) {
    return FindNewItem(file, FileSystemName(name), folder, true, created);
}

OSErr FindNewFolder(FileClass* file, const char* name, FileClass* folder, Boolean* created) {
    return FindNewItem(file, FileSystemName(name), folder, true, created);
}

OSErr FSRefRename255(FSRef* ref, ConstStringPtr name) {
    std::string newName = FileSystemName(name);
    if (!ref) return paramErr;
    if (!IsItemName(newName)) return bdNamErr;
    std::string path = PlatformJoinPath(PlatformParentPath(ref->path), newName);
    OSErr result = PlatformRenameItem(ref->path, path);
    // The reference follows the item only when the rename worked; otherwise it keeps naming the
    // item under its old name.
    if (result == noErr) ref->path = path;
    return result;
}

OSErr FSRefRename(FSRef* ref, const char* name) {
    Str255 text;
    CToPStr(name, text);
    return FSRefRename255(ref, text);
}

OSErr GetFolderParent(const FSRef* ref, FSRef* parent) {
    if (!ref || !parent) return paramErr;
    if (!FSRefIsValid(*ref)) return fnfErr;
    parent->path = PlatformParentPath(ref->path);
    return noErr;
}

// `folder` must be a real record. On failure it is not marked as a folder.
OSErr GetParentFolder(const FSRef* ref, FileClass* folder) {
    OSErr result = GetFolderParent(ref, &folder->ref);
    if (result == noErr) BlessFolder(folder);
    return result;
}

// Changes `name` in place until the folder has no such item. With "Notes.txt" taken it tries
// "Notes copy.txt", "Notes copy 1.txt" and "Notes copy 2.txt" in turn. Results stay within 31
// characters, so the buffer needs at least 32 bytes.
void UniqueFileName(StringPtr name, FileClass* folder, Boolean numbersOnly) {
    if (!folder || !FSRefIsValid(folder->ref)) ErrorDialog("Source folder is invalid.", "UniqueFileName()", 0, 1);
    if (!name) ErrorDialog("The file name is nil.", "UniqueFileName()", 0, 1);
    Str255 extension;
    // Read once from the original name, so that a dot inside the stem is not taken for an
    // extension in later rounds.
    bool hasExtension = GetNameExtension(name, extension);
    for (int tries = 0; tries < kMostCopyNameTries && FileNameExists(name, folder); tries++)
        NextCopyName(name, 31, numbersOnly, hasExtension, extension);
}

// Joins the game's short name, a space and the suffix: "Game" and "Data" would give "Game Data".
void GameFileName(ConstStringPtr suffix, Str255 name) {
    CopyString255(APPL.shortName, name);
    const unsigned char space[] = {1, ' '};
    AddString255(space, name);
    AddString255(suffix, name);
}

void GameFileFailure(ConstStringPtr name, const char* failure) {
    const std::string after = std::string("\" could not be ") + failure + ".";
    ErrorDialog(Quoted("The file \"", name, after.c_str()).c_str(), "", 0, 1);
}

// Looks in the home folder for a file with the game's creator code. It is opened for writing if
// possible and otherwise for reading only; the caller closes it.
void OpenGameFile(FileClass* file, ConstStringPtr name, OSType type) {
    Str255 fullName;
    GameFileName(name, fullName);
    if (FindFile(file, fullName, &homeFOLD, APPL.creatorCode, type, kAnyItem) != noErr)
        GameFileFailure(fullName, "found");
    else if (OpenFile(file, 1, 0) != noErr)
        GameFileFailure(fullName, "opened");
}

void SwitchFileName(ConstStringPtr fileName, ConstStringPtr folderName, Boolean report) {
    // Static because fileLIST keeps a pointer to it while it is open, beyond the end of this call.
    // One switched file is open at a time.
    static FileClass switchedFile;
    // The previous file is closed before the search, so a switch that fails leaves none open in
    // its place.
    CloseFile(&switchedFile);
    // A copy, as the search below writes its answer into `folder` and homeFOLD has to stay as it
    // is. An empty folder name means the home folder itself.
    FileClass folder = homeFOLD;
    if (folderName[0] != 0) {
        OSErr result = FindFile(&folder, folderName, &homeFOLD);
        if (result != noErr) {
            if (report)
                ErrorDialog(Quoted("The folder \"", folderName, "\" could not be found.").c_str(),
                            FailureDetail(PathOfItem(&homeFOLD, FileSystemName(folderName)), result).c_str(), 0, 1);
            return;
        }
    }
    if (FindFile(&switchedFile, fileName, &folder) != noErr) {
        if (report)
            ErrorDialog(Quoted("The file \"", fileName, "\" could not be found.").c_str(), "SwitchFileName()", 0, 1);
        return;
    }
    if (OpenFile(&switchedFile, 1, 0) != noErr && report)
        ErrorDialog(Quoted("The file \"", fileName, "\" could not be opened.").c_str(), "SwitchFileName()", 0, 1);
}

OSErr MoveToTrash(FileClass* file) {
    std::string trash = PlatformTrashFolder();
    if (trash.empty()) ErrorDialog("Unable to locate the trash folder.", "MoveToTrash()", 0, 1);
    // Kept from before the move, as both the renaming in the Trash and the new path need it.
    std::string itemName = PlatformLastName(file->ref.path);
    OSErr result = PlatformMoveToTrash(file->ref.path);
    if (result == dupFNErr) {
        // Make way: the older item of that name in the Trash becomes a copy.
        Str255 olderName, newName, extension;
        MacNameOfFileSystemName(itemName, olderName);
        bool hasExtension = GetNameExtension(olderName, extension);
        CopyString255(olderName, newName);
        // Starts as dupFNErr so that the loop runs at least once. It goes on only while the new
        // name is taken as well; any other result ends it.
        OSErr renamed = dupFNErr;
        for (int tries = 0; tries < kMostCopyNameTries && renamed == dupFNErr; tries++) {
            // Each round raises the count in the name just tried: "Notes.txt" in the Trash is
            // offered "Notes copy.txt", then "Notes copy 1.txt". The item being renamed stays
            // `itemName` throughout.
            NextCopyName(newName, 255, 0, hasExtension, extension);
            renamed = PlatformRenameInTrash(itemName, FileSystemName(newName));
        }
        if (renamed != noErr) {
            ErrorDialog(Quoted("Unable to rename existing file \"", olderName, ".\"move to trash").c_str(), "", 0, 1);
            return renamed;
        }
        // The name is free now, so the move is tried once more; a second failure goes back to the
        // caller.
        result = PlatformMoveToTrash(file->ref.path);
    }
    // The record follows the item into the Trash and goes on naming it there.
    if (result == noErr) file->ref.path = PlatformJoinPath(trash, itemName);
    return result;
}
