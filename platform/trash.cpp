#include "platform/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/files.h"
#include "platform/result_codes.h"
#include "platform/user_folders.h"

namespace {
constexpr char kRecordExtension[] = ".trashinfo";

std::string TrashRoot() { return PlatformGetUserFolders().dataHome + "/Trash"; }
std::string InfoFolder() { return TrashRoot() + "/info"; }
std::string InfoPath(const std::string& name) { return InfoFolder() + "/" + name + kRecordExtension; }

bool IsUnreservedInPath(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~' || c == '/';
}

// The record's "Path=" value: the original absolute path, percent-escaped.
std::string EscapedPath(const std::string& path) {
    std::string escaped;
    for (unsigned char c : path) {
        if (IsUnreservedInPath(c)) {
            escaped += char(c);
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            escaped += code;
        }
    }
    return escaped;
}

// The record's text for an item trashed from `originalPath` now.
std::string InfoText(const std::string& originalPath) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    return "[Trash Info]\nPath=" + EscapedPath(originalPath) + "\nDeletionDate=" + date + "\n";
}

// Writes the claimed record; a record that cannot be written whole goes.
OSErr WriteInfoRecord(int fd, const std::string& name, const std::string& text) {
    const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
    close(fd);
    if (written) return noErr;
    unlink(InfoPath(name).c_str());
    return ioErr;
}

bool ItemExists(const std::string& path) {
    struct stat item {};
    return lstat(path.c_str(), &item) == 0;
}

// A record is no older than this for a while after its move began: until
// then its item may still be on its way in (another program trashing at
// this moment writes the record first, too), so it is not taken for a
// leftover.
constexpr time_t kRecordSettleSeconds = 60;

// Records left without their item by moves cut short (a kill between the
// record and the item) are tidied away, whatever their name: a name that
// never comes back to the Trash would keep its empty record for ever. Only
// settled records whose item is missing from `files` go; the move under way
// writes its own record after this.
void TidyOrphanRecords(const std::string& files) {
    std::vector<std::string> names;
    if (PlatformListFolder(InfoFolder(), &names, true) != noErr) return;
    const size_t extension = std::strlen(kRecordExtension);
    const time_t now = std::time(nullptr);
    for (const std::string& record : names) {
        if (record.size() <= extension || record.compare(record.size() - extension, extension, kRecordExtension) != 0)
            continue;
        const std::string path = InfoFolder() + "/" + record;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || now - info.st_mtime < kRecordSettleSeconds) continue;
        if (!ItemExists(files + "/" + record.substr(0, record.size() - extension))) unlink(path.c_str());
    }
}

// Claims the name's record in the Trash before its item comes, by creating
// it exclusively (`make` does, with open's O_EXCL or link): a claimed name
// is never the item of another. A record whose item is not in the Trash is
// left over from an interrupted move and is tidied away, once.
template <class Make>
OSErr ClaimRecord(const std::string& files, const std::string& name, Make make) {
    for (int attempt = 0;; attempt++) {
        const int made = make();
        if (made >= 0) return noErr;
        if (errno != EEXIST || attempt > 0 || ItemExists(files + "/" + name)) return PlatformResultOfErrno(errno);
        unlink(InfoPath(name).c_str());
    }
}
}  // namespace

std::string PlatformTrashFolder() {
    if (PlatformCreateFolderPath(TrashRoot() + "/files", 0700) != noErr ||
        PlatformCreateFolderPath(InfoFolder(), 0700) != noErr)
        return std::string();
    return TrashRoot() + "/files";
}

OSErr PlatformMoveToTrash(const std::string& path) {
    std::string files = PlatformTrashFolder();
    if (files.empty()) return dirNFErr;
    std::string name = PlatformLastName(path);
    std::string destination = files + "/" + name;
    if (!ItemExists(path)) return fnfErr;
    if (ItemExists(destination)) return dupFNErr;
    TidyOrphanRecords(files);
    // The record first, the item after it, so that no item ever lies in the
    // Trash without its record: a move cut short leaves at most a record
    // without its item, which a later move tidies away.
    int fd = -1;
    OSErr result = ClaimRecord(files, name, [&] {
        fd = open(InfoPath(name).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        return fd;
    });
    if (result == noErr) result = WriteInfoRecord(fd, name, InfoText(path));
    if (result != noErr) return result;
    result = PlatformRenameItem(path, destination);
    if (result != noErr) unlink(InfoPath(name).c_str());
    return result;
}

OSErr PlatformRenameInTrash(const std::string& name, const std::string& newName) {
    std::string files = PlatformTrashFolder();
    if (files.empty()) return dirNFErr;
    if (!ItemExists(files + "/" + name)) return fnfErr;
    if (ItemExists(files + "/" + newName)) return dupFNErr;
    // The new name's record is claimed first (a second name of the item's
    // record, or a fresh one when the item came without), then the item
    // moves, then the old name's record goes: cut short anywhere, the Trash
    // holds at most a record without its item, never an item without one.
    const bool hadRecord = ItemExists(InfoPath(name));
    int fd = -1;
    OSErr result = ClaimRecord(files, newName, [&] {
        if (hadRecord) return link(InfoPath(name).c_str(), InfoPath(newName).c_str());
        fd = open(InfoPath(newName).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        return fd;
    });
    if (result == noErr && !hadRecord) result = WriteInfoRecord(fd, newName, InfoText(files + "/" + name));
    if (result != noErr) return result;
    result = PlatformRenameItem(files + "/" + name, files + "/" + newName);
    unlink(InfoPath(result == noErr ? name : newName).c_str());
    return result;
}
