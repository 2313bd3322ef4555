#include "platform/file_forks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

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

// The temporary files of a save of `name` are named "." + name + "." and six
// letters or digits (mkostemp's pattern).
constexpr size_t kTemporarySuffixLength = 6;

bool IsTemporaryOf(const std::string& item, const std::string& name) {
    const std::string prefix = "." + name + ".";
    if (item.size() != prefix.size() + kTemporarySuffixLength || item.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < item.size(); i++)
        if (!std::isalnum(static_cast<unsigned char>(item[i]))) return false;
    return true;
}

// Removes the temporary files that saves of `path` killed between writing
// and renaming left beside it (regular files only; nothing else is touched).
void RemoveLeftoverTemporaries(const std::string& path) {
    const std::string name = PlatformLastName(path);
    DIR* folder = opendir(PlatformParentPath(path).c_str());
    if (!folder) return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(folder))
        if (IsTemporaryOf(entry->d_name, name)) leftovers.push_back(entry->d_name);
    const int folderFd = dirfd(folder);
    for (const std::string& leftover : leftovers) {
        struct stat item {};
        if (fstatat(folderFd, leftover.c_str(), &item, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(item.st_mode))
            unlinkat(folderFd, leftover.c_str(), 0);
    }
    closedir(folder);
}

// Flushes a folder's entries, so that a rename in it survives a power loss.
// Best effort: some file systems cannot flush a folder, and the rename has
// been made by then whatever this says.
void FlushFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes the bytes into a new temporary file in the folder of `path`, with
// the permissions of the file it will replace; the temporary's path is
// returned in `temporary`.
PlatformReplaceFault nextReplaceFAULT = PlatformReplaceFault::none;

OSErr WriteTemporaryBeside(const std::string& path, const void* data, size_t count, std::string* temporary) {
    std::string pattern = PlatformJoinPath(PlatformParentPath(path), '.' + PlatformLastName(path) + ".XXXXXX");
    int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
    const bool failWrite = std::exchange(nextReplaceFAULT, PlatformReplaceFault::none) == PlatformReplaceFault::write;
    OSErr result = WriteAll(fd, data, failWrite ? count / 2 : count);
    if (failWrite && result == noErr) result = ioErr;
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

namespace {
// The items refused so far in this run, with what was last wrong with each:
// each is reported once, however often its reader comes back to it.
std::map<std::string, std::string> refusedItems;

void ReportRefusal(const std::string& path, const char* what) {
    if (!refusedItems.insert_or_assign(path, what).second) return;
    PlatformReportUnusableFile(path, what);
}

const char* KindOfNonFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a named pipe (FIFO), not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is a device, not a file";
}
}  // namespace

int PlatformOpenRegularFile(const std::string& path, bool writable, OSErr* result) {
    OSErr unasked;
    if (!result) result = &unasked;
    // Non-blocking, so that opening a FIFO does not wait for a writer; no
    // terminal becomes the controlling one.
    int fd = open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        *result = PlatformResultOfErrno(error);
        if (error == ELOOP) {
            ReportRefusal(path, "its symbolic links lead round in a loop");
            *result = paramErr;
        } else if (error == EISDIR) {
            ReportRefusal(path, KindOfNonFile(S_IFDIR));
        } else if (error == EACCES) {
            ReportRefusal(path, "permission denied");
        }
        return -1;
    }
    struct stat item {};
    if (fstat(fd, &item) != 0 || !S_ISREG(item.st_mode)) {
        close(fd);
        ReportRefusal(path, KindOfNonFile(item.st_mode));
        *result = paramErr;  // a folder, FIFO, device or socket holds no file's data
        return -1;
    }
    // Reads of a regular file never wait anyway; clear the flag all the same
    // for whoever keeps the descriptor.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    *result = noErr;
    return fd;
}

bool PlatformRefusalReported(const std::string& path) { return refusedItems.count(path) != 0; }

std::string PlatformRefusalReason(const std::string& path) {
    const auto refused = refusedItems.find(path);
    return refused == refusedItems.end() ? std::string() : refused->second;
}

void PlatformReportUnusableFile(const std::string& path, const std::string& what) {
    static std::set<std::string> reported;
    if (reported.insert(path).second)
        std::fprintf(stderr, "The file \"%s\" cannot be used: %s.\n", path.c_str(), what.c_str());
}

FILE* PlatformOpenRegularStream(const std::string& path, OSErr* result) {
    OSErr unasked;
    if (!result) result = &unasked;
    int fd = PlatformOpenRegularFile(path, false, result);
    if (fd < 0) return nullptr;
    FILE* stream = fdopen(fd, "rb");
    if (!stream) {
        *result = LastError();
        close(fd);
    }
    return stream;
}

bool PlatformStreamIsRegularFile(FILE* stream) {
    struct stat item {};
    return stream && fstat(fileno(stream), &item) == 0 && S_ISREG(item.st_mode);
}

OSErr PlatformOpenFork(const std::string& path, bool writable, int16_t* fork) {
    if (writable) {
        OSErr lock = PlatformCheckLock(path);
        if (lock == fLckdErr || lock == wPrErr) return permErr;
    }
    OSErr opened = noErr;
    int fd = PlatformOpenRegularFile(path, writable, &opened);
    if (fd < 0) return opened;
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
    RemoveLeftoverTemporaries(target);
    std::string temporary;
    const bool failRename = nextReplaceFAULT == PlatformReplaceFault::rename;
    result = WriteTemporaryBeside(target, data, count, &temporary);
    if (result != noErr) return result;
    if (failRename || rename(temporary.c_str(), target.c_str()) != 0) {
        nextReplaceFAULT = PlatformReplaceFault::none;
        result = failRename ? OSErr(fBsyErr) : LastError();
        unlink(temporary.c_str());
        return result;
    }
    FlushFolder(PlatformParentPath(target));
    return noErr;
}

void PlatformFailNextReplace(PlatformReplaceFault fault) { nextReplaceFAULT = fault; }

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
    OSErr result = noErr;
    int fd = PlatformOpenRegularFile(path, false, &result);
    if (fd < 0) return result == paramErr ? OSErr(mapReadErr) : result;
    struct stat item {};
    if (fstat(fd, &item) != 0)
        result = PlatformResultOfErrno(errno);
    else if (uint64_t(item.st_size) > maxSize)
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
