// Finding the data packages and the custom levels folder, the packages'
// fatal messages, the folder's failure, and the keys.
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
}

// The custom levels folder cannot be made: the program goes on without it,
// says once which folder and what stands in the way, in words, and refuses
// to open a set, naming the set and the folder. Nothing is put in the way's
// place. A file of that name beside the application is no folder for it.
TEST_F(DataFiles, ACustomLevelsFolderThatCannotBeMadeIsNamedAndTheProgramGoesOn) {
    struct Case {
        const char* what;
        std::string inTheWay;  // a file here
        const char* words;
    };
    const Case cases[] = {
        {"a file in its place", support + "/RU3 Custom Levels", "a file, not a folder (-120)"},
        {"a file in the support folder's place", support, "not a folder, or a folder on its path is missing (-120)"},
    };
    MakePackages(app);
    WriteFile(app + "/RU3 Custom Levels", "beside");
    for (const Case& c : cases) {
        std::filesystem::remove_all(support);
        if (c.inTheWay != support) std::filesystem::create_directories(support);
        WriteFile(c.inTheWay, "in the way");
        const std::string detail = support + "/RU3 Custom Levels: " + c.words + "\n";
        std::string said;
        EXPECT_FALSE(EndsInFatalError([] { OpenDataFiles(); }, &said)) << c.what;
        EXPECT_EQ(levelsFOLD.ref.path, "") << c.what;
        EXPECT_NE(said.find("The \"RU3 Custom Levels\" folder cannot be used: no custom level set can be listed or "
                            "played.\n" +
                            detail),
                  std::string::npos)
            << c.what << ": " << said;
        EXPECT_FALSE(EndsInFatalError([] { OpenDataFiles(); }, &said)) << c.what;
        EXPECT_EQ(said, "") << c.what << ": said once a run";

        bool opened = true;
        EXPECT_FALSE(EndsInFatalError([&opened] { opened = CustomLevelsFolderFor("Sample"); }, &said)) << c.what;
        EXPECT_FALSE(opened) << c.what;
        EXPECT_NE(said.find("The custom level set \"Sample\" cannot be opened: the \"RU3 Custom Levels\" folder "
                            "cannot be used.\n" +
                            detail),
                  std::string::npos)
            << c.what << ": " << said;
        EXPECT_EQ(ReadFile(c.inTheWay), "in the way") << c.what;
        std::filesystem::remove(c.inTheWay);
    }
    EXPECT_EQ(ReadFile(app + "/RU3 Custom Levels"), "beside");
}

}  // namespace
