/*
 * Feeds Apple events to the engine's handlers and checks what the application's hooks are told. A
 * test sets its hooks, calls InitAppleEvents, then sends events either straight in with
 * AEProcessAppleEvent or as file names posted to the platform's queue. The hooks write to one
 * shared list of calls, so one comparison covers content, count and order. Hooks go in before
 * InitAppleEvents, because the open-documents handler is left out when no open-file hook is set.
 */
#include "engine/app/apple_events.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"

namespace {
std::vector<std::string> calls;
// What the open-file hook returns: 0 lets the opening go on, and the fatal-error test sets -43 to
// make it fail.
OSErr openFileAnswer;

class AppleEvents : public testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        openFileAnswer = 0;
        quitEVENT = prefsEVENT = 0;
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/dtv-events-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        AEResetEventHandlers();
        APPL.hooks = ApplHooks{};
        quitEVENT = prefsEVENT = 0;
        // rmdir removes just an empty folder, so the files go first.
        for (const std::string& file : made) unlink(file.c_str());
        rmdir(folder.c_str());
    }

    std::string MakeFile(const char* name) {
        const std::string path = folder + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is handed out.
        std::ofstream(path) << "replay";
        made.push_back(path);
        return path;
    }

    static void InstallOpenHooks() {
        APPL.hooks.AE_OpenFile = [](const FSRef* file) -> int16_t {
            calls.push_back("open " + file->path);
            return openFileAnswer;
        };
        APPL.hooks.AE_OpenFilesDone = [] { calls.push_back("done"); };
    }

    std::string folder;
    std::vector<std::string> made;
};

TEST_F(AppleEvents, WithoutAnOpenFileHookNoOpenDocumentsHandler) {
    InitAppleEvents();
    EXPECT_EQ(AEGetEventHandler(kCoreEventClass, kAEOpenDocuments, nullptr, nullptr), errAEHandlerNotFound);
    EXPECT_EQ(AEGetEventHandler(kCoreEventClass, kAEQuitApplication, nullptr, nullptr), noErr);
}

// Files named on the command line arrive, through the event pump, as one
// open-documents event: each file to the hook, then the done hook once.
// A name that is no file is skipped.
TEST_F(AppleEvents, CommandLineFilesOpenOneByOne) {
    InstallOpenHooks();
    InitAppleEvents();
    const std::string a = MakeFile("a.ru3replay"), b = MakeFile("b.ru3replay"), c = MakeFile("c.ru3replay");
    PlatformPostOpenDocuments({a, folder + "/missing.ru3replay", b, c});
    EXPECT_TRUE(calls.empty());  // waits for the event pump
    GetEvent(uint16_t(-1), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"open " + a, "open " + b, "open " + c, "done"}));
}

TEST_F(AppleEvents, RelativeNamesBecomeAbsolutePaths) {
    InstallOpenHooks();
    InitAppleEvents();
    const std::string file = MakeFile("d.ru3replay");
    // With a null buffer getcwd allocates its result, hence the free below. The working directory
    // belongs to the whole process, so it is put back before the comparison.
    char* saved = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    PlatformPostOpenDocuments({"d.ru3replay"});
    PlatformDispatchAppleEvents();
    ASSERT_EQ(chdir(saved), 0);
    free(saved);
    EXPECT_EQ(calls, (std::vector<std::string>{"open " + file, "done"}));
}

TEST_F(AppleEvents, FailuresOfOpenDocumentsAreFatal) {
    InstallOpenHooks();
    InitAppleEvents();
    std::string text;
    EXPECT_TRUE(EndsInFatalError(
        [] {
            // The event carries no list of files, so reading its parameter fails and the message
            // names the error number.
            AEProcessAppleEvent(AppleEvent{kCoreEventClass, kAEOpenDocuments, std::nullopt});
        },
        &text));
    EXPECT_NE(text.find("(-1701)  AEGetParamDesc() failed."), std::string::npos);
    openFileAnswer = -43;
    const std::string file = MakeFile("e.ru3replay");
    EXPECT_TRUE(EndsInFatalError(
        [&] {
            // The file exists this time, so the failure comes from the hook's -43.
            AEProcessAppleEvent(AppleEvent{kCoreEventClass, kAEOpenDocuments, std::vector{file}});
        },
        &text));
    EXPECT_NE(text.find("Error opening file."), std::string::npos);
}

// Quit only raises the flag; the application keeps running.
TEST_F(AppleEvents, QuitAndPreferencesRaiseTheirFlags) {
    InitAppleEvents();
    EXPECT_EQ(AEProcessAppleEvent(AppleEvent{kCoreEventClass, kAEQuitApplication, std::nullopt}), noErr);
    EXPECT_TRUE(quitEVENT);
    EXPECT_FALSE(prefsEVENT);
    AEProcessAppleEvent(AppleEvent{kCoreEventClass, kAEShowPreferences, std::nullopt});
    EXPECT_TRUE(prefsEVENT);
}

// Every engine handler passes the event on to the one installed before it,
// once, also when the engine's handlers are installed twice.
TEST_F(AppleEvents, HandlersPassEventsOn) {
    // A handler from before the engine's own. Its 7 must come back as refCon, and its -5 must
    // reach the sender unchanged.
    EXPECT_EQ(AEInstallEventHandler(
                  kCoreEventClass, kAEPrintDocuments,
                  [](const AppleEvent*, AppleEvent*, intptr_t refCon) -> OSErr {
                      calls.push_back("earlier print " + std::to_string(refCon));
                      return -5;
                  },
                  7),
              noErr);
    InitAppleEvents();
    // The second installation must not take the engine's own handler for the earlier one: the
    // earlier handler still has to be called exactly once.
    InitAppleEvents();
    EXPECT_EQ(AEProcessAppleEvent(AppleEvent{kCoreEventClass, kAEPrintDocuments, std::nullopt}), -5);
    EXPECT_EQ(calls, (std::vector<std::string>{"earlier print 7"}));
    // With the earlier handler gone there is nothing to pass the event on to, so the sender is
    // told it was not handled.
    AEResetEventHandlers();
    InitAppleEvents();
    EXPECT_EQ(AEProcessAppleEvent(AppleEvent{kCoreEventClass, kAEPrintDocuments, std::nullopt}),
              errAEEventNotHandled);
}

TEST_F(AppleEvents, AddressesAreCutTo1099Characters) {
    APPL.hooks.AE_GetURL = [](const char* url) { calls.push_back(url); };
    InitAppleEvents();
    // 8 + 2000 = 2008 characters, of which the hook gets the 8 of the scheme and 1091 of the a's.
    const std::string longAddress = "https://" + std::string(2000, 'a');
    AEProcessAppleEvent(
        AppleEvent{kInternetEventClass, kAEGetURL, std::vector<std::string>{"x:y", longAddress}});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "x:y");
    EXPECT_EQ(calls[1], longAddress.substr(0, 1099));
}

}  // namespace
