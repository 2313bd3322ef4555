#include "platform/file_forks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
// Open forks by number. Numbers are handed out in turn, so a number comes
// back only after 32,766 others: a record still holding the number of a fork
// closed through a copy of it reaches no other file.
std::map<int16_t, int> forks;
int16_t lastForkNumber = 0;

int16_t NewForkNumber() {
    for (int tries = 0; tries < INT16_MAX; tries++) {
        lastForkNumber = lastForkNumber == INT16_MAX ? 1 : int16_t(lastForkNumber + 1);
        if (!forks.count(lastForkNumber)) return lastForkNumber;
    }
    return 0;
}

int DescriptorOf(int16_t fork) {
    auto found = forks.find(fork);
    return found == forks.end() ? -1 : found->second;
}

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
    int16_t number = NewForkNumber();
    if (number == 0) {
        close(fd);
        return tmfoErr;
    }
    forks[number] = fd;
    *fork = number;
    return noErr;
}

OSErr PlatformCloseFork(int16_t fork) {
    int fd = DescriptorOf(fork);
    if (fd < 0) return fnOpnErr;
    forks.erase(fork);
    return PlatformResultOfCall(close(fd));
}

OSErr PlatformGetForkSize(int16_t fork, int64_t* size) {
    int fd = DescriptorOf(fork);
    if (fd < 0) return fnOpnErr;
    struct stat item {};
    if (fstat(fd, &item) != 0) return LastError();
    *size = item.st_size;
    return noErr;
}

OSErr PlatformSetForkSize(int16_t fork, int64_t size) {
    int fd = DescriptorOf(fork);
    if (fd < 0) return fnOpnErr;
    return PlatformResultOfCall(ftruncate(fd, off_t(size)));
}

OSErr PlatformReadFork(int16_t fork, int64_t offset, void* buffer, int32_t count, int32_t* actual) {
    if (actual) *actual = 0;
    int fd = DescriptorOf(fork);
    if (fd < 0) return fnOpnErr;
    auto* bytes = static_cast<uint8_t*>(buffer);
    int32_t total = 0;
    while (total < count) {
        ssize_t got = pread(fd, bytes + total, size_t(count - total), off_t(offset + total));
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
    int fd = DescriptorOf(fork);
    if (fd < 0) return fnOpnErr;
    auto* bytes = static_cast<const uint8_t*>(data);
    int32_t total = 0;
    while (total < count) {
        ssize_t written = pwrite(fd, bytes + total, size_t(count - total), off_t(offset + total));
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
    int fd = DescriptorOf(fork);
    if (fd < 0) return fnOpnErr;
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return LastError();
    if ((flags & O_ACCMODE) == O_RDONLY) return wrPermErr;
    OSErr result = PlatformReplaceFileContents(path, data, count);
    if (result != noErr) return result;
    // The fork now reads and writes the new file.
    int replacement = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (replacement < 0) return LastError();
    close(fd);
    forks[fork] = replacement;
    return noErr;
}

OSErr PlatformReadWholeFile(const std::string& path, size_t maxSize, std::vector<uint8_t>* out) {
    // Opened without blocking, so that a pipe with no writer cannot hold the
    // reader; its type is checked before anything is read.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return PlatformResultOfErrno(errno);
    struct stat item {};
    OSErr result = noErr;
    if (fstat(fd, &item) != 0)
        result = PlatformResultOfErrno(errno);
    else if (!S_ISREG(item.st_mode) || uint64_t(item.st_size) > maxSize)
        result = mapReadErr;
    if (result == noErr) {
        out->resize(size_t(item.st_size));
        size_t done = 0;
        while (done < out->size()) {
            ssize_t count = read(fd, out->data() + done, out->size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) {
                result = count < 0 ? PlatformResultOfErrno(errno)
                                   : OSErr(mapReadErr);  // the file shrank meanwhile
                break;
            }
            done += size_t(count);
        }
    }
    close(fd);
    return result;
}
