#include "platform/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "platform/user_dirs_file.h"

namespace {
std::optional<PlatformUserFolders> folders;

// An XDG variable counts only when it holds an absolute path.
std::string AbsoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return (value && value[0] == '/') ? std::string(value) : std::string();
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string PlatformExecutableFolder() {
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    std::string executable(path, size_t(length));
    size_t slash = executable.rfind('/');
    return slash == 0 ? std::string("/") : executable.substr(0, slash);
}

namespace {

std::string HomeFolder() {
    std::string home = AbsoluteEnvironmentPath("HOME");
    if (!home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    return (entry && entry->pw_dir) ? std::string(entry->pw_dir) : std::string("/");
}

// The first folder of: the desktop named in user-dirs.dirs (which wins over
// the environment, as with the desktop's own tools), the one the environment
// (or the test seam) names, ~/Desktop; else the home folder. A
// named desktop that is not there is passed over as if unnamed: the desktop
// only receives exports, and a missing one must not keep the game from
// starting.
std::string DesktopFolder(const PlatformUserFolders& f) {
    for (const std::string& named : {PlatformDesktopInUserDirs(f.configHome, f.home), f.desktop, f.home + "/Desktop"})
        if (IsFolder(named)) return named;
    return f.home;
}

void FillDerivedFolders(PlatformUserFolders& f) {
    if (f.dataHome.empty()) f.dataHome = f.home + "/.local/share";
    if (f.configHome.empty()) f.configHome = f.home + "/.config";
    f.desktop = DesktopFolder(f);
    if (f.temporary.empty()) f.temporary = "/tmp";
}

PlatformUserFolders FoldersFromEnvironment() {
    PlatformUserFolders f;
    f.executableFolder = PlatformExecutableFolder();
    f.home = HomeFolder();
    f.dataHome = AbsoluteEnvironmentPath("XDG_DATA_HOME");
    f.configHome = AbsoluteEnvironmentPath("XDG_CONFIG_HOME");
    f.desktop = AbsoluteEnvironmentPath("XDG_DESKTOP_DIR");
    f.temporary = AbsoluteEnvironmentPath("TMPDIR");
    FillDerivedFolders(f);
    return f;
}
}  // namespace

const PlatformUserFolders& PlatformGetUserFolders() {
    if (!folders) folders = FoldersFromEnvironment();
    return *folders;
}

void PlatformSetUserFolders(const PlatformUserFolders& given) {
    PlatformUserFolders f = given;
    if (f.executableFolder.empty()) f.executableFolder = PlatformExecutableFolder();
    FillDerivedFolders(f);
    folders = f;
}

void PlatformResetUserFolders() { folders.reset(); }
