#include "platform/desktop_open.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/result_codes.h"

namespace {
std::string opener = "xdg-open";
}  // namespace

void PlatformSetDesktopOpener(const char* program) { opener = program ? program : "xdg-open"; }

OSErr PlatformOpenWithDesktop(const std::string& target) {
    if (target.empty()) return paramErr;
    // Prepared before the fork: the child only calls what is safe there.
    const std::string program = opener;
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(target.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0) return PlatformResultOfErrno(errno);
    if (child == 0) {
        // The opener runs in a grandchild, so that nobody needs to wait for
        // it and no zombie is left.
        if (fork() == 0) {
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return noErr;
}
