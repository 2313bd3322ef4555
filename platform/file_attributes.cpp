/*
 * Wraps POSIX calls on paths and turns their errno into the engine's result codes, keeping no
 * state between calls. Reading an item, then setting its mode and dates or remaking its link, acts
 * on the link itself. The containment and drop box tests do follow links, since they ask about the
 * folder reached.
 */
#include "platform/file_attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/files.h"
#include "platform/result_codes.h"

OSErr PlatformGetItemAttributes(const std::string& path, PlatformItemAttributes* attributes) {
    struct stat item {};
    if (lstat(path.c_str(), &item) != 0) return PlatformResultOfErrno(errno);
    attributes->isFolder = S_ISDIR(item.st_mode);
    attributes->isLink = S_ISLNK(item.st_mode);
    // Drops the file type bits: 0100644 becomes 0644.
    attributes->mode = uint32_t(item.st_mode & 07777);
    attributes->size = int64_t(item.st_size);
    attributes->accessed = item.st_atim;
    attributes->modified = item.st_mtim;
    return noErr;
}

OSErr PlatformSetItemMode(const std::string& path, uint32_t mode) {
    struct stat item {};
    if (lstat(path.c_str(), &item) != 0) return PlatformResultOfErrno(errno);
    // chmod follows links, so without this return the link's target would change mode.
    if (S_ISLNK(item.st_mode)) return noErr;
    return PlatformResultOfCall(chmod(path.c_str(), mode_t(mode & 07777)));
}

OSErr PlatformSetItemTimes(const std::string& path, const timespec& accessed, const timespec& modified) {
    const timespec times[2] = {accessed, modified};
    return PlatformResultOfCall(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW));
}

OSErr PlatformReadLink(const std::string& path, std::string* target) {
    char buffer[PATH_MAX];
    ssize_t length = readlink(path.c_str(), buffer, sizeof buffer);
    if (length < 0) return PlatformResultOfErrno(errno);
    // readlink cuts a long target without an error, so a full buffer may be incomplete and is
    // refused.
    if (size_t(length) == sizeof buffer) return bdNamErr;
    target->assign(buffer, size_t(length));
    return noErr;
}

OSErr PlatformMakeLink(const std::string& target, const std::string& path) {
    return PlatformResultOfCall(symlink(target.c_str(), path.c_str()));
}

// Climbs from the resolved inner path, comparing device and inode rather than text: /a/b/c against
// /a tests /a/b/c, /a/b, then /a, which matches.
OSErr PlatformIsWithin(const std::string& inner, const std::string& outer, bool* within) {
    struct stat target {};
    if (stat(outer.c_str(), &target) != 0) return PlatformResultOfErrno(errno);
    char* resolved = realpath(inner.c_str(), nullptr);
    if (!resolved) return PlatformResultOfErrno(errno);
    std::string path = resolved;
    std::free(resolved);
    *within = false;
    while (true) {
        struct stat item {};
        if (stat(path.c_str(), &item) != 0) return PlatformResultOfErrno(errno);
        if (item.st_dev == target.st_dev && item.st_ino == target.st_ino) {
            *within = true;
            return noErr;
        }
        // The root has been compared by now, so an outer of "/" still matches.
        if (path == "/") return noErr;
        path = PlatformParentPath(path);
    }
}

bool PlatformIsDropBox(const std::string& folder) {
    // For the owner, mode 0300 gives true and 0700 false; a missing folder fails the first test.
    return access(folder.c_str(), W_OK | X_OK) == 0 && access(folder.c_str(), R_OK) != 0;
}
