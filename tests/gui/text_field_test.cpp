/*
 * Checks a text field's editing, pasting, scrolling and drawing. Keys and pastes reach a field
 * only while it is selectedCONTROL and enabled, so most tests begin with PressIn. Edits move the
 * caret and restart its blink, and Draw then scrolls the text by however far the caret passes the
 * right edge. Recorded draws and sounds show the results, and a real font is loaded because caret
 * positions depend on text widths.
 */
#include <gtest/gtest.h>

#include "engine/gl/freetype_text.h"
#include "engine/gui/text_field_gl.h"
#include "gui/gui_fixture.h"
#include "platform/toolkit/font_registry.h"
#include "support/fatal_error.h"

namespace {

// A field 100 wide with its text between columns 10 and 90.
class TextField : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // A skip in the base's SetUp returns only from that function, so it must be checked again
        // before loading the font.
        if (IsSkipped()) return;
        mainGUI.textFieldFont = LoadFont(RegisteredFontFile("Gill Sans Bold"));
        ASSERT_NE(mainGUI.textFieldFont, nullptr);
        field.rect = Rect{0, 0, 32, 100};
        field.textRect = Rect{4, 10, 28, 90};
        // Two different fixture sounds are borrowed, so that the records tell typing from
        // deleting.
        field.typeSound = &mainGUI.buttonSound;
        field.deleteSound = &mainGUI.checkboxSound;
    }
    TextFieldGL* Key(char key) {
        UserInput in = Mouse(0, 0, 0);
        return field.HandleInput(&in, int8_t(key));
    }
    // A press in the field selects it.
    void PressIn() {
        // Key 0 stands for no key, so these two frames only press and release.
        UserInput in = Mouse(1, 50, 10);
        field.HandleInput(&in, 0);
        in.down = 0;
        field.HandleInput(&in, 0);
    }
    float Width(const char* text) { return float(DrawTextWidth(text, mainGUI.textFieldFont, 12.0f)); }
    TextFieldGL field;
};

TEST_F(TextField, TypedKeysEditAtTheCaret) {
    PressIn();
    EXPECT_EQ(selectedCONTROL, &field);
    Key('a');
    Key('b');
    Key(28);  // left arrow
    // Put in the middle of a blink by hand, so that the 0 below shows the key restarted it.
    field.blinkCount = 5;
    EXPECT_EQ(Key('x'), &field);
    EXPECT_EQ(field.text, "axb");
    EXPECT_EQ(field.caret, 2);
    EXPECT_EQ(field.blinkCount, 0);
    // Three sounds for a, b and x; the arrow key was silent.
    EXPECT_EQ(SoundsOf(&mainGUI.buttonSound), 3u);
    // The caret is 2 wide and starts 4 right of the text rectangle's left edge plus the width of
    // the text before it.
    EXPECT_EQ(field.GetCaret(), (Rect{4, int16_t(10 + 4 + int16_t(Width("ax"))), 28,
                                      int16_t(10 + 4 + int16_t(Width("ax")) + 2)}));

    Key(30);  // up arrow: to the start
    EXPECT_EQ(field.caret, 0);
    Key(8);  // backspace at the start
    EXPECT_EQ(field.text, "axb");
    Key(31);  // down arrow: to the end
    EXPECT_EQ(field.caret, 3);
    Key(127);  // forward delete at the end
    EXPECT_EQ(field.text, "axb");
    // Neither deletion had a character to remove, so neither made a sound.
    EXPECT_EQ(SoundsOf(&mainGUI.checkboxSound), 0u);
    Key(8);
    EXPECT_EQ(field.text, "ax");
    EXPECT_EQ(SoundsOf(&mainGUI.checkboxSound), 1u);
    for (char ignored : {9, 13, 27}) {
        field.blinkCount = 6;
        Key(ignored);
        EXPECT_EQ(field.text, "ax");
        EXPECT_EQ(field.blinkCount, 0) << "the caret shows at once";
    }
}

TEST_F(TextField, OnlyTheSelectedEnabledFieldTakesKeys) {
    Key('a');
    EXPECT_EQ(field.text, "");
    PressIn();
    // Still selected, but being disabled is enough to refuse keys.
    field.enabled = 0;
    EXPECT_EQ(Key('a'), nullptr);
    EXPECT_EQ(field.text, "");

    field.enabled = 1;
    PasteTextGL("pasted");
    EXPECT_EQ(field.text, "pasted");
    EXPECT_EQ(field.caret, 6);
    // A control that is no text field: the paste must leave it alone, as it must cope with nothing
    // being selected.
    ControlGL other;
    selectedCONTROL = &other;
    PasteTextGL("more");
    selectedCONTROL = nullptr;
    PasteTextGL("more");
    EXPECT_EQ(field.text, "pasted");
}

TEST_F(TextField, TheTextScrollsToKeepTheCaretInView) {
    PressIn();
    field.InsertText("A long line of text that will not fit");
    drawn.clear();
    field.Draw();
    // GetCaret ignores the scrolling, so its right edge may pass the text rectangle; that excess
    // is m, the distance Draw shifts everything left.
    const Rect caretRect = field.GetCaret();
    // Guards the test itself: if the text fitted, there would be no scrolling to check.
    ASSERT_GT(caretRect.right, field.textRect.right);
    const float m = float(caretRect.right - field.textRect.right);
    const DrawnImage text = DrawsOf(&field.textImage).at(0);
    EXPECT_EQ(text.dest.left, 10 - m);
    const DrawnImage caret = DrawsOf(&mainGUI.caretImage).at(0);
    // After the shift the caret ends exactly at the text rectangle's right edge.
    EXPECT_EQ(caret.dest.right, 90);
    EXPECT_EQ(DrawsOf(&mainGUI.textFieldHiliteImages[0]).size(), 1u);

    // Another field selected: this one shows the start of its text and no
    // caret or hilite.
    TextFieldGL other;
    selectedCONTROL = &other;
    drawn.clear();
    field.Draw();
    EXPECT_EQ(DrawsOf(&field.textImage).at(0).dest.left, 10);
    EXPECT_TRUE(DrawsOf(&mainGUI.caretImage).empty());
}

TEST_F(TextField, TheCaretBlinksAndTheFlashTints) {
    PressIn();
    field.InsertText("ab");
    field.flashCount = 2;
    int shown = 0;
    // Nine rounds are one whole blink: the count goes from 0 back to 0, and the caret is drawn in
    // four of them. Draw comes before Animate, so the first round sees the flash at its full
    // count.
    for (int i = 0; i < 9; i++) {
        drawn.clear();
        field.Draw();
        shown += !DrawsOf(&mainGUI.caretImage).empty();
        if (i == 0) {
            EXPECT_FLOAT_EQ(DrawsOf(&field.textImage).at(0).brightness, mainGUI.hiliteColor.r);
            // The recorder keeps red alone, so green is read from the field's own picture.
            EXPECT_FLOAT_EQ(field.textImage.green, 0.0f);
        }
        field.Animate();
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(field.blinkCount, 0);
    EXPECT_EQ(field.flashCount, 0);
    EXPECT_FLOAT_EQ(field.textImage.green, 1.0f);
}

TEST_F(TextField, RenderingWithoutTheImageBufferIsFatal) {
    // Safe for later tests, since the fixture sets the buffer again in each SetUp.
    mainGUI.imageBuff = nullptr;
    std::string told;
    EXPECT_TRUE(EndsInFatalError([&] { field.Render(); }, &told));
    EXPECT_NE(told.find("mainGUI.imageBuff is nil."), std::string::npos) << told;
}

}  // namespace
