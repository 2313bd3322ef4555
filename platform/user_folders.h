// Where the program and the user keep things: the executable's folder (the
// application and its "Resources"), the home folder, the XDG data and config
// homes, the desktop and the temporary folder.
//
// The environment is read once, on first use; tests replace the whole set
// through PlatformSetUserFolders so that nothing depends on the environment
// the tests run in.
#pragma once

#include <string>

struct PlatformUserFolders {
    std::string executableFolder;  // the folder holding the executable
    std::string home;              // $HOME
    std::string dataHome;          // $XDG_DATA_HOME, else ~/.local/share
    std::string configHome;        // $XDG_CONFIG_HOME, else ~/.config
    std::string desktop;           // the first folder of the user-dirs.dirs entry in the config
                                   // home, $XDG_DESKTOP_DIR and ~/Desktop; else home
    std::string temporary;         // $TMPDIR, else /tmp
};

const PlatformUserFolders& PlatformGetUserFolders();

// The folder holding the running executable, as the system names it (empty
// when it cannot be read); the seam above does not change it.
std::string PlatformExecutableFolder();

// Test seam: the folders every later query answers with. Empty fields are
// derived from `home` as the environment's would be; the desktop is chosen as
// the environment's is, the one given counting as $XDG_DESKTOP_DIR.
void PlatformSetUserFolders(const PlatformUserFolders& folders);
// Test seam: forget the folders set above and read the environment again.
void PlatformResetUserFolders();
