#include "platform/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/files.h"
#include "platform/result_codes.h"
#include "platform/user_folders.h"

namespace {
std::string TrashRoot() { return PlatformGetUserFolders().dataHome + "/Trash"; }
std::string InfoFolder() { return TrashRoot() + "/info"; }
std::string InfoPath(const std::string& name) { return InfoFolder() + "/" + name + ".trashinfo"; }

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

// Claims the record's name (created exclusively, as the Trash's rules ask)
// and writes it.
OSErr WriteInfoRecord(const std::string& name, const std::string& originalPath) {
    int fd = open(InfoPath(name).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return PlatformResultOfErrno(errno);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    std::string text = "[Trash Info]\nPath=" + EscapedPath(originalPath) + "\nDeletionDate=" + date + "\n";
    bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
    close(fd);
    if (!written) {
        unlink(InfoPath(name).c_str());
        return ioErr;
    }
    return noErr;
}

bool ItemExists(const std::string& path) {
    struct stat item {};
    return lstat(path.c_str(), &item) == 0;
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
    // A record without its item is left over from an interrupted move: the
    // name is free again.
    unlink(InfoPath(name).c_str());
    OSErr result = WriteInfoRecord(name, path);
    if (result != noErr) return result;
    result = PlatformRenameItem(path, destination);
    if (result != noErr) unlink(InfoPath(name).c_str());
    return result;
}

OSErr PlatformRenameInTrash(const std::string& name, const std::string& newName) {
    std::string files = PlatformTrashFolder();
    if (files.empty()) return dirNFErr;
    OSErr result = PlatformRenameItem(files + "/" + name, files + "/" + newName);
    if (result != noErr) return result;
    // The record follows its item; a missing record is not the caller's failure.
    unlink(InfoPath(newName).c_str());
    rename(InfoPath(name).c_str(), InfoPath(newName).c_str());
    return noErr;
}
