// Finding, creating, renaming and trashing files and folders by name, the
// free names of copies, the system's folders and the application's own.
//
// Names are length-prefixed Mac OS Roman strings (or C strings) of at most
// 31 characters unless said otherwise. Type and creator codes of "????"
// accept any item. Note the argument order of the finders and creators:
// creator first, then type.
#pragma once

#include <cstdint>

#include <string>

#include "engine/core/array.h"
#include "engine/files/file_class.h"

constexpr OSType kAnyCode = FourCC("????");

enum FindKind : int8_t { kAnyItem = 0, kFilesOnly = 1, kFoldersOnly = 2 };

// The application's folders: the application itself and the folder beside
// it (both the executable's folder), its support folder (named after the
// application, in the user's data folder), the desktop, and "Resources" in
// the application's folder.
extern FileClass homeFILE, homeFOLD, supportFOLD, desktopFOLD, resourcesFOLD;

// Sets homeFILE, homeFOLD and supportFOLD, once (homeFileSetup records that
// it ran); a support folder that cannot be made is the fatal error "Couldn't
// create the game's data folder." with its path and what is wrong.
extern uint8_t homeFileSetup;
void SetUpHomeFile();
// Closes the record and makes it a copy of homeFILE.
FileClass* DefaultFile(FileClass* file);

// The system's folders. Each marks the record a found folder.
Boolean FindApplicationSupportFolder(FileClass* file, Boolean local);  // the found flag
void FindPreferencesFolder(FileClass* file, Boolean local);
void FindDesktopFolder(FileClass* file);
void FindTemporaryFolder(FileClass* file);
void FindSharedFolder(FileClass* file);

// Looks in `folder` for an item of that name and kind, with that creator and
// type, trying the exact name first and then the name without regard to
// letter case; an empty name matches the first file. 0 (the record refers to
// the item, aliases resolved), -1 when the folder is not valid or nothing
// matches, or a failure reading an item.
OSErr FindFile(FileClass* file, ConstStringPtr name, FileClass* folder, OSType creator = kAnyCode,
               OSType type = kAnyCode, int8_t kind = kAnyItem);
OSErr FindFile(FileClass* file, const char* name, FileClass* folder, OSType creator = kAnyCode,
               OSType type = kAnyCode, int8_t kind = kAnyItem);
// As FindFile of any kind, except that any failure reading an item ends the search.
OSErr FindApplicationPackage(FileClass* file, ConstStringPtr name, OSType creator, OSType type,
                             FileClass* folder);
Boolean FileExistsInFolder(const char* name, FileClass* folder);
// The path (found as the lookups above find it) can be opened for reading.
Boolean FileExists(const char* path);
// An item of exactly that name (letter case included) is in the folder.
Boolean FileNameExists(ConstStringPtr name, FileClass* folder);

// The number of items (files and folders) in the folder whose extension (the
// text after the last ".") is the given one, or of all items for an empty
// extension; their names go to `names` when given (emptied first). -1 for a
// nil folder, -2 for one that is not valid, with `names` untouched.
int16_t CountFilesInFolder(const FSRef* folder, const char* extension, Array<std::string>* names);

// Creation: the record then refers to the new item. dupFNErr when the name
// is taken. The creator and type are not kept: the file system derives them.
OSErr CreateFile(FileClass* file, ConstStringPtr name, FileClass* folder, OSType creator = kAnyCode,
                 OSType type = kAnyCode);
OSErr CreateFile(FileClass* file, const char* name, FileClass* folder, OSType creator = kAnyCode,
                 OSType type = kAnyCode);
OSErr CreateFolder(FileClass* file, ConstStringPtr name, FileClass* folder);
OSErr CreateFolder(FileClass* file, const char* name, FileClass* folder);
OSErr CreateFilePackage(FileClass* file, ConstStringPtr name, FileClass* folder);

// Finds the file (or folder), or makes it when there is none; *created (when
// given) tells which.
OSErr FindNewFile(FileClass* file, ConstStringPtr name, FileClass* folder, OSType creator = kAnyCode,
                  OSType type = kAnyCode, Boolean* created = nullptr);
OSErr FindNewFile(FileClass* file, const char* name, FileClass* folder, Boolean* created = nullptr);
OSErr FindNewFolder(FileClass* file, ConstStringPtr name, FileClass* folder, Boolean* created = nullptr);
OSErr FindNewFolder(FileClass* file, const char* name, FileClass* folder, Boolean* created = nullptr);

// Renames the item where it lies (names of up to 255 characters); the
// reference follows it. dupFNErr when the name is taken.
OSErr FSRefRename255(FSRef* ref, ConstStringPtr name);
OSErr FSRefRename(FSRef* ref, const char* name);

OSErr GetFolderParent(const FSRef* ref, FSRef* parent);
OSErr GetParentFolder(const FSRef* ref, FileClass* folder);

// The count at the end of a copy's name: -1 for a name ending in " copy"
// (unchanged); the number after " copy " (or, with numbersOnly, after any
// five or more characters), which is removed from the name; 0 otherwise.
int32_t StripCopyCount(StringPtr name, Boolean numbersOnly);
// Changes the name until no item of that name is in the folder: "Notes.txt"
// becomes "Notes copy.txt", "Notes copy 1.txt", ... (with numbersOnly
// "Notes 2.txt", "Notes 3.txt", ...). The name stays within 31 characters:
// the stem is shortened to make room for the count.
void UniqueFileName(StringPtr name, FileClass* folder, Boolean numbersOnly);

// Opens the application's data file "<short name> <name>" beside the
// application (a file of the application's creator and the given type);
// missing or unopenable, it is a fatal error.
void OpenGameFile(FileClass* file, ConstStringPtr name, OSType type);
// The name of one of the application's own files: its short name, a space
// and the suffix.
void GameFileName(ConstStringPtr suffix, Str255 name);
// The fatal error of such a file that could not be "found" or "opened".
void GameFileFailure(ConstStringPtr name, const char* failure);
// Opens the file of that name in the folder of that name beside the
// application (or beside the application itself for an empty folder name),
// reporting a failure as a fatal error when asked to. The file stays open in
// a record of the file layer's own, until the next call.
void SwitchFileName(ConstStringPtr fileName, ConstStringPtr folderName, Boolean report);

// Moves the item to the Trash; an older item of the same name there is first
// renamed as a copy. The record then refers to the item in the Trash.
OSErr MoveToTrash(FileClass* file);
