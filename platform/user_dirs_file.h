// The desktop folder the user named in the XDG user-directories file
// ($XDG_CONFIG_HOME/user-dirs.dirs), read as the desktop's own tools read it.
#pragma once

#include <string>

// The path of the line XDG_DESKTOP_DIR="..." in `configHome`/user-dirs.dirs:
// "$HOME" or "$HOME/..." under `home`, or an absolute path; backslash escapes
// a character. Comments, other names and malformed lines (no quotes, a
// relative path, another variable, text after the closing quote) are passed
// over; of several good lines the last holds, as the shell sourcing the file
// would keep it. Empty when the file or a good line is missing.
std::string PlatformDesktopInUserDirs(const std::string& configHome, const std::string& home);
