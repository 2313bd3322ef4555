#include "platform/file_forks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
OSErr LastError() { return PlatformResultOfErrno(errno); }

OSErr WriteAll(int fd, const void* data, size_t count) {
    auto* bytes = static_cast<const uint8_t*>(data);
    while (count > 0) {
        ssize_t written = write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        bytes += written;
        count -= size_t(written);
    }
    return noErr;
}

// Writes the bytes into a new temporary file in the folder of `path`, with
// the permissions of the file it will replace; the temporary's path is
// returned in `temporary`.
OSErr WriteTemporaryBeside(const std::string& path, const void* data, size_t count, std::string* temporary) {
    std::string pattern = PlatformJoinPath(PlatformParentPath(path), "." + PlatformLastName(path) + ".XXXXXX");
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
    OSErr result = WriteAll(fd, data, count);
    if (result == noErr && fsync(fd) != 0) result = LastError();
    if (close(fd) != 0 && result == noErr) result = LastError();
    if (result != noErr) {
        unlink(pattern.c_str());
        return result;
    }
    *temporary = pattern;
    return noErr;
}
}  // namespace

OSErr PlatformOpenFork(const std::string& path, bool writable, int16_t* fork) {
    if (writable) {
        OSErr lock = PlatformCheckLock(path);
        if (lock == fLckdErr || lock == wPrErr) return permErr;
    }
    int fd = open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat item {};
    if (fstat(fd, &item) != 0 || S_ISDIR(item.st_mode)) {
        close(fd);
        return paramErr;  // a folder has no data to open
    }
    if (fd == 0 || fd > INT16_MAX) {
        // 0 means "no fork" to the engine, and fork numbers are 16 bits wide.
        int moved = fd == 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 1) : -1;
        close(fd);
        if (moved < 0 || moved > INT16_MAX) {
            if (moved >= 0) close(moved);
            return tmfoErr;
        }
        fd = moved;
    }
    *fork = int16_t(fd);
    return noErr;
}

OSErr PlatformCloseFork(int16_t fork) {
    if (fork <= 0) return paramErr;
    return PlatformResultOfCall(close(fork));
}

OSErr PlatformGetForkSize(int16_t fork, int64_t* size) {
    struct stat item {};
    if (fstat(fork, &item) != 0) return LastError();
    *size = item.st_size;
    return noErr;
}

OSErr PlatformSetForkSize(int16_t fork, int64_t size) {
    return PlatformResultOfCall(ftruncate(fork, off_t(size)));
}

OSErr PlatformReadFork(int16_t fork, int64_t offset, void* buffer, int32_t count, int32_t* actual) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    int32_t total = 0;
    while (total < count) {
        ssize_t got = pread(fork, bytes + total, size_t(count - total), off_t(offset + total));
        if (got < 0) {
            if (errno == EINTR) continue;
            if (actual) *actual = total;
            return LastError();
        }
        if (got == 0) break;
        total += int32_t(got);
    }
    if (actual) *actual = total;
    return total < count ? eofErr : noErr;
}

OSErr PlatformWriteFork(int16_t fork, int64_t offset, const void* data, int32_t count) {
    auto* bytes = static_cast<const uint8_t*>(data);
    int32_t total = 0;
    while (total < count) {
        ssize_t written = pwrite(fork, bytes + total, size_t(count - total), off_t(offset + total));
        if (written < 0) {
            if (errno == EINTR) continue;
            return LastError();
        }
        total += int32_t(written);
    }
    return noErr;
}

OSErr PlatformReplaceFileContents(const std::string& path, const void* data, size_t count) {
    std::string target;
    OSErr result = PlatformResolveLinks(path, &target);
    if (result == fnfErr) target = path;  // a new file
    else if (result != noErr) return result;
    std::string temporary;
    result = WriteTemporaryBeside(target, data, count, &temporary);
    if (result != noErr) return result;
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        result = LastError();
        unlink(temporary.c_str());
    }
    return result;
}

OSErr PlatformReplaceForkContents(int16_t fork, const std::string& path, const void* data, size_t count) {
    int flags = fcntl(fork, F_GETFL);
    if (flags < 0) return LastError();
    if ((flags & O_ACCMODE) == O_RDONLY) return wrPermErr;
    OSErr result = PlatformReplaceFileContents(path, data, count);
    if (result != noErr) return result;
    // Point the fork's number at the new file, so that every record sharing
    // the fork sees the new contents.
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return LastError();
    int moved = dup3(fd, fork, O_CLOEXEC);
    close(fd);
    return PlatformResultOfCall(moved);
}
