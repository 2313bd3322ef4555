// The handbook on the sample data, worked through its own calls frame by
// frame: the log lines and hint headings, the last page by the hero's hints
// (a hundred and thirty of them paging to the end), what shows without a
// hero, the book opened at the logs with page 17 turning onto page 18, a
// sheet that lands before the cover, and the book closed from a spread with
// every page released.
#include "game/screens/handbook.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/paths.h"
#include "engine/math/rect_f.h"
#include "engine/text/strings.h"
#include "game/herofile/hero_file.h"
#include "support/game_screen_fixture.h"
#include "support/scratch_folder.h"

namespace {

constexpr int kFrameLimit = 600;

class HandbookTest : public GameScreenTest {
public:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (IsSkipped()) return;
        // Each test opens the book as the program's first opening does: a
        // book opened before starts its slide from the screen rectangle it
        // last had, and its points with the speeds they ended with.
        handBOOK.rect = ScreenGL().rect;
        handBOOK.bookRect = handBOOK.coverRect = handBOOK.leftHalfRect = Rect{};
        for (MomentumPoint* point : {&handBOOK.slidePoint, &handBOOK.coverPoint, &handBOOK.turnPoint}) point->Reset();
        heroFILE = HeroFile();
        // A file of the process's own: ctest runs the same test in another
        // process beside (the executable run whole).
        heroPath = ScratchPath("handbook.ru3hero");
        std::ofstream(heroPath).close();
    }
    void TearDown() override {
        if (handBOOK.IsOpen()) handBOOK.Close();
        handBOOK.hintCount = 0;
        heroFILE = HeroFile();
        std::filesystem::remove(heroPath);
        GameScreenTest::TearDown();
    }

    // The hero's record bound to a file, which the book asks for his hints
    // and orbs.
    void GiveTheHeroAFile() { heroFILE.file = FileClassOfPath(heroPath.string()); }
    // A fresh hero with a file and that many hints.
    void HeroWithHints(int count) {
        heroFILE = HeroFile();
        heroFILE.New(0, 1);
        GiveTheHeroAFile();
        SaveHints(count);
    }
    static void SaveHints(int count) {
        for (int i = 0; i < count; i++)
            heroFILE.SaveHint(PStr("Ante Room ll"), i, PStr(("Hint " + std::to_string(i)).c_str()));
    }

    // Frames until the book lies open (or has closed, with `closed`); the
    // states it went through, each once in order.
    static std::vector<int32_t> RunUntil(bool closed = false) {
        std::vector<int32_t> states;
        for (int i = 0; i < kFrameLimit; i++) {
            if (states.empty() || states.back() != handBOOK.state) states.push_back(handBOOK.state);
            if (closed ? !handBOOK.IsOpen() : handBOOK.state == Handbook::kOpen) return states;
            handBOOK.Process();
        }
        ADD_FAILURE() << "the book never came to rest";
        return states;
    }
    static void Turn(int direction) {
        handBOOK.NextPage(direction);
        RunUntil();
    }
    static int PagesInUse() {
        int count = 0;
        for (const BookPage& page : handBOOK.pages) count += page.InUse();
        return count;
    }

    std::filesystem::path heroPath;
};

TEST(HandbookText, LogLinesAndHintHeadings) {
    struct Line {
        int32_t k;
        const char* room;
        const char* line;
    } lines[] = {{1, "Ante Room ll", "1.    Ante Room ll\r"},
                 {9, "", "9.    \r"},
                 {10, "Library", "10.   Library\r"},
                 {15, "", "15.   \r"}};
    for (const Line& l : lines) EXPECT_EQ(LogLine(l.k, l.room), l.line) << l.k;

    const std::string thirty(30, 'a'), thirtyOne(31, 'b');
    EXPECT_EQ(HintHeading(thirty), thirty + ":") << "30 characters take the colon";
    EXPECT_EQ(HintHeading(thirtyOne), thirtyOne) << "a colon past 31 characters is refused";
    EXPECT_EQ(HintHeading("Library"), "Library:");
}

TEST_F(HandbookTest, TheLastPageFollowsTheHeroesHints) {
    struct Case {
        int hints;
        int32_t lastPage;
    } cases[] = {{0, 23}, {1, 23}, {2, 23}, {3, 24}, {4, 24}, {5, 25}, {130, 87}};
    for (const Case& c : cases) {
        HeroWithHints(c.hints);
        handBOOK.Open(0);
        EXPECT_EQ(handBOOK.hintCount, c.hints);
        EXPECT_EQ(handBOOK.lastPage, c.lastPage) << c.hints << " hints";
        EXPECT_EQ(HandbookLastPage(c.hints), c.lastPage);
        handBOOK.Close();
    }
}

// Next is hidden on the last spread, Prev on the first; the pool never
// holds more than four pages; the last spread's pages hold what the hints
// give them.
TEST_F(HandbookTest, TurningThroughTheWholeBookEndsOnTheLastSpread) {
    struct Case {
        int hints;
        int32_t lastSpread;
        bool rightPageShown;
        size_t rightContents;  // hints and their dividers, and the number
    } cases[] = {{0, 22, true, 2}, {3, 24, false, 0}, {130, 86, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hints) + " hints");
        HeroWithHints(c.hints);
        handBOOK.Open(0);
        RunUntil();
        EXPECT_EQ(handBOOK.currentPage, 0);
        EXPECT_EQ(handBOOK.leftPage, nullptr) << "page 0 is the inside of the cover";
        ASSERT_NE(handBOOK.rightPage, nullptr);
        EXPECT_EQ(handBOOK.rightPage->number, 1);
        EXPECT_EQ(handBOOK.buttons[Handbook::kPrev].visible, 0);
        EXPECT_EQ(handBOOK.buttons[Handbook::kNext].visible, 1);

        int turns = 0;
        while (handBOOK.buttons[Handbook::kNext].visible && turns++ < 100) {
            handBOOK.NextPage(1);
            for (int i = 0; i < kFrameLimit && handBOOK.state != Handbook::kOpen; i++) {
                handBOOK.Process();
                ASSERT_LE(PagesInUse(), 4);
            }
            EXPECT_EQ(handBOOK.buttons[Handbook::kPrev].visible, 1);
        }
        EXPECT_EQ(handBOOK.currentPage, c.lastSpread);
        ASSERT_NE(handBOOK.leftPage, nullptr);
        EXPECT_EQ(handBOOK.leftPage->number, c.lastSpread);
        EXPECT_EQ(handBOOK.rightPage != nullptr, c.rightPageShown);
        if (handBOOK.rightPage) {
            EXPECT_EQ(handBOOK.rightPage->contentImages.size(), c.rightContents);
        }
        EXPECT_EQ(PagesInUse(), c.rightPageShown ? 2 : 1) << "the turned pages are released";

        while (handBOOK.currentPage > 0 && turns-- > 0) Turn(-1);
        EXPECT_EQ(handBOOK.currentPage, 0);
        EXPECT_EQ(handBOOK.leftPage, nullptr);
        EXPECT_EQ(handBOOK.buttons[Handbook::kPrev].visible, 0);
        handBOOK.Close();
    }
}

// Without a file the orb logs are numbers only and the hint count of the
// last opening stands; the treasures and hints come from the record all the
// same.
TEST_F(HandbookTest, WithoutAHeroFileTheOrbLogsShowOnlyTheirNumbers) {
    HeroWithHints(5);
    for (int8_t n = 0; n < 15; n++) heroFILE.SetExtraOrbLocation(PStr("RU3 Levels"), PStr("Library"), n);
    handBOOK.Open(0);
    EXPECT_EQ(handBOOK.lastPage, 25);
    EXPECT_EQ(HandbookLogText(21), "11.   Library\r12.   Library\r13.   Library\r14.   Library\r15.   Library\r");
    handBOOK.Close();

    heroFILE.file = FileClass();
    handBOOK.Open(0);
    EXPECT_EQ(handBOOK.lastPage, 25) << "the count of the last opening";
    EXPECT_EQ(HandbookLogText(20), "1.    \r2.    \r3.    \r4.    \r5.    \r6.    \r7.    \r8.    \r9.    \r10.   \r");
    EXPECT_EQ(HandbookLogText(21), "11.   \r12.   \r13.   \r14.   \r15.   \r");
    heroFILE.SaveTreasure(PStr("Vault"));
    EXPECT_EQ(HandbookLogText(22), "1.    Vault\r");
    EXPECT_EQ(HandbookLogText(18), "") << "a picture page has no log";

    RunUntil();
    BookPage* hints = handBOOK.LoadPage(23);
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->contentImages,
              (std::vector<ImageGL*>{&hints->titleImage, &hints->hintImages[0], &dividerIMAGE, &hints->hintImages[1],
                                     &dividerIMAGE, &hints->numberImage}))
        << "the hints of the record";
    hints->Dispose();
    heroFILE = HeroFile();
    hints = handBOOK.LoadPage(23);
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->contentImages, (std::vector<ImageGL*>{&hints->titleImage, &hints->numberImage}))
        << "no hints: the title and the number";
    EXPECT_EQ(specialPage[1], 1);
    hints->Dispose();
}

// Page 17 turns over onto page 18 with the cover; the quest orbs lie on the
// right. Every page of the spread sits on its half of the open book.
TEST_F(HandbookTest, OpeningAtTheLogsTurnsPage17OntoPage18) {
    handBOOK.Open(1);
    EXPECT_EQ(handBOOK.currentPage, 18);
    std::vector<int32_t> states = RunUntil();
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], Handbook::kSliding);
    EXPECT_EQ(states[1], Handbook::kCoverMoving);
    ASSERT_NE(handBOOK.leftPage, nullptr);
    ASSERT_NE(handBOOK.rightPage, nullptr);
    EXPECT_EQ(handBOOK.leftPage->number, 18);
    EXPECT_EQ(handBOOK.rightPage->number, 19);
    EXPECT_EQ(handBOOK.leftPage->contentImages[0], &handBOOK.leftPage->image) << "page 18's picture";
    EXPECT_EQ(handBOOK.turningPage, nullptr);
    EXPECT_EQ(PagesInUse(), 2) << "page 17 is released";
    EXPECT_EQ(handBOOK.leftPage->rect.right, handBOOK.bookRect.left) << "on the left of the spine";
    EXPECT_EQ(handBOOK.leftPage->rect.left, handBOOK.leftPage->origRect.left) << "landed where it was laid out";
    EXPECT_EQ(handBOOK.leftHalfRect.left, handBOOK.rect.left) << "the cover has opened all the way";
    EXPECT_EQ(handBOOK.coverFlipped, 1);
    EXPECT_GE(handBOOK.dim, 0.5f - 1e-6f) << "the view darkened";
}

// A cover wider than the book travels further than the sheet turning with
// it: the sheet lands first, and the cover still opens all the way before
// the book takes input.
TEST_F(HandbookTest, ASheetThatLandsBeforeTheCoverLeavesTheCoverToFinish) {
    handBOOK.Open(1);
    handBOOK.coverImage.Update(Rect{0, 0, 688, 640});
    bool landedFirst = false;
    for (int i = 0; i < kFrameLimit && handBOOK.state != Handbook::kOpen; i++) {
        handBOOK.Process();
        if (handBOOK.state == Handbook::kCoverMoving && handBOOK.leftPage) landedFirst = true;
    }
    EXPECT_TRUE(landedFirst) << "the sheet landed while the cover moved";
    EXPECT_EQ(handBOOK.state, Handbook::kOpen);
    EXPECT_EQ(handBOOK.leftHalfRect.left, handBOOK.rect.left) << "the cover has opened all the way";
    EXPECT_TRUE(RectIsEmpty(handBOOK.coverRect));
}

// While a turn squeezes a right page to half its width toward the spine,
// its paper fills the squeezed rectangle and a picture on it shrinks with it.
TEST_F(HandbookTest, APageContentsScaleWithItsPaper) {
    static std::vector<std::pair<const ImageGL*, RectF>> draws;
    draws.clear();
    imageDrawRECORDER = [](const ImageGL& image, const RectF& dest) { draws.push_back({&image, dest}); };
    ImageGL paper[2], picture;
    for (ImageGL* image : {&paper[0], &paper[1], &picture}) image->Update(Rect{0, 0, 4, 4});
    BookPage page;
    page.number = 3;
    page.origRect = Rect{0, 320, 400, 520};
    page.rect = Rect{0, 320, 400, 420};
    const Rect placed{40, 340, 240, 500};
    page.AddContent(&picture, &placed);
    page.Draw(paper, nullptr);
    imageDrawRECORDER = nullptr;
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].first, &paper[1]) << "a right page's paper";
    EXPECT_EQ(draws[0].second.right, 420.0f);
    EXPECT_EQ(draws[1].first, &picture);
    EXPECT_EQ(draws[1].second.left, 330.0f);
    EXPECT_EQ(draws[1].second.right, 410.0f);
    EXPECT_EQ(draws[1].second.top, 40.0f) << "the height is kept";
    EXPECT_EQ(draws[1].second.bottom, 240.0f);
}

// Closing from spread (4, 5): the left page turns back into the spine, the
// cover closes, the book slides out and every page is released.
TEST_F(HandbookTest, ClosingFromASpreadReleasesEveryPage) {
    handBOOK.Open(0);
    RunUntil();
    Turn(1);
    Turn(1);
    ASSERT_EQ(handBOOK.currentPage, 4);
    handBOOK.OpenBook(-1);
    ASSERT_NE(handBOOK.turningPage, nullptr);
    EXPECT_EQ(handBOOK.turningPage->number, 4);
    const std::vector<int32_t> states = RunUntil(true);
    EXPECT_EQ(states, (std::vector<int32_t>{Handbook::kCoverMoving, Handbook::kSliding}));
    EXPECT_FALSE(handBOOK.IsOpen());
    EXPECT_EQ(PagesInUse(), 0);
    EXPECT_TRUE(RectIsEmpty(handBOOK.leftHalfRect)) << "the left half folded away with the cover";
    EXPECT_EQ(handBOOK.bookRect.left, 640) << "slid out of the view";
}

}  // namespace
