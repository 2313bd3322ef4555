// The game's lists: the line layout, selecting by text in both sort modes,
// scrolling to the selection, the roster's order, and, on the program's own
// faces and pictures, what the rendered rows hold and where each row's
// pictures are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/pixels/colour_tables.h"
#include "game/core/game_images.h"
#include "game/core/picture_rects.h"
#include "game/screens/hero_list.h"
#include "game/screens/ru3_list.h"
#include "scenarios/build_pixels.h"
#include "support/build_folder.h"
#include "support/headless_game.h"

namespace {

// A list of the named entries, nine lines of the list screens' layout from
// (40, 100).
void Fill(RU3List* list, const std::vector<const char*>& names) {
    list->rect = Rect{40, 100, 300, 360};
    // Init comes before the texts because SetEntryText refuses an index that has no entry.
    list->Init(uint16_t(names.size()));
    for (size_t i = 0; i < names.size(); i++) EXPECT_TRUE(list->SetEntryText(int16_t(i), names[i]));
    list->SetupRects(9, 0, 5);
}

TEST(GameLists, LinesStepRightAfterTheStepLineAndTheArrowsSitAboveAndBelow) {
    RU3List list;
    list.rect = Rect{10, 20, 300, 300};
    // The arguments are the number of lines, an extra distance down, and the last line that is not
    // stepped to the right.
    list.SetupRects(10, 0, 5);
    ASSERT_EQ(list.NumLines(), 10);
    const int16_t steps[] = {0, 0, 0, 0, 0, 0, 1, 3, 4, 6};
    for (int16_t i = 0; i < 10; i++)
        EXPECT_EQ(list.LineRect(i), (Rect{int16_t(58 + 22 * i), int16_t(48 + steps[i]), int16_t(80 + 22 * i),
                                          int16_t(244 + steps[i])}))
            << "line " << i;
    EXPECT_EQ(list.arrows[0].rect, (Rect{48, 138, 60, 154})) << "above line 0, centred on it";
    EXPECT_EQ(list.arrows[1].rect, (Rect{276, 144, 288, 160})) << "below line 9, centred on it";

    list.SetupRects(8, 20, 4);
    ASSERT_EQ(list.NumLines(), 8);
    EXPECT_EQ(list.LineRect(0).top, 78) << "the levels screen's lines start 20 lower";
    EXPECT_EQ(list.LineRect(4).left, 48);
    EXPECT_EQ(list.LineRect(5).left, 49);
    EXPECT_EQ(list.LineRect(7).left, 52);
}

TEST(GameLists, InitResizeAndEntryTexts) {
    RU3List list;
    Fill(&list, {"a", "b", "c"});
    list.enabled = 1;
    // The list is put into a used state first, so that Init has a selection, a scroll position and
    // an enabled flag to reset.
    list.selected = 2;
    list.top = 1;
    list.Init(2);
    EXPECT_EQ(list.NumEntries(), 2);
    EXPECT_EQ(list.selected, -1);
    EXPECT_EQ(list.top, 0);
    EXPECT_EQ(list.enabled, 0) << "the opener enables the list";
    EXPECT_EQ(list.GetEntryText(0), "");
    EXPECT_TRUE(list.SetEntryText(0, "0123456789012345678901234567890"));
    EXPECT_FALSE(list.SetEntryText(0, "01234567890123456789012345678901")) << "32 characters are refused";
    EXPECT_EQ(list.GetEntryText(0).size(), 31u) << "and the entry keeps its text";
    EXPECT_FALSE(list.SetEntryText(2, "x"));

    // The two slots are swapped by hand to give Resize an order to undo. Unlike Init, it keeps the
    // texts of the entries that remain.
    list.entries[0]->order = 1;
    list.entries[1]->order = 0;
    list.Resize(4);
    EXPECT_EQ(list.NumEntries(), 4);
    EXPECT_EQ(list.GetEntryText(0).size(), 31u) << "the first entries stay";
    EXPECT_EQ(list.GetEntryText(3), "");
    for (int16_t p = 0; p < 4; p++) EXPECT_EQ(list.SortedEntry(p), p) << "order slots back to their entries";
}

TEST(GameLists, SelectingByTextInBothSortModes) {
    HeroList list;
    list.rect = Rect{40, 100, 300, 360};
    list.Init(4);
    const char* names[] = {"Dara", "Bors", "Cade", "Ayla"};
    const int16_t scores[] = {10, 50, 50, 30};
    // Scores go in under the same index as the names, so a hero's text and his percentage belong
    // to one entry. Sorting leaves the entries where they are and changes only what SortedEntry
    // returns.
    for (int16_t i = 0; i < 4; i++) {
        list.SetEntryText(i, names[i]);
        list.heroEntries[size_t(i)]->score = scores[i];
    }
    list.SetupRects(2, 0, 5);
    list.Sort(1);
    std::vector<std::string> shown;
    for (int16_t p = 0; p < 4; p++) shown.push_back(list.GetEntryText(list.SortedEntry(p)));
    EXPECT_EQ(shown, (std::vector<std::string>{"Bors", "Cade", "Ayla", "Dara"}))
        << "highest percentage first, equal ones by name";

    // What selected means depends on the mode: in mode 1 it is a display position, in mode 0 an
    // entry index, so Ayla is 2 in one and 3 in the other. The window has two lines, so top ends
    // one less than the selection when scrolling down.
    struct Case {
        uint8_t sortMode;
        const char* text;
        int16_t selected, top;
    } cases[] = {
        {1, "Ayla", 2, 1},     // display position 2, scrolled into the window
        {1, "Bors", 0, 0},
        {0, "Ayla", 3, 2},     // entry index 3
        {0, "ayla", -1, 0},    // case counts
        {0, "", -1, 0},
        {0, nullptr, -1, 0},
        {2, "Bors", -1, 0},    // another mode finds nothing
    };
    for (const Case& c : cases) {
        list.sorted = c.sortMode;
        list.top = 0;
        // A selection is set beforehand so that the -1 cases prove a failed search clears it and
        // does not just leave it alone.
        list.selected = 1;
        list.SelectEntryString(c.text, 0);
        EXPECT_EQ(list.selected, c.selected) << (c.text ? c.text : "nil") << " in mode " << int(c.sortMode);
        EXPECT_EQ(list.top, c.top) << (c.text ? c.text : "nil") << " in mode " << int(c.sortMode);
    }
    list.Sort(0);
    // Entry 0 is Dara, so reading Bors here shows that the order from Sort(1) is still in use.
    EXPECT_EQ(list.GetEntryText(list.SortedEntry(0)), "Bors") << "sorting off keeps the order slots";
}

// The window has nine lines, so top 5 shows entries 5 to 13. Entry 16 has to land on the last
// line, which gives 16 - 8 = 8, and entry 19 gives 11 in the same way.
TEST(GameLists, ScrollingToTheSelectionMovesJustFarEnough) {
    RU3List list;
    Fill(&list, std::vector<const char*>(20, "entry"));
    struct Case {
        int16_t top, selected, newTop;
        const char* what;
    } cases[] = {
        {5, 2, 2, "above the window: up by the difference"},
        {5, 16, 8, "below: onto the last line"},
        {5, 13, 5, "on the last line: nothing moves"},
        {5, 5, 5, "on the first line"},
        {5, -1, 5, "no selection"},
        {0, 19, 11, "the last entry"},
    };
    for (const Case& c : cases) {
        list.top = c.top;
        list.selected = c.selected;
        list.ScrollToSelection(0);
        EXPECT_EQ(list.top, c.newTop) << c.what;
        EXPECT_EQ(list.scrollBy, 0) << c.what;
    }
}

// A pixel has five bits for each colour, red in the highest of the three groups, so this is full
// red without green or blue.
constexpr uint16_t kRed = 0x7C00;

// The rows on the program's faces, pictures and hero sheet. The program
// brought up stays; the suites after get the real clock, alerts, focus and
// pointer back.
class GameListPictures : public testing::Test {
protected:
    static void TearDownTestSuite() { LeaveProgramSeams(); }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        ASSERT_TRUE(StartUpHeadless(BuildFolder().c_str()));
        LoadGameImage(&selectImage, "Interface/Select", 1);
        LoadGameImage(&miniOrbImage, "Interface/MiniOrb", 1);
        drawn.clear();
        // The lambda captures nothing and can still reach drawn because that is a static member.
        // It notes the address of the picture, so the tests can tell which object was drawn.
        imageDrawRECORDER = [](const ImageGL& image, const RectF& dest) { drawn.push_back({&image, dest}); };
    }
    // The recorder is global, so it is taken off after each test; otherwise draws made by later
    // suites would still be added to this list.
    void TearDown() override { imageDrawRECORDER = nullptr; }

    struct Draw {
        const ImageGL* image;
        RectF dest;
    };
    static RectF F(const Rect& r) { return RectF{float(r.top), float(r.left), float(r.bottom), float(r.right)}; }
    // Exact comparison of floats works here because the expected edges come from whole numbers.
    static bool Same(const RectF& a, const RectF& b) {
        return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
    }
    // The picture of the layout size centred at (h, v).
    static RectF At(const ImageGL& image, int16_t h, int16_t v, float scale = 1.0f) {
        // The size is cut to whole pixels twice, after the 0.625 and again after the scale, and
        // the order matters. A height of 35 gives 21.875, so 21; at scale 0.75 that is 15.75, so
        // 15. Centred on 100 it runs from 93 to 108, the odd pixel falling below the centre.
        const int16_t w = int16_t(float(int16_t(float(image.Width()) * 0.625f)) * scale);
        const int16_t ht = int16_t(float(int16_t(float(image.Height()) * 0.625f)) * scale);
        return F(Rect{int16_t(v - ht / 2), int16_t(h - w / 2), int16_t(v - ht / 2 + ht), int16_t(h - w / 2 + w)});
    }
    static inline std::vector<Draw> drawn;
};

TEST_F(GameListPictures, EntriesAreRenderedForTheirLinesAndDrawnWithIconAndHighlight) {
    RU3List list;
    Fill(&list, {"Great Hall", "Workshop", "Ledges"});
    LoadGameImage(&list.iconImage, "Interface/MiniOrb", 1);
    list.title = "Levels";
    list.RenderTitle();
    EXPECT_EQ(list.titleImage.Height(), 73);
    list.RenderEntries();
    for (const auto& entry : list.entries) {
        EXPECT_EQ(entry->image.Width(), 313) << entry->text;
        EXPECT_EQ(entry->image.Height(), 35) << entry->text;
        EXPECT_GT(entry->textWidth, 0) << entry->text;
    }
    EXPECT_GT(list.entries[0]->textWidth, list.entries[2]->textWidth) << "measured from its own text";

    list.selected = 1;
    list.DrawEntries();
    ASSERT_EQ(drawn.size(), 7u) << "the highlight, then an icon and a picture for each of the three entries";
    const Rect line1 = list.LineRect(1);
    EXPECT_EQ(drawn[0].image, &selectImage);
    // A line is 196 wide and 22 high, so 98 and 11 are its middle.
    EXPECT_TRUE(Same(drawn[0].dest, At(selectImage, int16_t(line1.left + 98), int16_t(line1.top + 11))));
    for (int16_t i = 0; i < 3; i++) {
        const Rect r = list.LineRect(i);
        // The highlight takes place 0, so row i has its icon at 1 + 2i and its picture at 2 + 2i;
        // the third row ends at 6, the last of the seven.
        EXPECT_EQ(drawn[size_t(1 + 2 * i)].image, &list.iconImage) << i;
        EXPECT_TRUE(Same(drawn[size_t(1 + 2 * i)].dest, At(list.iconImage, int16_t(r.left + 8), int16_t(r.top + 11))));
        EXPECT_EQ(drawn[size_t(2 + 2 * i)].image, &list.entries[size_t(i)]->image) << i;
        EXPECT_TRUE(Same(drawn[size_t(2 + 2 * i)].dest, F(r))) << "stretched to its line";
    }

    drawn.clear();
    list.blink = 1;
    list.DrawEntries();
    EXPECT_EQ(drawn.size(), 6u) << "no highlight while blink is odd";
    drawn.clear();
    list.Init(0);
    list.RenderEntries();
    list.DrawEntries();
    EXPECT_TRUE(drawn.empty()) << "an empty list draws nothing";
}

TEST_F(GameListPictures, HeroRowsShowTheHeadInTheHerosColoursTheOrbMarkAndTheRow) {
    HeroList list;
    list.rect = Rect{40, 100, 300, 360};
    list.Init(2);
    list.SetEntryText(0, "Bors");
    list.SetEntryText(1, "Ayla");
    // Both heroes get the same score, so the sort falls back on the name and puts Ayla, entry 1,
    // ahead of Bors, entry 0.
    for (const auto& hero : list.heroEntries) {
        hero->score = 40;
        hero->orbs = 12;
        hero->skill = 2;
    }
    // Ayla's colours: every colour of the sheet becomes pure red.
    HeroColorTable& allRed = list.heroEntries[1]->colorTable;
    NewLookupTable(&allRed.table);
    ASSERT_NE(allRed.table, nullptr);
    // The table has one entry for each of the 32768 colours of a 15-bit pixel, so whatever colour
    // the sheet holds comes out red.
    std::fill_n(allRed.table, 0x8000, kRed);
    list.SetupRects(10, 0, 5);
    list.Sort(1);
    list.RenderEntries();
    const ImageGL& bors = list.heroEntries[0]->head;
    EXPECT_EQ(bors.Width(), facePICT.right - facePICT.left);
    EXPECT_EQ(bors.Height(), facePICT.bottom - facePICT.top);
    EXPECT_EQ(list.entries[1]->image.Width(), 313);

    // A head is rendered through the build picture's corner: Ayla's face
    // in her own colour on the erased ground.
    list.RenderHead(1);
    int red = 0, other = 0;
    const std::vector<uint16_t> pixels = BuildPixels();
    for (int v = 0; v < facePICT.bottom - facePICT.top; v++)
        for (int h = 0; h < facePICT.right - facePICT.left; h++) {
            // The build picture is 640 pixels wide, so a row down is 640 further on. The first
            // pixel stands for the erased ground, and anything neither red nor ground counts as a
            // colour that escaped the table.
            const uint16_t p = pixels[size_t(v * 640 + h)];
            red += p == kRed;
            other += p != kRed && p != pixels[0];
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(other, 0);

    list.selected = 0;
    list.DrawEntries();
    // One highlight and three draws for each of two heroes make seven; places 1 to 3 belong to the
    // hero on the first line.
    ASSERT_EQ(drawn.size(), 7u) << "the highlight, then head, orb mark and row for each hero";
    const Rect line0 = list.LineRect(0);
    EXPECT_EQ(drawn[1].image, &list.heroEntries[1]->head) << "Ayla sorts first by name";
    EXPECT_TRUE(Same(drawn[1].dest, At(list.heroEntries[1]->head, int16_t(line0.left + 8), int16_t(line0.top + 11))));
    EXPECT_EQ(drawn[2].image, &miniOrbImage);
    // The orb mark is drawn at three quarters of the layout size, centred 56 left of the line's
    // right edge and two pixels lower than the head.
    EXPECT_TRUE(Same(drawn[2].dest, At(miniOrbImage, int16_t(line0.right - 56), int16_t(line0.top + 13), 0.75f)));
    EXPECT_EQ(drawn[3].image, &list.entries[1]->image);
    EXPECT_TRUE(Same(drawn[3].dest, F(line0)));
}

}  // namespace
