/*
 * Wraps the POSIX file calls, turning errno into the engine's result codes through one switch, and
 * splits and joins paths as plain text. Tolerant lookup is built in layers: the path walk resolves
 * one component at a time, that lookup tries the exact name before searching a folder listing, and
 * the listing leaves out resource companions. Nothing is remembered here between calls, but
 * relative paths depend on the process's working directory.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "platform/result_codes.h"

// Several errno values share a code, so the cause cannot be recovered from the result: a folder
// that is not empty and a busy file both give fBsyErr. Values not named become ioErr.
OSErr PlatformResultOfErrno(int error) {
    switch (error) {
        case 0: return noErr;
        case ENOENT: return fnfErr;
        case ENOTDIR: return dirNFErr;
        case EEXIST: return dupFNErr;
        case ENOTEMPTY:
        case EBUSY:
        case ETXTBSY: return fBsyErr;
        case EACCES:
        case EPERM: return permErr;
        case EROFS: return wPrErr;
        case ENOSPC:
        case EDQUOT: return dskFulErr;
        case EMFILE:
        case ENFILE: return tmfoErr;
        case ENAMETOOLONG:
        case EILSEQ: return bdNamErr;
        case EINVAL:
        case EISDIR:
        case EFAULT: return paramErr;
        case EBADF: return wrPermErr;
        case ELOOP: return fnfErr;
        case ENOMEM: return memFullErr;
        case EXDEV: return diffVolErr;
        case ENODEV:
        case ENXIO: return nsvErr;
        default: return ioErr;
    }
}

OSErr PlatformResultOfCall(int systemResult) {
    return systemResult < 0 ? PlatformResultOfErrno(errno) : OSErr(noErr);
}

namespace {
// Must run straight after the failed call, before another call can overwrite errno.
OSErr LastError() { return PlatformResultOfErrno(errno); }

// With lstat a link counts as existing even when its target is gone, so lookups find it and the
// rename fallback will not replace it.
bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// A leading "._" is enough by itself, but ".rsrc" counts only beside its base file: "map.rsrc" is
// a companion when "map" is in the same folder, and an ordinary item when it is not.
bool IsResourceCompanion(const std::string& name, const std::set<std::string>& names) {
    if (name.size() > 2 && name.compare(0, 2, "._") == 0) return true;
    const std::string suffix = ".rsrc";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return names.count(name.substr(0, name.size() - suffix.size())) != 0;
}
}  // namespace

OSErr PlatformGetCreationTime(const std::string& path, int64_t* unixSeconds) {
    struct statx item {};
    // statx can succeed without supplying a birth time; the returned mask tells whether it did,
    // and the modification time stands in otherwise.
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &item) != 0)
        return LastError();
    *unixSeconds = (item.stx_mask & STATX_BTIME) ? item.stx_btime.tv_sec : item.stx_mtime.tv_sec;
    return noErr;
}

OSErr PlatformGetItemInfo(const std::string& path, PlatformItemInfo* info) {
    struct stat item {};
    if (path.empty()) return fnfErr;
    if (lstat(path.c_str(), &item) != 0) return LastError();
    info->isLink = S_ISLNK(item.st_mode);
    struct stat target {};
    // A failure of this second, link-following call is not reported: a broken link gives isLink
    // true, isFolder false and noErr.
    info->isFolder = stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode);
    return noErr;
}

OSErr PlatformResolveLinks(const std::string& path, std::string* target) {
    std::string current = path;
    // The bound ends a loop of links, which would never arrive at an item that is not a link.
    for (int step = 0; step < 40; step++) {
        struct stat item {};
        if (lstat(current.c_str(), &item) != 0) return LastError();
        if (!S_ISLNK(item.st_mode)) {
            *target = current;
            return noErr;
        }
        char link[4096];
        ssize_t length = readlink(current.c_str(), link, sizeof link - 1);
        if (length < 0) return LastError();
        // readlink writes no terminating zero, so the length must come from its result.
        std::string next(link, size_t(length));
        // A relative link starts from the folder that holds it: "/a/b" pointing to "c" leads to
        // "/a/c".
        current = next[0] == '/' ? next : PlatformJoinPath(PlatformParentPath(current), next);
    }
    return PlatformResultOfErrno(ELOOP);
}

OSErr PlatformListFolder(const std::string& folder, std::vector<std::string>* names, bool withCompanions) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return LastError();
    // All names are gathered before filtering, because readdir's order is arbitrary and a ".rsrc"
    // name can be judged only once its neighbours are known. The set also supplies the byte order.
    std::set<std::string> found;
    while (const dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") found.insert(name);
    }
    closedir(dir);
    names->clear();
    for (const std::string& name : found)
        if (withCompanions || !IsResourceCompanion(name, found)) names->push_back(name);
    return noErr;
}

// Bytes outside A-Z must match exactly, accented UTF-8 letters included. The size test comes first
// because std::equal reads as many bytes of b as a has.
bool PlatformNamesMatchIgnoringCase(const std::string& a, const std::string& b) {
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

std::string PlatformFindItem(const std::string& folder, const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return std::string();
    std::string exact = PlatformJoinPath(folder, name);
    if (Exists(exact)) return exact;
    std::vector<std::string> names;
    // This listing omits companions, so they are found by exact name only.
    if (PlatformListFolder(folder, &names) != noErr) return std::string();
    for (const std::string& candidate : names)
        if (PlatformNamesMatchIgnoringCase(candidate, name)) return PlatformJoinPath(folder, candidate);
    return std::string();
}

std::string PlatformFindExistingPath(const std::string& path) {
    if (path.empty()) return std::string();
    if (Exists(path)) return path;
    std::string current = path[0] == '/' ? std::string("/") : PlatformWorkingDirectory();
    size_t start = 0;
    // Each pass takes the text up to the next slash. "/Data/Maps" yields an empty part, which is
    // skipped, then "Data" and "Maps"; start then becomes 11, past the size of 10, and the loop
    // ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = PlatformParentPath(current);
            continue;
        }
        current = PlatformFindItem(current, part);
        if (current.empty()) return current;
    }
    return current;
}

OSErr PlatformCreateFile(const std::string& path) {
    // O_EXCL makes the existence test and the creation one step, so an existing file is neither
    // opened nor truncated.
    int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return LastError();
    close(fd);
    return noErr;
}

OSErr PlatformCreateFolder(const std::string& path) {
    return PlatformResultOfCall(mkdir(path.c_str(), 0777));
}

OSErr PlatformCreateFolderPath(const std::string& path, unsigned mode) {
    struct stat item {};
    if (stat(path.c_str(), &item) == 0) return S_ISDIR(item.st_mode) ? noErr : dupFNErr;
    std::string parent = PlatformParentPath(path);
    // The recursion climbs until a folder exists; the root is its own parent, and this test stops
    // it there.
    if (parent != path) {
        OSErr result = PlatformCreateFolderPath(parent, mode);
        if (result != noErr) return result;
    }
    // EEXIST counts as success because another process may make the folder after the stat above.
    if (mkdir(path.c_str(), mode_t(mode)) == 0 || errno == EEXIST) return noErr;
    return LastError();
}

OSErr PlatformRenameItem(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return noErr;
    if (errno != EINVAL && errno != ENOSYS) return LastError();
    // A file system without the no-replace rename: check, then rename.
    if (Exists(to)) return dupFNErr;
    return PlatformResultOfCall(rename(from.c_str(), to.c_str()));
}

OSErr PlatformDeleteItem(const std::string& path) {
    struct stat item {};
    if (lstat(path.c_str(), &item) != 0) return LastError();
    // Since lstat was used, a link to a folder goes to unlink, which removes the link and leaves
    // the folder alone.
    int result = S_ISDIR(item.st_mode) ? rmdir(path.c_str()) : unlink(path.c_str());
    return PlatformResultOfCall(result);
}

OSErr PlatformCheckLock(const std::string& path) {
    struct stat item {};
    if (stat(path.c_str(), &item) != 0) return LastError();
    // The owner's write bit is the item's lock: it holds even for the
    // superuser, whom the file system itself would let write anything.
    if (!(item.st_mode & S_IWUSR)) return fLckdErr;
    if (access(path.c_str(), W_OK) == 0) return noErr;
    if (errno == EROFS) return wPrErr;
    if (errno == EACCES || errno == EPERM) return fLckdErr;
    return LastError();
}

// Trailing slashes are ignored, so "/a/b/" gives "/a". A bare name gives ".", and the root gives
// itself.
std::string PlatformParentPath(const std::string& path) {
    size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') end--;
    size_t slash = path.rfind('/', end - 1);
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Skips trailing slashes as the parent lookup does: "/a/b/" gives "b". The root has no last name
// and gives an empty string.
std::string PlatformLastName(const std::string& path) {
    size_t end = path.size();
    while (end > 1 && path[end - 1] == '/') end--;
    size_t slash = path.rfind('/', end - 1);
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start, end - start);
}

std::string PlatformJoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string PlatformWorkingDirectory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

OSErr PlatformSetWorkingDirectory(const std::string& path) {
    return PlatformResultOfCall(chdir(path.c_str()));
}

int PlatformOpenFileCount() {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return 0;
    int count = 0;
    while (const dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.') count++;
    closedir(dir);
    // With descriptors 0, 1 and 2 open, the listing shows four entries and the result is 3.
    return count - 1;  // the listing's own descriptor
}
