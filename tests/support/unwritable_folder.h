// A folder in which no item can be made or changed while this lives, the
// superuser included (the tests run as the superuser on CI): its write bits
// are cleared, and for the superuser, whom they do not stop, the file
// system's immutable flag is set. Both are put back when it goes.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

class UnwritableFolder {
public:
    explicit UnwritableFolder(const std::string& path) : path(path) {
        chmod(path.c_str(), 0555);
        immutable = geteuid() == 0 && SetImmutable(true);
    }
    ~UnwritableFolder() {
        if (immutable) SetImmutable(false);
        chmod(path.c_str(), 0755);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // False when the superuser could still write in it (a file system
    // without the immutable flag).
    bool Holds() const { return geteuid() != 0 || immutable; }

private:
    bool SetImmutable(bool on) const {
        const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY);
        if (folder < 0) return false;
        int flags = 0;
        bool done = ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(folder);
        return done;
    }

    std::string path;
    bool immutable = false;
};
