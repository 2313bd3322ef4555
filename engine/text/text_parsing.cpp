/*
 * Takes URLs and tagged text apart in place: separators are overwritten with 0 and the results
 * point into the caller's buffer, which must be writable and outlive them. CutAt does most of the
 * cutting and returns nil when its separator is absent, which is how a missing part is reported.
 */
#include "engine/text/text_parsing.h"

#include <cstring>

namespace {
void Store(char** where, char* part) {
    if (where) *where = part;
}

// Cuts the text at the first `separator` and returns what follows it, or nil.
char* CutAt(char* text, char separator) {
    char* found = text ? std::strchr(text, separator) : nullptr;
    if (!found) return nullptr;
    *found = 0;
    return found + 1;
}
}  // namespace

int ParseUrl(char* url, char** scheme, char** host, char** port, char** user, char** password, char** path,
             char** query, char** fragment) {
    char* schemePart = nullptr;
    char* rest = url;
    if (char* separator = std::strstr(url, "://")) {
        schemePart = url;
        *separator = 0;
        rest = separator + 1;
        // Shifts the remainder two places left, over the slashes. The ranges can overlap, hence
        // memmove, and the extra 1 takes the ending 0 along.
        std::memmove(rest, separator + 3, std::strlen(separator + 3) + 1);
    }

    // The path is cut off first, so an '@' or ':' inside it is not taken for the end of the user
    // part or the start of a port.
    char* pathPart = CutAt(rest, '/');
    char* queryPart = nullptr;
    char* fragmentPart = nullptr;
    if (pathPart) {
        // Both marks are found before either is cut, since strchr would stop at the new 0 and miss
        // the '#' of "a?b#c".
        char* questionMark = std::strchr(pathPart, '?');
        char* hash = std::strchr(pathPart, '#');
        if (questionMark) *questionMark = 0;
        if (hash) *hash = 0;
        queryPart = questionMark ? questionMark + 1 : nullptr;
        fragmentPart = hash ? hash + 1 : nullptr;
    }

    char* userPart = nullptr;
    char* passwordPart = nullptr;
    char* hostPart = rest;
    if (char* at = CutAt(rest, '@')) {
        userPart = rest;
        hostPart = at;
        passwordPart = CutAt(userPart, ':');
    }
    char* portPart = CutAt(hostPart, ':');

    Store(scheme, schemePart);
    Store(host, hostPart);
    Store(port, portPart);
    Store(user, userPart);
    Store(password, passwordPart);
    Store(path, pathPart);
    Store(query, queryPart);
    Store(fragment, fragmentPart);
    return 1;
}

// strtok keeps its place between calls, so a nil text goes on with the previous one. Of
// "x<b>bold</b>", "x" is passed over for lack of a '>', and the result is "b" with rest at "bold".
// Pieces starting with '/' are skipped, and rest is not written when nil is returned.
char* FindTags(char* text, char** rest) {
    for (char* piece = std::strtok(text, "<"); piece; piece = std::strtok(nullptr, "<")) {
        if (piece[0] == '/') continue;
        char* afterName = CutAt(piece, '>');
        if (!afterName) continue;
        if (rest) *rest = afterName;
        return piece;
    }
    return nullptr;
}
