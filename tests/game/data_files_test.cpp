// Finding the data packages and the custom levels folder, their fatal
// messages, and the keys.
#include "game/core/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "game/core/cipher_keys.h"
#include "game/core/globals.h"
#include "support/fatal_error.h"
#include "support/kept_data_files.h"
#include "support/temporary_home.h"

namespace {

class DataFiles : public TemporaryHome {
protected:
    KeptDataFiles kept;
    std::string resources, support;

    void SetUp() override {
        TemporaryHome::SetUp();
        resources = app + "/Resources";
        support = dataHome + "/Duravu to Vantrel";
        MakeFolder(resources);
        std::filesystem::create_directories(support);
        homeFOLD = FileClassOfPath(app);
        resourcesFOLD = FileClassOfPath(resources);
        supportFOLD = FileClassOfPath(support);
    }

    void MakePackages(const std::string& folder) {
        for (const char* name : {"RU3 Levels.ru3levels", "RU3 Audio.ru3data", "RU3 Graphics.ru3data"})
            MakeFolder(folder + "/" + name);
    }
};

TEST_F(DataFiles, PackagesBesideTheApplicationWinAndTheCustomFolderIsMadeInSupport) {
    MakePackages(app);
    MakePackages(resources);
    OpenDataFiles();
    EXPECT_EQ(ru3LevelsFILE.ref.path, app + "/RU3 Levels.ru3levels");
    EXPECT_EQ(audioFILE.ref.path, app + "/RU3 Audio.ru3data");
    EXPECT_EQ(graphicsFILE.ref.path, app + "/RU3 Graphics.ru3data");
    EXPECT_EQ(levelsFOLD.ref.path, support + "/RU3 Custom Levels");
    EXPECT_TRUE(Exists(support + "/RU3 Custom Levels"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(builtInCryptKEY) + 1, builtInCryptKEY[0]), kBuiltInCryptKey);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(optionsCryptKEY) + 1, optionsCryptKEY[0]), kOptionsCryptKey);
}

TEST_F(DataFiles, PackagesInTheResourcesFolderAndACustomFolderBesideAreUsed) {
    MakePackages(resources);
    MakeFolder(app + "/RU3 Custom Levels");
    OpenDataFiles();
    EXPECT_EQ(graphicsFILE.ref.path, resources + "/RU3 Graphics.ru3data");
    EXPECT_EQ(levelsFOLD.ref.path, app + "/RU3 Custom Levels");
}

// Each package missing in turn ends the program with its message; the
// detail line is the search's result, except for the audio package's.
TEST_F(DataFiles, EachMissingPackageHasItsFatalMessage) {
    struct Case {
        const char* package;
        const char* expected;
    };
    const Case cases[] = {
        {"RU3 Levels.ru3levels", "Error:  The file \"RU3 Levels\" could not be found.\n-1\n"},
        {"RU3 Audio.ru3data", "Error:  Couldn't find the \"RU3 Audio\" file.\n"},
        {"RU3 Graphics.ru3data", "Error:  The file \"RU3 Graphics\" could not be found.\n-1\n"},
    };
    MakePackages(app);
    for (const Case& c : cases) {
        const std::string path = app + "/" + c.package;
        rmdir(path.c_str());
        std::string text;
        EXPECT_TRUE(EndsInFatalError([] { OpenDataFiles(); }, &text)) << c.package;
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        EXPECT_EQ(text.find("-1") == std::string::npos, c.package == cases[1].package) << text;
        MakeFolder(path);
    }

    std::filesystem::remove(support);  // a file where the folder would be made
    WriteFile(support, "");
    supportFOLD = FileClassOfPath(support);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { OpenDataFiles(); }, &text));
    // Which folder and what stands in the way, in words.
    EXPECT_NE(text.find("Couldn't find the \"RU3 Custom Levels\" folder.\n" + support +
                        "/RU3 Custom Levels: not a folder, or a folder on its path is missing (-120)\n"),
              std::string::npos)
        << text;
}

}  // namespace
