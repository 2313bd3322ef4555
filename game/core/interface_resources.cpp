/*
 * Fills mainGUI and the globals beside it with pictures, sounds and number settings. Pictures go
 * from a file name straight into a field through LoadGameImage and its three-part forms, sounds
 * through a table of member pointers. The window button is placed from mainRECT, so that rectangle
 * has to be set before LoadScreenPictures runs.
 */
#include "game/core/interface_resources.h"

#include "engine/gl/image_buffer.h"
#include "engine/gui/cursor_gl.h"
#include "engine/pixels/main_window.h"
#include "game/core/game_fonts.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/core/sound_loading.h"

// A row names a field of GUIVars, not an address, so the table can be constant and apply to
// mainGUI when it is loaded. Two rows share "Interface/Checkbox": ticking a box and scrolling a
// list sound alike.
const ControlSoundRow kControlSounds[4] = {
    {&GUIVars::buttonSound, "Interface/Button"},
    {&GUIVars::checkboxSound, "Interface/Checkbox"},
    {&GUIVars::listSelectSound, "Interface/Toggle"},
    {&GUIVars::listScrollSound, "Interface/Checkbox"},
};

namespace {

constexpr int16_t kImageBufferSize = 1024;
constexpr int16_t kWindowButtonSize = 35;
// The window button is centred this far from mainRECT's top and right edges.
constexpr int16_t kWindowButtonInset = 14;

// A picture and its shadow are two files, loaded into the two halves of one ShadowImage.
void LoadShadowImage(ShadowImage* image, const char* name, const char* shadow) {
    LoadGameImage(&image->image, name, 1);
    LoadGameImage(&image->shadow, shadow, 1);
}

}  // namespace

void LoadInterfaceResources() {
    imageBUFF.Init(kImageBufferSize, kImageBufferSize);
    // mainGUI only points at the global buffer, so imageBUFF has to outlive its use there.
    mainGUI.imageBuff = &imageBUFF;

    LoadGameImage_3Part(mainGUI.buttonImages, "Interface/Controls/Button", 1);
    LoadGameImage(&mainGUI.checkboxImages[0], "Interface/Controls/Checkbox-Off", 1);
    LoadGameImage(&mainGUI.checkboxImages[1], "Interface/Controls/Checkbox-On", 1);
    LoadGameImage(&mainGUI.radioImages[0], "Interface/Controls/Radio-Off", 1);
    LoadGameImage(&mainGUI.radioImages[1], "Interface/Controls/Radio-On", 1);
    LoadGameImage_3Part(mainGUI.sliderImages, "Interface/Controls/Slider", 1);
    LoadGameImage_3Part_Vertical(mainGUI.sliderVerticalImages, "Interface/Controls/Slider-Vertical", 1);
    LoadGameImage(&mainGUI.thumbImage, "Interface/Controls/Thumb", 1);
    LoadGameImage(&mainGUI.listArrowImage, "Interface/Controls/ScrollArrow", 1);

    // The member pointer in the row picks the ALSound inside mainGUI that the file is loaded into.
    for (const ControlSoundRow& row : kControlSounds) LoadSoundRU3(&(mainGUI.*row.target), row.file, 0, -1);

    LoadShadowImage(&alertIMAGE, "Interface/Alert", "Interface/Alert_Shadow");
    LoadShadowImage(&scrollIMAGE, "Interface/Scroll", "Interface/Scroll_Shadow");
    LoadGameImage(&dividerIMAGE, "Interface/Divider", 1);
    dividerIMAGE.alpha = 0.5f;
}

void LoadCursorGL() {
    LoadGameImage(&mainGUI.cursorImage, "Cursor", 1);
    mainCURS.hotSpot = Point{4, 4};
    mainCURS.scale = 0.4f;
}

void LoadScreenPictures() {
    LoadGameImage(&joyButtonIMAGE, "Interface/JoystickButton", 1);
    LoadGameImage(&pixelIMAGE, "pixel", 0);
    LoadGameImage(&windowBUTTON.titleImage, "Interface/WindowButton", 1);
    // With mainRECT.right at 640 the centre is 626, the left edge 626 - 17 = 609 and the top 14 -
    // 17 = -3. The 35-pixel button then spans 609 to 644 and -3 to 32, reaching a little beyond
    // the corner.
    const int16_t centreH = int16_t(mainRECT.right - kWindowButtonInset);
    const int16_t left = int16_t(centreH - kWindowButtonSize / 2);
    const int16_t top = int16_t(kWindowButtonInset - kWindowButtonSize / 2);
    windowBUTTON.rect = Rect{top, left, int16_t(top + kWindowButtonSize), int16_t(left + kWindowButtonSize)};
    windowBUTTON.titleImage.alpha = 0.0f;
}

void SetControlTitleText() {
    mainGUI.checkboxFont = gillsansFONT;
    mainGUI.checkboxTextSize = kDefaultTitleSize * 1.6f;
    mainGUI.checkboxTextOffset.v = -2.0f;
    mainGUI.buttonFont = vtFONT;
    mainGUI.buttonTextSize = 24.0f;
    mainGUI.buttonTextScale.v = 1.1f;
    mainGUI.buttonTextOffset.v = -2.0f;
    mainGUI.buttonTitleOffset.v = 0.0f;
    mainGUI.scale = 0.625f;
}
