/*
 * Checks that addresses and files are handed to the desktop's opener, and that the calls for
 * scripting and for other applications report that they are not available. The fixture puts a
 * small shell script in place of the opener; it runs as a separate program and writes its first
 * argument to a file, which Opened() polls for and then removes. Each launch should therefore be
 * followed by its own Opened() before the next one.
 */
#include "engine/dialogs/launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/files/paths.h"
#include "engine/text/string_classes.h"
#include "platform/desktop_open.h"
#include "support/dialog_fixture.h"
#include "support/hang_bound.h"

namespace {

// The desktop's opener replaced by a script that writes down its argument.
class LauncherTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // An array and not a pointer to a literal, because mkdtemp writes the folder's real name
        // over the X's.
        char pattern[] = "/tmp/dtv-launcher-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        opener = folder + "/opener";
        // The unnamed stream closes at the end of this statement, so the script is complete before
        // it is started. "$0.out" puts the output next to the script, and only "$1" is written, so
        // an address split into several arguments would come out short.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.out\"\n";
        chmod(opener.c_str(), 0755);
        PlatformSetDesktopOpener(opener.c_str());
    }
    void TearDown() override {
        // The opener is given up before its file is deleted. The files go before the folder, as
        // rmdir removes only an empty one.
        PlatformSetDesktopOpener(nullptr);
        std::remove((opener + ".out").c_str());
        std::remove(opener.c_str());
        rmdir(folder.c_str());
        DialogTest::TearDown();
    }
    // What the opener was given; waits for the started program to finish
    // (empty when it has not written within kHangBound).
    std::string Opened() {
        const auto deadline = std::chrono::steady_clock::now() + kHangBound;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in(opener + ".out");
            std::stringstream text;
            text << in.rdbuf();
            // The shell creates the file before printf fills it, so an empty file means "not yet"
            // and the loop goes on.
            if (!text.str().empty()) {
                // Removed so that the next call waits for new output and does not read this one
                // again.
                std::remove((opener + ".out").c_str());
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }

    std::string folder, opener;
};

TEST_F(LauncherTest, AddressesAndFilesGoToTheDesktopOpenerAsOneArgument) {
    // The space, the semicolon and $( ) would be acted on by a shell; coming back unchanged, they
    // show that none has read the address.
    EXPECT_EQ(LaunchURL("https://example.org/a b;$(x)", nullptr), 0);
    EXPECT_EQ(Opened(), "https://example.org/a b;$(x)");
    // Reveal passes on the folder that holds the file, while OpenInFinder below passes the path
    // itself.
    EXPECT_EQ(RevealInFinder("/tmp/some folder/file.txt"), 0);
    EXPECT_EQ(Opened(), "/tmp/some folder");
    FileClass file = FileClassOfPath(folder);
    OpenInFinder(&file);
    EXPECT_EQ(Opened(), folder);
    EXPECT_NE(LaunchURL("", nullptr), 0);
}

TEST_F(LauncherTest, ScriptingAndOtherApplicationsAreNotAvailable) {
    // Starts with some text, so that the check below shows the failed call clearing it.
    std::string result = "old";
    EXPECT_FALSE(InitAppleScript());
    EXPECT_EQ(LowRunAppleScript("beep", 4, &result), kScriptingNotAvailableErr);
    EXPECT_EQ(result, "");
    // Naming an application makes the call fail; with nullptr, as above, the address goes to the
    // opener.
    EXPECT_EQ(LaunchURL("https://example.org", PStr("Safari")), kScriptingNotAvailableErr);
    Str31 name{};
    // Markers: the failed lookup must leave both the name's length and the creator as they were.
    name[0] = 3;
    uint32_t creator = 7;
    EXPECT_EQ(GetProtocolHelperApp(PStr("http"), name, &creator), kInternetConfigNotAvailableErr);
    EXPECT_EQ(name[0], 3);
    EXPECT_EQ(creator, 7u);
    EXPECT_EQ(GetProcessSerialNumber(FourCC("ttxt"), nullptr), kProcessNotFoundErr);
    EXPECT_EQ(LaunchApp(nullptr, nullptr), -1);
    EXPECT_EQ(LaunchApplicationByCreator(FourCC("ttxt"), FourCC("APPL")), 1);
}

TEST_F(LauncherTest, LinkDialogOpensTheAddressOnlyWhenTheLinkIsChosen) {
    const char* address = "https://example.org/driver";
    PlatformScriptDialogInspect([](WindowRef window) {
        EXPECT_EQ(DialogTest::Size(window), (Rect{0, 0, 128, 500}));
        // The link carries the cancel command, so Escape chooses it just as a click does, and
        // "not!" here means that the address was opened.
        ControlRef link = DialogTest::Find(window, FourCC("not!"));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->kind, kLinkKind);
        EXPECT_EQ(link->rect.top, 74);
    });
    PlatformScriptDialogKey(0x0D);
    EXPECT_EQ(LaunchURLDialog(PStr("Get the driver:"), PStr(address), PStr("OK"), 1), FourCC("ok  "));

    // Taken off the height of 128 for the next dialog only: 128 - 24 = 104.
    dlogPARAMS.extraHeight = -24;
    PlatformScriptDialogInspect([](WindowRef window) { EXPECT_EQ(DialogTest::Size(window).bottom, 104); });
    PlatformScriptDialogKey(0x1B);
    EXPECT_EQ(LaunchURLDialog(PStr("Get the driver:"), PStr(address), PStr("OK"), 1), FourCC("not!"));
    EXPECT_EQ(Opened(), address);

    PlatformScriptDialogClick(FourCC("not!"));
    EXPECT_EQ(LaunchURLDialog(PStr("Get the driver:"), PStr(address), PStr("OK"), 1), FourCC("not!"));
    // The output of the launch before was removed when it was read, so this text can only come
    // from the click.
    EXPECT_EQ(Opened(), address);
}

}  // namespace
