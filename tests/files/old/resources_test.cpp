/*
 * Loads resources by ID and by name from two small resource files that the fixture writes to disk
 * and opens before each test. The loaders take their options from the shared dataPARAMS record and
 * put its defaults back afterwards, so a test sets an option again before each load that needs it.
 * With reportErrors at 0 a failed load returns its code; otherwise it must end the program, and
 * FatalText hands back the dialog's text for comparison. Loaded data lands in the fixture's block,
 * which TearDown disposes of.
 */
#include "engine/files/old/resources.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/memory.h"
#include "engine/text/strings.h"
#include "platform/toolkit/resource_files.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "support/pstring_text.h"
#include "platform/toolkit/resource_fork_writer.h"
#include "support/temporary_home.h"

namespace {
// A length byte followed by the text, with no terminator. The text must be at most 255 characters,
// since the copy has no bound of its own. A temporary PName lives until the end of the full
// expression, so its bytes can be passed straight into a call.
struct PName {
    Str255 bytes;
    explicit PName(const std::string& text) {
        bytes[0] = uint8_t(text.size());
        std::copy(text.begin(), text.end(), bytes + 1);
    }
};

// The length comes from the loader's size, not from a terminator, so stray bytes after the block
// never enter the comparison.
std::string BlockText(void* block, int32_t size) {
    return std::string(static_cast<const char*>(block), size_t(size));
}

const OSType kData = FourCC("data");
}  // namespace

// Two resource files in the chain: the application's, then a newer one,
// which is current.
class ResourceData : public TemporaryHome {
protected:
    // Reference numbers filled in by the opens in SetUp. The tests compare them with homeResFile
    // and the current file to tell which file answered.
    int16_t older = 0, newer = 0;
    // Starts as null, so tests in which every load fails can check that nothing was stored here.
    void* block = nullptr;

    void SetUp() override {
        TemporaryHome::SetUp();
        // The table's bytes are high byte first: 00000001 is 1, FFFFFFFE is -2, and two bytes are
        // left over. The explicit length of 10 is needed because the literal contains zero bytes,
        // which would otherwise end the string at once.
        WriteBytes(
            root + "/older.rsrc",
            BuildResourceFork({
                {kData, 300, "Only Older", "from the older file"},
                {FourCC("tabl"), 128, "Sine", std::string("\x00\x00\x00\x01\xFF\xFF\xFF\xFE\x07\x07", 10)},
            }));
        // The first 'vers' has six fixed bytes, then "2.1" with its length 3 and "2.1.5 studio"
        // with its length 12: 6 + 4 + 13 = 23 bytes. The second stops after its short string. The
        // literals are split after a hex escape because a digit following it would be read as part
        // of the escape.
        WriteBytes(
            root + "/newer.rsrc",
            BuildResourceFork({
                {kData, 128, "Hero Prefs", "prefs"},
                {kData, 129, std::nullopt, "unnamed"},
                {FourCC("vers"), 1, std::nullopt,
                 std::string("\x02\x15\x80\x03\x00\x00\x03"
                             "2.1\x0c"
                             "2.1.5 studio",
                             23)},
                {FourCC("vers"), 2, std::nullopt,
                 std::string("\x03\x00\x60\x00\x00\x00\x05"
                             "3",
                             8)},
                {FourCC("PICT"), 128, "Map", std::string("\x00\x10\x00\x0A\x00\x14\x00\x3A\x00\x64", 10)},
            }));
        // The order of the opens matters: the file opened last becomes current, and a load without
        // searchAll looks only there.
        ASSERT_EQ(PlatformOpenResourceFile(root + "/older.rsrc", &older), noErr);
        ASSERT_EQ(PlatformOpenResourceFile(root + "/newer.rsrc", &newer), noErr);
        dataPARAMS.Reset();
    }

    // Both files are closed before the base class clears away the temporary home they lie in, and
    // the record is reset so no option reaches the next test.
    void TearDown() override {
        JX_DisposePtr(block);
        PlatformCloseResourceFile(newer);
        PlatformCloseResourceFile(older);
        dataPARAMS.Reset();
        TemporaryHome::TearDown();
    }

    // Runs the call, which must end the program; the dialog's text.
    template <class Call>
    std::string FatalText(Call call) {
        // If the call returns normally the expectation fails here and the text is not filled in,
        // so the caller's search for a message fails as well.
        std::string text;
        EXPECT_TRUE(EndsInFatalError(call, &text));
        return text;
    }
};

TEST_F(ResourceData, LoadsByIDAndByName) {
    int32_t size = 0;
    ASSERT_EQ(LoadData_Name(&block, kData, PName("Hero Prefs").bytes, &size), noErr);
    EXPECT_EQ(BlockText(block, size), "prefs");
    EXPECT_EQ(dataPARAMS.homeResFile, newer);

    // Left without a value on purpose: whatever is read from it afterwards must have come from the
    // load.
    Str255 name;
    ASSERT_EQ(LoadData_ID(&block, kData, 128, name, &size), noErr);
    EXPECT_EQ(PText(name), "Hero Prefs");  // the name comes back with the data
    // Resource 129 has no name. The buffer still holds "Hero Prefs" from the load before, so
    // reading "" shows that it was emptied and not just left alone.
    ASSERT_EQ(LoadData_ID(&block, kData, 129, name, &size), noErr);
    EXPECT_EQ(BlockText(block, size), "unnamed");
    EXPECT_EQ(PText(name), "");

    // An empty name buffer with an ID receives the name; the ID comes back.
    int16_t id = 128;
    name[0] = 0;
    ASSERT_EQ(LoadData(&block, kData, name, &id), noErr);
    EXPECT_EQ(PText(name), "Hero Prefs");
    EXPECT_EQ(id, 128);
}

TEST_F(ResourceData, SearchingEveryOpenFileIsOneShot) {
    // "Only Older" is in the file that is not current, so it can be found only with searchAll set.
    // The load by name leaves the newer file current, while the load by ID further down switches
    // to the older one.
    dataPARAMS.searchAll = 1;
    dataPARAMS.reportErrors = 0;
    int32_t size = 0;
    ASSERT_EQ(LoadData_Name(&block, kData, PName("Only Older").bytes, &size), noErr);
    EXPECT_EQ(BlockText(block, size), "from the older file");
    EXPECT_EQ(dataPARAMS.homeResFile, older);
    // The ID answer made the resource's own file current.
    EXPECT_EQ(PlatformCurrentResourceFile(), newer);
    // Set again because the load by name has already put the option back to 0.
    dataPARAMS.searchAll = 1;
    ASSERT_EQ(LoadData_ID(&block, kData, 300, nullptr, &size), noErr);
    EXPECT_EQ(PlatformCurrentResourceFile(), older);
    // The record was reset: the next call reports and searches one file.
    EXPECT_EQ(dataPARAMS.searchAll, 0);
    EXPECT_EQ(dataPARAMS.reportErrors, 1);
    // The load by ID left the older file current. Without this switch the last search would find
    // "Only Older" there and not fail.
    PlatformUseResourceFile(newer);
    dataPARAMS.reportErrors = 0;
    EXPECT_EQ(LoadData_Name(&block, kData, PName("Only Older").bytes), resNotFound);
}

// With both pointers null the call does nothing and returns 0. With a pointer to an ID of 0 and no
// name it is an error: -1 when reporting is off, the end of the program when it is on.
TEST_F(ResourceData, NeitherNameNorID) {
    int16_t id = 0;
    EXPECT_EQ(LoadData(&block, kData, nullptr, nullptr), 0);
    EXPECT_EQ(block, nullptr);
    dataPARAMS.reportErrors = 0;
    EXPECT_EQ(LoadData(&block, kData, nullptr, &id), -1);
    // The same call as before, but the previous load turned reporting back on, so this time it
    // must not return.
    std::string text = FatalText([&] { LoadData(&block, kData, nullptr, &id); });
    EXPECT_NE(text.find("Error:  No name or ID was specified for loading.\nLoadData()"), std::string::npos);
    text = FatalText([&] { LoadData_ID(nullptr, kData, 128, nullptr); });
    EXPECT_NE(text.find("Tried to pass nil for thePtr to LoadData!"), std::string::npos);
}

TEST_F(ResourceData, MissingResources) {
    dataPARAMS.reportErrors = 0;
    // ID 300 does exist, but in the older file. With searchAll at 0 only the current file counts,
    // so the result is resNotFound.
    EXPECT_EQ(LoadData_ID(&block, kData, 300, nullptr), resNotFound);
    // The detail line is the type, four spaces, then #ID or the name in quotes. For the
    // thirty-character name that makes 4 + 4 + 32 = 40 characters, over the limit of 31.
    const struct {
        std::function<void()> call;
        const char* detail;
    } cases[] = {
        {[this] { LoadData_ID(&block, kData, 300, nullptr); }, "data    #300"},
        {[this] { LoadData_Name(&block, kData, PName("Nope").bytes); }, "data    \"Nope\""},
        // The name would take the detail past 31 characters, so it is left out.
        {[this] { LoadData_Name(&block, kData, PName("A name of thirty characters!!!").bytes); },
         "data    \"\""},
    };
    // Reporting is not switched on here: the failed load above already restored it to 1.
    for (const auto& c : cases) {
        std::string text = FatalText(c.call);
        EXPECT_NE(
            text.find("Error:  (-192)  A necessary resource was not able to load, because it could not be "
                      "found.\n" +
                      std::string(c.detail) + "\n"),
            std::string::npos)
            << text;
    }
    EXPECT_EQ(block, nullptr);
}

TEST_F(ResourceData, TablesOfLongs) {
    // The table has its own pointer, separate from the fixture's block, so the test has to dispose
    // of it itself.
    int32_t* table = nullptr;
    int32_t count = 0;
    dataPARAMS.searchAll = 1;
    EXPECT_EQ(LoadTable_Long(&table, FourCC("tabl"), PName("Sine").bytes, &count), 0);
    ASSERT_EQ(count, 2);  // ten bytes: two entries, the rest ignored
    EXPECT_EQ(table[0], 1);
    EXPECT_EQ(table[1], -2);
    EXPECT_EQ(dataPARAMS.homeResFile, older);
    JX_DisposePtr(table);
    // The message is headed LoadMathTable360(), not the name of the function called, and the
    // search depends on that exact text.
    std::string text = FatalText([&] { LoadTable_Long(&table, FourCC("tabl"), PName("Cosine").bytes); });
    EXPECT_NE(text.find("Error:  LoadMathTable360()\nCosine\n"), std::string::npos);
}

TEST_F(ResourceData, VersionResources) {
    NumVersion version{};
    // Starts empty, so the long string found after the first load can only have come from the
    // resource.
    Str255 longVersion = {0};
    LoadVersionResource(&version, 1, longVersion);
    EXPECT_EQ(version.majorRev, 2);
    // One byte holds two digits: 1 for the minor revision and 5 for the bug fix, as in 2.1.5.
    EXPECT_EQ(version.minorAndBugRev, 0x15);
    EXPECT_EQ(version.stage, 0x80);
    EXPECT_EQ(version.nonRelRev, 3);
    EXPECT_EQ(PText(longVersion), "2.1.5 studio");
    // A resource cut short keeps the long string as it was.
    LoadVersionResource(&version, 2, longVersion);
    EXPECT_EQ(version.majorRev, 3);
    EXPECT_EQ(PText(longVersion), "2.1.5 studio");
    // A null version must be accepted. The version read earlier from resource 2 stays as it was,
    // and so it does after the missing resource 9, which is why majorRev is still 3 at the end.
    LoadVersionResource(nullptr, 1, longVersion);
    dataPARAMS.reportErrors = 0;
    LoadVersionResource(&version, 9, longVersion);
    EXPECT_EQ(version.majorRev, 3);
}

TEST_F(ResourceData, NextIDAndDuplicates) {
    // The search starts at 128 and looks at the current file only: 128 and 129 are taken, which
    // gives 130. The 'vers' IDs 1 and 2 lie below the start, so 128 is free for that type.
    EXPECT_EQ(NextID(kData), 130);
    EXPECT_EQ(NextID(FourCC("vers")), 128);
    CheckDuplicateResources(kData);  // distinct names and IDs
    CheckDuplicateResources(FourCC("none"));

    // The IDs differ, but 129 and 150 both have no name. Two empty names count as a duplicate, and
    // the report gives the later one, 150.
    WriteBytes(root + "/twins.rsrc", BuildResourceFork({{kData, 129, std::nullopt, ""},
                                                        {kData, 140, "Named", ""},
                                                        {kData, 150, std::nullopt, ""}}));
    int16_t twins = 0;
    ASSERT_EQ(PlatformOpenResourceFile(root + "/twins.rsrc", &twins), noErr);
    // The newly opened file is current now and holds 129, 140 and 150, so 128 is free.
    EXPECT_EQ(NextID(kData), 128);
    std::string text = FatalText([] { CheckDuplicateResources(kData); });
    EXPECT_NE(text.find("Error:  A duplicate resource has been encountered!'data'  \"\"  150\n"),
              std::string::npos)
        << text;
    // The fixture closes only its own two files, so this one has to be closed here.
    PlatformCloseResourceFile(twins);
}

TEST_F(ResourceData, ErrorMessages) {
    dataPARAMS.reportErrors = 0;
    // Reporting is off so that this failure returns. It leaves behind the resource error that
    // ReportResError then turns into a message.
    LoadData_ID(&block, kData, 999, nullptr);
    std::string text = FatalText([] { ReportResError(PName(std::string(32, 'd')).bytes); });
    EXPECT_NE(text.find("could not be found.\n"), std::string::npos);
    EXPECT_EQ(text.find("ddd"), std::string::npos);  // a detail of 32 characters is dropped

    // CheckDataError writes to stderr and returns. A code of 0 writes nothing, so three calls give
    // two messages; -1 has no description, so its line ends after the spaces.
    testing::internal::CaptureStderr();
    CheckDataError(dskFulErr, PName("hero file").bytes);
    CheckDataError(0, PName("hero file").bytes);
    CheckDataError(-1, PName("replay").bytes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The hero file failed to be saved to the disk.\n-34   (disk full)\n"
              "The replay failed to be saved to the disk.\n-1   \n");
}

TEST_F(ResourceData, PictureSizes) {
    int16_t width = 0, height = 0;
    // The rectangle follows the first two bytes as top 10, left 20, bottom 58, right 100, which
    // gives a width of 80 and a height of 48.
    GetPictSize(FourCC("PICT"), PName("Map").bytes, &width, &height);
    EXPECT_EQ(width, 0x64 - 0x14);   // right - left
    EXPECT_EQ(height, 0x3A - 0x0A);  // bottom - top
    std::string text = FatalText([&] { GetPictSize(FourCC("PICT"), PName("None").bytes, &width, &height); });
    EXPECT_NE(text.find("Error:  The pict could not be loaded:\nPICT    \"None\"\n"), std::string::npos)
        << text;
}
