// A temporary folder tree for file tests: a home folder with its XDG data
// home and desktop, and an application folder standing for the executable's,
// all set through the platform's user-folder seam. Everything is removed when
// the fixture ends, and the folders and the engine's folder records are put
// back as the test found them: a test process that brought the program up
// on the sample data goes on with it in the tests that follow.
#pragma once

#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/files/file_finding.h"
#include "platform/user_folders.h"

class TemporaryHome : public testing::Test {
protected:
    std::string root, home, app, desktop, dataHome;

    void SetUp() override {
        found = {PlatformGetUserFolders(), homeFILE, homeFOLD, supportFOLD, desktopFOLD, resourcesFOLD, homeFileSetup};
        char pattern[] = "/tmp/dtv-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        home = root + "/home";
        app = root + "/app";
        desktop = home + "/Desktop";
        dataHome = home + "/.local/share";
        for (const std::string& folder : {home, app, desktop}) MakeFolder(folder);
        PlatformUserFolders folders;
        folders.executableFolder = app;
        folders.home = home;
        folders.desktop = desktop;
        folders.temporary = root;
        PlatformSetUserFolders(folders);
        savedDirectory = getcwd(nullptr, 0);
    }

    void TearDown() override {
        if (savedDirectory) {
            (void)chdir(savedDirectory);
            std::free(savedDirectory);
        }
        PlatformSetUserFolders(found.folders);
        homeFILE = found.home;
        homeFOLD = found.homeFolder;
        supportFOLD = found.support;
        desktopFOLD = found.desktop;
        resourcesFOLD = found.resources;
        homeFileSetup = found.homeSetUp;
        nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }

    static void MakeFolder(const std::string& path) { ASSERT_EQ(mkdir(path.c_str(), 0777), 0) << path; }

    static void WriteFile(const std::string& path, const std::string& contents) {
        std::ofstream(path, std::ios::binary) << contents;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static bool Exists(const std::string& path) {
        struct stat item {};
        return lstat(path.c_str(), &item) == 0;
    }

private:
    char* savedDirectory = nullptr;
    struct Found {
        PlatformUserFolders folders;
        FileClass home, homeFolder, support, desktop, resources;
        uint8_t homeSetUp;
    } found{};

    static int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
        chmod(path, 0700);
        return std::remove(path);
    }
};
