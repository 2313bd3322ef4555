#include "platform/user_dirs_file.h"

#include <cstdio>
#include <optional>

#include "platform/file_forks.h"

namespace {
constexpr char kDesktopName[] = "XDG_DESKTOP_DIR";
constexpr char kHomePrefix[] = "$HOME";
// The file holds a few short lines; a larger one is not read past this.
constexpr size_t kMostBytesRead = 64 * 1024;

size_t SkipBlanks(const std::string& line, size_t at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) at++;
    return at;
}

// The quoted value starting at `at` (just past the opening quote), with the
// "$HOME" prefix replaced and escapes undone; nothing when the line is not
// one the file's writers make.
std::optional<std::string> QuotedPath(const std::string& line, size_t at, const std::string& home) {
    std::string path;
    const size_t prefixLength = sizeof kHomePrefix - 1;
    if (line.compare(at, prefixLength, kHomePrefix) == 0 &&
        (at + prefixLength == line.size() || line[at + prefixLength] == '/' || line[at + prefixLength] == '"')) {
        path = home;
        at += prefixLength;
    }
    for (;; at++) {
        if (at >= line.size()) return std::nullopt;  // no closing quote
        const char c = line[at];
        if (c == '"') break;
        // The shell would expand these: a path that needs it is not one this reader can know.
        if (c == '$' || c == '`') return std::nullopt;
        if (c == '\\') {
            if (++at >= line.size()) return std::nullopt;
            path += line[at];
        } else {
            path += c;
        }
    }
    if (SkipBlanks(line, at + 1) != line.size()) return std::nullopt;
    if (path.empty() || path[0] != '/') return std::nullopt;
    return path;
}

std::optional<std::string> DesktopOfLine(const std::string& line, const std::string& home) {
    size_t at = SkipBlanks(line, 0);
    const size_t nameLength = sizeof kDesktopName - 1;
    if (line.compare(at, nameLength, kDesktopName) != 0) return std::nullopt;
    at = SkipBlanks(line, at + nameLength);
    if (at >= line.size() || line[at] != '=') return std::nullopt;
    at = SkipBlanks(line, at + 1);
    if (at >= line.size() || line[at] != '"') return std::nullopt;
    return QuotedPath(line, at + 1, home);
}
}  // namespace

std::string PlatformDesktopInUserDirs(const std::string& configHome, const std::string& home) {
    FILE* file = PlatformOpenRegularStream(configHome + "/user-dirs.dirs");
    if (!file) return std::string();
    std::string desktop, line;
    // A line the bound cuts short is not taken.
    for (size_t read = 0; read < kMostBytesRead; read++) {
        const int c = std::fgetc(file);
        if (c != '\n' && c != EOF) {
            line += char(c);
            continue;
        }
        if (auto path = DesktopOfLine(line, home)) desktop = *path;
        if (c == EOF) break;
        line.clear();
    }
    std::fclose(file);
    return desktop;
}
