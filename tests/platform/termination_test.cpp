/*
 * Raises termination signals in the test process and checks that each becomes a pending request
 * plus a call to the responder wherever the program polls for events. The fixture starts events
 * over a dummy video driver, clears leftover events and requests, and installs a responder that
 * counts into a shared counter, which has to be zero before each signal. The file size limit is
 * tried in a forked child, whose exit status carries the verdict back.
 */
#include "platform/termination.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/file_forks.h"
#include "platform/system.h"
#include "support/scratch_folder.h"

namespace {
// At namespace scope so that the responder lambda, which captures nothing, can reach it.
int responses = 0;

class PlatformTermination : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseDummyVideo();
        ASSERT_TRUE(PlatformStartEvents());
        PlatformResetEvents();
        PlatformResetTermination();
        responses = 0;
        PlatformSetTerminationResponder([] { responses++; });
    }
    void TearDown() override {
        PlatformSetTerminationResponder(nullptr);
        PlatformResetTermination();
        PlatformResetEvents();
    }
};

// Each signal is a request of its own, kept through flushes and answered at
// the next poll; the player's quit event is never made of it.
TEST_F(PlatformTermination, EachSignalIsARequestAnsweredAtTheNextPoll) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        PlatformResetTermination();
        responses = 0;
        std::raise(signal);
        EXPECT_TRUE(PlatformTerminationRequested());
        EXPECT_EQ(responses, 0) << "answered only where the program polls";
        PlatformFlushEvents(~0u);
        EXPECT_TRUE(PlatformTerminationRequested()) << "a flush must not clear it";
        // The flush is itself a poll, so it accounts for the first answer.
        EXPECT_EQ(responses, 1);
        PlatformEvent event{};
        EXPECT_FALSE(PlatformNextEvent(&event)) << "no quit event is made of it";
        PlatformGiveTimeToSystem();
        // One answer each from the flush, PlatformNextEvent and PlatformGiveTimeToSystem makes 3.
        EXPECT_EQ(responses, 3) << "a responder that returns is asked again at every poll";
    }
}

// With no limit the signal would end the process; ignored, the write fails
// and the writer reports it.
TEST_F(PlatformTermination, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
    ASSERT_FALSE(ProcessScratchFolder().empty());
    const std::string path = ScratchPath("limited");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A forked child inherits signal dispositions; starting from the default leaves the
        // protection to the call below.
        std::signal(SIGXFSZ, SIG_DFL);
        PlatformInstallTerminationSignals();
        rlimit limit{4096, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::vector<char> contents(65536, 'x');
        // The 65536 bytes overrun the 4096 byte limit, so a reported error is the success here and
        // exits with 0. _exit skips the exit handlers and stdio buffers copied from the parent.
        _exit(PlatformReplaceFileContents(path, contents.data(), contents.size()) != 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status)) : "the write succeeded");
}
}  // namespace
