// A folder of the test process's own for the files its tests write and read
// back (hero files, the headless program's home). ctest runs many test
// processes side by side, and several builds' suites may run on one machine
// at once: a file name fixed in a shared folder would be written, replaced
// or removed by another process in the middle of a test. The folder is made
// on first use and removed, with everything in it, when the process exits.
#pragma once

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace scratch_folder {

inline std::string& Path() {
    static std::string path;
    return path;
}

// The process that made the folder: a child forked by a death test runs the
// exit handlers too, and must not take the folder from under its parent.
inline pid_t& Maker() {
    static pid_t maker = 0;
    return maker;
}

inline int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
    chmod(path, 0700);
    return std::remove(path);
}

inline void RemoveAtExit() {
    if (getpid() == Maker()) nftw(Path().c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace scratch_folder

// The process's own folder in /tmp; empty when none could be made.
inline const std::string& ProcessScratchFolder() {
    std::string& path = scratch_folder::Path();
    if (!path.empty()) return path;
    char pattern[] = "/tmp/dtv-test-XXXXXX";
    if (!mkdtemp(pattern)) return path;
    path = pattern;
    scratch_folder::Maker() = getpid();
    std::atexit(scratch_folder::RemoveAtExit);
    return path;
}

// A path for the named file or folder inside the process's own folder. A
// process that cannot make its folder stops here: its tests would otherwise
// write into the root folder.
inline std::string ScratchPath(const std::string& name) {
    const std::string& folder = ProcessScratchFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "No folder of the test process's own could be made in /tmp.\n");
        std::abort();
    }
    return folder + "/" + name;
}
