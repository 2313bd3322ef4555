/*
 * Saves small layout files into a temporary application folder, loads them and looks at what
 * reached the registered frame arrays. A file's first array is looked up by name in the registry,
 * and the arrays after it are matched to the ones registered next. The frames are globals whose
 * geometry outlives a test, so a test that expects a frame to stay untouched first gives it a
 * marker rectangle. What the loader reports is read back from standard error.
 */
#include "engine/sprites/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "layout_fixture.h"
#include "platform/toolkit/window_screen.h"
#include "support/fatal_error.h"
#include "support/headless_dialogs.h"
#include "support/temporary_home.h"

namespace {

// Layout files go into the application's "Layouts" folder; dialogs answer at
// once and their texts are captured.
class LayoutTest : public TemporaryHome {
protected:
    // The registry is set up anew for each test because a load changes array sizes: gridFRAME goes
    // from 6 to 2.
    void SetUp() override {
        TemporaryHome::SetUp();
        MakeFolder(app + "/Resources");
        MakeFolder(LayoutsFolder());
        SetUpTestRegistry();
    }
    std::string LayoutsFolder() const { return app + "/Resources/Layouts"; }

    // Loads the file saved under `name`, returning what the dialogs wrote.
    std::string Load(const char* name, PixMapHandle sheet = nullptr) {
        // Only one capture of standard error can be active at a time, so each one is ended here
        // before the next load. The loader's result is dropped; tests that need it call LoadLayout
        // themselves.
        testing::internal::CaptureStderr();
        LoadLayout(name, sheet);
        return testing::internal::GetCapturedStderr();
    }

private:
    HeadlessDialogs headlessDialogs;
};

// Rect stores top before left, so this lets the tests write coordinates as left, top, right,
// bottom.
constexpr Rect Box(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    return Rect{top, left, bottom, right};
}

TEST_F(LayoutTest, FileArraysFillTheNamedArrayAndTheOnesRegisteredAfterItInOrder) {
    LayoutFile file;
    file.FirstEntry("threeFRAME[0]", Box(0, 0, 10, 20), 3);
    file.Entry("threeFRAME[1]", Box(10, 0, 20, 20));
    file.Entry("threeFRAME[2]", Box(20, 0, 30, 20));
    // The next array of the file is the next one registered: 2 rows of 3,
    // the column changing fastest.
    file.FirstEntry("gridFRAME[0][0]", Box(0, 100, 5, 105), 2, 3);
    const char* gridNames[] = {"gridFRAME[0][1]", "gridFRAME[0][2]", "gridFRAME[1][0]", "gridFRAME[1][1]",
                               "gridFRAME[1][2]"};
    // The frame at place p of the grid gets left edge 5 * p: n = 0 is place 1 at 5 to 10, and n =
    // 4 is place 5 at 25 to 30.
    for (int16_t n = 0; n < 5; n++)
        file.Entry(gridNames[n], Box(int16_t(5 * (n + 1)), 100, int16_t(5 * (n + 2)), 105));
    file.Save(LayoutsFolder() + "/Sheet");

    EXPECT_EQ(Load("Sheet"), "");
    for (int n = 0; n < 3; n++) {
        EXPECT_EQ(threeFRAME[n].rect, Box(int16_t(10 * n), 0, int16_t(10 * n + 10), 20)) << n;
        EXPECT_EQ(threeFRAME[n].arraySize, 3) << n;
    }
    EXPECT_EQ(FrameName(threeFRAME[2]), "threeFRAME[2]");
    EXPECT_EQ(threeFRAME[1].index1, 1);
    for (int row = 0; row < 2; row++) {
        for (int column = 0; column < 3; column++) {
            // Row 1, column 0 is place 3, whose left edge is 15. A loader that let the row change
            // fastest would put place 1 there.
            const int place = row * 3 + column;
            EXPECT_EQ(gridFRAME[row][column].rect.left, 5 * place) << row << "," << column;
            EXPECT_EQ(gridFRAME[row][column].index2, column);
        }
    }
    // The first dimension replaces the registered size; the name stays.
    EXPECT_EQ(gridFRAME[0][0].arraySize, 2);
    EXPECT_EQ(gridFRAME[0][0].arraySize2, 3);
    // Only the nine characters of the name are compared, since the text after the length byte is
    // read here as a C string.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(gridFRAME[0][0].arrayName + 1)).substr(0, 9),
              "gridFRAME");
    // The file filled registry places 1 and 2, so the count stands at the array after them.
    EXPECT_EQ(curMaster, 3);
}

TEST_F(LayoutTest, AlignPointsHotRectsAndHotPointsComeFromTheEntryAndMissingOnesAreZero) {
    LayoutFile file;
    PlistTag* first = file.FirstEntry("pairFRAME[0]", Box(0, 0, 8, 8), 2);
    PlistTag* align = first->NewDictionary("Align Points");
    align->SetPoint("3", Point{7, 5});
    PlistTag* hot = first->NewDictionary("Hot Rects");
    LayoutFile::SetRect(hot, "0", Box(1, 1, 4, 4));
    LayoutFile::SetRect(hot, "1", Box(2, 2, 6, 6));
    first->NewDictionary("Hot Points")->SetPoint("0", Point{3, 2});
    file.Entry("pairFRAME[1]", Box(8, 0, 16, 8));
    file.Save(LayoutsFolder() + "/Pair");
    // The second frame gets one hot rectangle beforehand, so that the count of 1 checked below can
    // be told from a count set by the load.
    pairFRAME[1].InitHotRects(1);

    Load("Pair");
    EXPECT_EQ(pairFRAME[0].AlignPoint(3), (Point{7, 5}));
    // An "Align Points" dictionary that names only point 3 still settles the others, as (0, 0).
    for (int16_t n : {0, 1, 2, 4, 7}) EXPECT_EQ(pairFRAME[0].AlignPoint(n), (Point{0, 0})) << n;
    ASSERT_EQ(pairFRAME[0].HotRectCount(), 2);
    EXPECT_EQ(pairFRAME[0].HotRect(1), Box(2, 2, 6, 6));
    EXPECT_EQ(pairFRAME[0].HotPoint(0), (Point{3, 2}));
    // No align points at all: the eight are (0, 0); no hot rectangles: the
    // frame keeps the ones it had.
    EXPECT_EQ(pairFRAME[1].AlignPointCount(), 8);
    EXPECT_EQ(pairFRAME[1].AlignPoint(0), (Point{0, 0}));
    EXPECT_EQ(pairFRAME[1].HotRectCount(), 1);
}

TEST_F(LayoutTest, TheFileIsFoundUnderItsNameFirstAndThenWithThePlistExtension) {
    // The two files differ only in their rectangle, which tells which one was read.
    LayoutFile plain, withExtension;
    plain.FirstEntry("oneFRAME[0]", Box(1, 1, 2, 2), 1);
    withExtension.FirstEntry("oneFRAME[0]", Box(3, 3, 4, 4), 1);
    withExtension.Save(LayoutsFolder() + "/One.plist");
    Load("One");
    EXPECT_EQ(oneFRAME[0].rect, Box(3, 3, 4, 4));

    // Both files exist from here on, and the bare name wins.
    plain.Save(LayoutsFolder() + "/One");
    Load("One");
    EXPECT_EQ(oneFRAME[0].rect, Box(1, 1, 2, 2));
}

TEST_F(LayoutTest, AnEntryThatDoesNotNameTheNextFrameWaitsAndTheFramesKeepTheirGeometry) {
    for (Frame& frame : threeFRAME) frame.rect = Box(90, 90, 99, 99);
    LayoutFile file;
    file.FirstEntry("threeFRAME[0]", Box(0, 0, 1, 1), 3);
    // After frame 0 the loader expects threeFRAME[1]. This entry stays at the head of the queue,
    // so the two correct names behind it are not reached either.
    file.Entry("threeFRAME[7]", Box(0, 0, 2, 2));
    file.Entry("threeFRAME[1]", Box(0, 0, 3, 3));
    file.Entry("threeFRAME[2]", Box(0, 0, 4, 4));
    file.Save(LayoutsFolder() + "/Astray");

    Load("Astray");
    EXPECT_EQ(threeFRAME[0].rect, Box(0, 0, 1, 1));
    EXPECT_EQ(threeFRAME[1].rect, Box(90, 90, 99, 99));
    EXPECT_EQ(threeFRAME[2].rect, Box(90, 90, 99, 99));
    // A frame that had been filled would read (0, 0) here, the value given to points its entry
    // lacks.
    EXPECT_EQ(threeFRAME[2].AlignPoint(0), (Point{-1, -1}));
}

TEST_F(LayoutTest, AnArrayLongerThanItsRegisteredSizeStopsThereAndLeavesTheNextArrayAlone) {
    // The marker rectangle and name would change if the surplus entries ran on into the array
    // registered after threeFRAME.
    gridFRAME[0][0].rect = Box(50, 50, 60, 60);
    CToPStr("untouched", gridFRAME[0][0].name);
    LayoutFile file;
    // The file claims 5 frames where 3 are registered, so entries [3] and [4] have no place to go.
    file.FirstEntry("threeFRAME[0]", Box(0, 0, 1, 1), 5);
    for (const char* name : {"threeFRAME[1]", "threeFRAME[2]", "threeFRAME[3]", "threeFRAME[4]"})
        file.Entry(name, Box(0, 0, 2, 2));
    file.Save(LayoutsFolder() + "/Long");

    Load("Long");
    EXPECT_EQ(threeFRAME[2].rect, Box(0, 0, 2, 2));
    // The registered size holds against a larger one from the file, whereas gridFRAME's smaller
    // first dimension replaced its size.
    EXPECT_EQ(threeFRAME[0].arraySize, 3);
    EXPECT_EQ(gridFRAME[0][0].rect, Box(50, 50, 60, 60));
    EXPECT_EQ(FrameName(gridFRAME[0][0]), "untouched");
}

TEST_F(LayoutTest, UnregisteredOrSurplusArraysAreReportedAndTouchNoRegisteredFrame) {
    for (Frame* first : testFrameLIST) first->rect = Box(70, 70, 80, 80);
    LayoutFile unknown;
    unknown.FirstEntry("nosuchFRAME[0]", Box(0, 0, 1, 1), 1);
    unknown.FirstEntry("oneFRAME[0]", Box(0, 0, 1, 1), 1);
    unknown.Save(LayoutsFolder() + "/Unknown");
    // One line tells that the starting array was not found, then one line follows for each array
    // of the file. oneFRAME is registered, yet it is not filled, because the place in the registry
    // comes from the first array alone.
    EXPECT_EQ(Load("Unknown"),
              "LoadLayout() failed.  The starting frame could not be located in frameLIST: nosuchFRAME.\n"
              "BAD: creating new frame!\nBAD: creating new frame!\n");
    for (Frame* first : testFrameLIST) EXPECT_EQ(first->rect, Box(70, 70, 80, 80));

    // The file's arrays run past the last registered one.
    LayoutFile surplus;
    // pairFRAME is the last array registered, so it is filled as usual and the array after it
    // finds no successor.
    surplus.FirstEntry("pairFRAME[0]", Box(0, 0, 1, 1), 2);
    surplus.Entry("pairFRAME[1]", Box(0, 0, 1, 1));
    surplus.FirstEntry("moreFRAME[0]", Box(0, 0, 3, 3), 4);
    surplus.Save(LayoutsFolder() + "/Surplus");
    EXPECT_EQ(Load("Surplus"), "BAD: creating new frame!\n");
    EXPECT_EQ(pairFRAME[1].rect, Box(0, 0, 1, 1));
}

TEST_F(LayoutTest, MissingOrUnreadableFilesAndFilesWithoutFramesFillNothing) {
    // The two loaders answer differently: LoadLayout_PLIST returns false on failure, LoadLayout
    // returns -1.
    Layout missing;
    CToPStr("Nowhere", missing.name);
    EXPECT_FALSE(LoadLayout_PLIST(&missing, nullptr, 0, nullptr));
    EXPECT_FALSE(LoadLayout_PLIST(nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(LoadLayout("Nowhere", "", 0), -1);

    // The dictionaries are left unclosed, so the file exists but cannot be parsed.
    WriteFile(LayoutsFolder() + "/Garbage", "<dict><key>Frames</key><dict>");
    EXPECT_EQ(LoadLayout("Garbage", "", 0), -1);

    LayoutFile empty;
    // This removes the "Frames" dictionary made by the constructor, so no entry may be added to
    // this file afterwards. It still parses, and the load gives 0 rather than -1.
    empty.root.DeleteChildren();
    empty.root.SetNumber("Version", 1);
    empty.Save(LayoutsFolder() + "/Empty");
    EXPECT_EQ(LoadLayout("Empty", "", 0), 0);

    // A folder given to the loader is read in place of the resources.
    LayoutFile elsewhere;
    elsewhere.FirstEntry("oneFRAME[0]", Box(6, 6, 7, 7), 1);
    // This root is the fixture's home folder, not the tag of the layout file.
    elsewhere.Save(root + "/Elsewhere");
    Layout layout;
    CToPStr("Elsewhere", layout.name);
    const FSRef folder{root};
    EXPECT_TRUE(LoadLayout_PLIST(&layout, nullptr, 0, &folder));
    EXPECT_EQ(oneFRAME[0].rect, Box(6, 6, 7, 7));
}

TEST_F(LayoutTest, LoadingBeforeInitLayoutsIsFatal) {
    // SetUp has already called InitLayouts, so the flag is cleared by hand to get the state before
    // it, and set again below because it is global.
    layoutsInited = 0;
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { LoadLayout("One", nullptr); }, &text));
    layoutsInited = 1;
    EXPECT_NE(text.find("Call InitLayouts() before LoadLayout()."), std::string::npos) << text;
}

}  // namespace
