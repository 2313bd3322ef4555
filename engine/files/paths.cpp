/*
 * Builds the application's folder paths, converts between references and path texts, and manages
 * two current folders: the process's working directory and the engine's default folder.
 * JXSetDefault checks a folder before making it the default, and RealignCWD then moves the working
 * directory after it. The SwitchTo functions all end in the FSRef form of SwitchToFileParent,
 * which makes these two calls in that order. The default folder and both stacks are globals shared
 * by the whole process.
 */
#include "engine/files/paths.h"

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/application.h"
#include "engine/files/file_finding.h"
#include "engine/text/text_encoding.h"
#include "platform/result_codes.h"
#include "platform/user_folders.h"

namespace {
constexpr size_t kLongestPath = 1024;
constexpr OSStatus kFrameworkFailure = -4960;

// The default folder; empty until first set, meaning the working directory.
std::string defaultFolder;
std::vector<std::string> cwdStack;
std::vector<std::string> defaultFolderStack;

std::string DefaultFolder() { return defaultFolder.empty() ? PlatformWorkingDirectory() : defaultFolder; }
}  // namespace

std::string PathStr() { return "/"; }

std::string MacOSGetBundlePath() { return PlatformGetUserFolders().executableFolder; }

std::string GetBundlePath() { return MacOSGetBundlePath(); }

std::string GetResourcesPath() { return GetBundlePath() + PathStr() + "Resources"; }

std::string GetPreferencesPath() {
    FileClass dataFolder, applicationFolder;
    // When either folder cannot be found or made, the path is put together from the user's data
    // folder instead, and nothing is created.
    if (FindApplicationSupportFolder(&dataFolder, 0) &&
        FindNewFolder(&applicationFolder, APPL.name, &dataFolder) == noErr)
        return applicationFolder.ref.path;
    return PlatformGetUserFolders().dataHome + PathStr() + FileSystemName(APPL.name);
}

std::string LastPathItem(const char* path, uint8_t keepExtension) {
    std::string text = path ? path : "";
    size_t slash = text.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    // The dot is searched for in the whole path, so one before the last item must not count: in
    // "/a.b/c" the dot is at 2 and the item starts at 5, which gives "c".
    size_t dot = text.rfind('.');
    if (keepExtension || dot == std::string::npos || dot < start) return text.substr(start);
    return text.substr(start, dot - start);
}

OSStatus LoadFrameworkBundle(const char* name, void** bundle) {
    if (bundle) *bundle = nullptr;
    return kFrameworkFailure;
}

uint8_t InRosetta() { return 0; }

std::string PathOfFSRef(const FSRef* ref) {
    if (!ref || !FSRefIsValid(*ref) || ref->path.size() > kLongestPath) return std::string();
    return ref->path;
}

FSRef FSRefOfPath(const std::string& path) {
    std::string found = PlatformFindExistingPath(path);
    while (found.size() > 1 && found.back() == '/') found.pop_back();
    return FSRef{found};
}

FileClass FileClassOfPath(const std::string& path) {
    FileClass file;
    file.ref = FSRefOfPath(path);
    return file;
}

std::string UnicodePath(const std::string& path) {
    std::string separated = path;
    for (char& c : separated)
        if (c == '\\') c = '/';
    // The limit applies to the converted text, which can be longer: a Mac OS Roman letter above
    // 127 takes two or more bytes in UTF-8.
    std::string converted = ConvertCStrToUnicode(separated.c_str());
    return converted.size() > kLongestPath ? std::string() : converted;
}

void CheckFilePath(const FSRef* ref) { AlertDialog(PathOfFSRef(ref).c_str(), "", "OK"); }

OSErr JXSetDefault(const FSRef* folder, FSRef* previous) {
    if (!folder) return paramErr;
    // The checks come before either write, so on failure both the default folder and `previous`
    // stay as they were.
    PlatformItemInfo item{};
    OSErr result = PlatformGetItemInfo(folder->path, &item);
    if (result != noErr) return result;
    if (!item.isFolder) return dirNFErr;
    if (previous) previous->path = DefaultFolder();
    defaultFolder = folder->path;
    return noErr;
}

void RealignCWD() {
    if (PlatformSetWorkingDirectory(DefaultFolder()) != noErr) ErrorDialog("Can't get url", "", 0, 1);
}

OSErr RealignDefaultFolder() {
    FSRef cwd{PlatformWorkingDirectory()};
    return JXSetDefault(&cwd, nullptr);
}

Boolean SwitchToFolder(const std::string& path) {
    if (path.empty()) return 0;
    FSRef folder = FSRefOfPath(path);
    return SwitchToFolder(&folder);
}

Boolean SwitchToFolder(const FSRef* folder) { return SwitchToFileParent(folder); }

// The reference is taken as the folder itself; only the overload for path texts cuts off a file
// name first.
Boolean SwitchToFileParent(const FSRef* folder) {
    if (JXSetDefault(folder, nullptr) != noErr) return 0;
    RealignCWD();
    return 1;
}

Boolean SwitchToFileParent(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return 0;
    // The slash is kept so that "/a.txt" gives "/" and not an empty text, which SwitchToFolder
    // refuses.
    return SwitchToFolder(path.substr(0, slash + 1));
}

void PushCWD() { cwdStack.push_back(PlatformWorkingDirectory()); }

void PopCWD() {
    if (cwdStack.empty()) return;
    PlatformSetWorkingDirectory(cwdStack.back());
    cwdStack.pop_back();
}

// Saves the resolved folder: if none was set, the pop makes the working directory of this moment a
// fixed default, which no longer follows later changes.
void PushDefaultFolder() { defaultFolderStack.push_back(DefaultFolder()); }

void PopDefaultFolder() {
    if (defaultFolderStack.empty()) return;
    defaultFolder = defaultFolderStack.back();
    defaultFolderStack.pop_back();
}

// Each push needs its own PopDirectory, since the two stacks are also used separately and would
// otherwise get out of step.
void PushDirectory() {
    PushCWD();
    PushDefaultFolder();
}

void PopDirectory() {
    PopCWD();
    PopDefaultFolder();
}
