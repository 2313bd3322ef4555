// A temporary tree for tests of the old file layer, with helpers to name
// items as length-prefixed strings and to turn records into paths.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/old/file_class_old.h"
#include "engine/files/old/open_files_old.h"
#include "platform/toolkit/resource_files.h"
#include "support/pstring_text.h"
#include "support/temporary_home.h"

struct PName {
    Str255 bytes;
    explicit PName(const std::string& text) {
        bytes[0] = uint8_t(text.size());
        std::copy(text.begin(), text.end(), bytes + 1);
    }
    operator StringPtr() { return bytes; }
};

// Each test starts with the layer not set up and leaves it as it found it:
// a home record left open on a file the test closed, or a current record
// that was the test's own, would send a later test's look-ups to whatever
// file takes that reference number next. The records the test opened and
// left open (those opened by name stay open for the run) are closed and
// leave the list of open records, and the resource files the test opened
// (the application's among them) are closed down to the one current before
// it: a later test counts the records and files it opens.
class OldFileLayer : public TemporaryHome {
protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        found = {homeFILE_OLD, homeFileSetup_OLD, curFile_OLD, ListedRecords(), PlatformCurrentResourceFile()};
        homeFileSetup_OLD = 0;
        curFile_OLD = nullptr;
    }

    void TearDown() override {
        for (FileClass_OLD* record : ListedRecords())
            if (std::find(found.records.begin(), found.records.end(), record) == found.records.end())
                CloseFile(record);
        while (PlatformCurrentResourceFile() != found.resourceFile && PlatformCurrentResourceFile() != 0)
            PlatformCloseResourceFile(PlatformCurrentResourceFile());
        homeFILE_OLD = found.home;
        homeFileSetup_OLD = found.homeSetUp;
        curFile_OLD = found.current;
        TemporaryHome::TearDown();
    }

    // A folder record for a folder of the tree, as the layer makes them.
    static FileClass_OLD Folder(const std::string& path) {
        FileClass_OLD folder;
        SetFolderRecord(&folder, path);
        return folder;
    }

    static std::string PathOf(const FileClass_OLD& record) {
        std::string path;
        return PathOfRecord(&record, &path) == 0 ? path : "(unreachable)";
    }

private:
    static std::vector<FileClass_OLD*> ListedRecords() {
        std::vector<FileClass_OLD*> records;
        for (auto* link = fileLIST_OLD.First(); link; link = fileLIST_OLD.Next(link)) records.push_back(link->item);
        return records;
    }

    struct LayerState {
        FileClass_OLD home;
        uint8_t homeSetUp;
        FileClass_OLD* current;
        std::vector<FileClass_OLD*> records;
        int16_t resourceFile;
    } found{};
};
