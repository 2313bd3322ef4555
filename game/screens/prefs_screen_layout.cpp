// The preferences screen's layout in the 640 x 480 view: the dialog centred
// at (320, 216), three dividers, the title, two columns of 16 x 16 boxes in
// rows 20 apart, the volume sliders beside "Sound" and "Music", the three
// buttons along the bottom; and the focus links between the controls.
#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"
#include "game/core/game_fonts.h"
#include "game/core/game_images.h"
#include "game/screens/interface_layout.h"
#include "game/screens/prefs_screen.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kCentreH = 320;
constexpr int16_t kCentreV = 216;
// The sign picks the edge: a negative value is added to rect.bottom, so -48 lies 48 above the foot
// of the dialog. Each value places the divider's centre line, because LayOut subtracts half the
// picture's height from it.
constexpr int16_t kDividerTops[3] = {40, 100, -48};  // from the top; the last from the bottom
constexpr int16_t kBoxSize = 16;
constexpr int16_t kRowStep = 20;
constexpr int16_t kFirstRowBelowDivider = 8;
constexpr int16_t kLeftColumnInset = 24;
constexpr int16_t kRightColumnFromRight = 182;
// Counted from the "Hardware Cursor" row, which is 20 below the first display row, so the radios
// start 60 below that row. The scaling boxes start there too, and the Left and Right links between
// the two columns rely on this match.
constexpr int16_t kRadiosBelowCursorRow = 40;
constexpr int16_t kSliderGap = 4;
constexpr int16_t kSliderWidth = 100;
// Taken off the left and the right, so a slider's hotRect is 92 wide inside its 100 wide rect.
constexpr int16_t kSliderHitInset = 4;
constexpr int16_t kButtonHeight = 22;
constexpr int16_t kButtonTopFromBottom = 39;
constexpr int16_t kSaveWidth = 72;
constexpr int16_t kSaveLeftFromRight = 92;
constexpr int16_t kCancelGap = 12;
constexpr int16_t kDefaultsWidth = 80;
constexpr int16_t kDefaultsInset = 20;
constexpr int16_t kTitleTop = 26;

// The title is rendered at 1.6 times its drawn size.
constexpr const char* kTitleText = "Duravu to Vantrel Preferences";
// 16 x 1.6, the drawn size times the rendering scale.
constexpr float kTitleSize = 25.6f;
constexpr int16_t kTitleWidth = 467;
constexpr int16_t kTitleHeight = 32;
constexpr float kTitleBaseline = 22.0f;

// Indexed by kSave, kCancel and kDefaults, so the order here has to follow those constants.
constexpr const char* kButtonTitles[3] = {"Save", "Cancel", "Defaults"};
// Entry i titles the box in row i, and LayOut puts the kSound slider beside the first row, so
// "Sound" has to stay first.
constexpr const char* kAudioTitles[2] = {"Sound", "Music"};
constexpr const char* kShowTitles[2] = {"Show Intro Screens", "Show Replay Info"};
constexpr const char* kGraphicsTitles[3] = {"Sharp Graphics", "Blended Graphics", "Smooth Graphics"};
constexpr const char* kFrameRateTitles[3] = {"Enhanced 30 FPS", "Frame Skipping", "Show Current FPS"};
constexpr const char* kScalingTitles[3] = {"Smooth Scaling", "Sprite Shadows", "Show Sky Objects"};

// A 16 x 16 box at the point, titled and fitted to its title.
void PlaceBox(CheckboxGL& box, int16_t top, int16_t left, const char* title) {
    // Only a starting size; LayOut later reads the right edge this leaves on the "Sound" box to
    // find where the sliders begin.
    box.rect = Sized(top, left, kBoxSize, kBoxSize);
    box.SetTitle(title);
    box.Render();
}

void PlaceButton(ButtonGL& button, Rect rect, const char* title) {
    button.rect = rect;
    button.SetTitle(title);
    button.Render();
}

// Stores the address of `to`, so that control must outlive the link. The link runs one way; the
// way back needs an entry of its own.
void LinkTo(ControlGL& from, const char* direction, ControlGL& to) { from.navigation[direction] = &to; }

}  // namespace

// Works outwards from the sizes of the dialog, divider and slider pictures, so these must be
// loaded before the call. The steps build on each other: the dialog's rectangle places the
// dividers, the dividers place the rows, and the fitted "Sound" box places the sliders.
void PrefsScreen::LayOut() {
    const int16_t w = LayoutSize(dialogImage.image.Width());
    const int16_t h = LayoutSize(dialogImage.image.Height());
    // Sized takes top, left, height, width. A dialog 400 high gets its top at 216 - 200 = 16; with
    // an odd size the halving truncates and the spare pixel falls below or to the right.
    rect = Sized(int16_t(kCentreV - h / 2), int16_t(kCentreH - w / 2), h, w);
    const int16_t middle = int16_t(rect.left + w / 2);

    const int16_t dw = LayoutSize(dividerIMAGE.Width());
    const int16_t dh = LayoutSize(dividerIMAGE.Height());
    for (int i = 0; i < 3; i++) {
        const int16_t from = kDividerTops[i] < 0 ? rect.bottom : rect.top;
        dividerRects[i] = Sized(int16_t(from + kDividerTops[i] - dh / 2), int16_t(middle - dw / 2), dh, dw);
    }

    // Has to come before the size is read, since titleRect is made from the picture this renders.
    // Without an image buffer the size is that of the picture already held.
    RenderTitle();
    const int16_t tw = LayoutSize(titleImage.Width());
    const int16_t th = LayoutSize(titleImage.Height());
    titleRect = Sized(int16_t(rect.top + kTitleTop - th / 2), int16_t(middle - tw / 2), th, tw);

    const int16_t left = int16_t(rect.left + kLeftColumnInset);
    const int16_t right = int16_t(rect.right - kRightColumnFromRight);

    // With a divider 2 high the first one spans 39 to 41 below the dialog's top, so the audio rows
    // start at 49 and 69.
    const int16_t audioRows = int16_t(dividerRects[0].bottom + kFirstRowBelowDivider);
    const int16_t sliderHeight = LayoutSize(mainGUI.sliderImages[0].Height());
    for (int i = 0; i < 2; i++) {
        const int16_t row = int16_t(audioRows + kRowStep * i);
        PlaceBox(audioBoxes[i], row, left, kAudioTitles[i]);
        PlaceBox(showBoxes[i], row, right, kShowTitles[i]);
    }
    SliderGL& soundSlider = volumeSliders[kSound];
    // Centred on the height of the 16 high box. The left edge needs the box's final right edge, so
    // this must follow the PlaceBox loop.
    soundSlider.rect = Sized(int16_t(audioRows + kBoxSize / 2 - sliderHeight / 2),
                             int16_t(audioBoxes[kSound].rect.right + kSliderGap), sliderHeight, kSliderWidth);
    // Copied from the sound slider and moved down one row, so both sliders line up although their
    // titles differ in width.
    volumeSliders[kMusic].rect = soundSlider.rect;
    OffsetRect(&volumeSliders[kMusic].rect, 0, kRowStep);
    for (SliderGL& slider : volumeSliders) {
        slider.minValue = 0;
        slider.maxValue = 255;
        slider.hotRect = slider.rect;
        InsetRect(&slider.hotRect, kSliderHitInset, 0);
    }

    const int16_t displayRows = int16_t(dividerRects[1].bottom + kFirstRowBelowDivider);
    PlaceBox(fullScreenBox, displayRows, left, "Use Full Screen");
    PlaceBox(hardwareCursorBox, int16_t(displayRows + kRowStep), left, "Hardware Cursor");
    const int16_t radioRows = int16_t(displayRows + kRowStep + kRadiosBelowCursorRow);
    for (int i = 0; i < 3; i++) {
        PlaceBox(graphicsRadios[i], int16_t(radioRows + kRowStep * i), left, kGraphicsTitles[i]);
        PlaceBox(frameRateBoxes[i], int16_t(displayRows + kRowStep * i), right, kFrameRateTitles[i]);
        // Carries on the right column after the three frame rate rows: 60, 80 and 100 below the
        // first display row, level with the three radios.
        PlaceBox(scalingBoxes[i], int16_t(displayRows + kRowStep * (3 + i)), right, kScalingTitles[i]);
    }

    const int16_t buttonTop = int16_t(rect.bottom - kButtonTopFromBottom);
    // 92 from the right edge less the 72 width leaves a margin of 20, the same as the inset of
    // "Defaults" on the left. Cancel is then measured back from this rectangle, so moving Save
    // moves both.
    const Rect save = Sized(buttonTop, int16_t(rect.right - kSaveLeftFromRight), kButtonHeight, kSaveWidth);
    PlaceButton(buttons[kSave], save, kButtonTitles[kSave]);
    PlaceButton(buttons[kCancel], Sized(buttonTop, int16_t(save.left - kCancelGap - kSaveWidth), kButtonHeight, kSaveWidth),
                kButtonTitles[kCancel]);
    PlaceButton(buttons[kDefaults], Sized(buttonTop, int16_t(rect.left + kDefaultsInset), kButtonHeight, kDefaultsWidth),
                kButtonTitles[kDefaults]);
}

// Draws into the GUI's shared image buffer and copies the result into titleImage at once, so later
// drawing in the buffer does not disturb it. Without a buffer titleImage keeps what it had.
void PrefsScreen::RenderTitle() {
    ImageBuffer* buffer = mainGUI.imageBuff;
    if (!buffer) return;
    // The buffer and its colour may still hold the last text drawn there, so both are set up
    // afresh.
    buffer->Clear();
    buffer->color.Reset();
    buffer->color.SetBright(0.0f);
    DrawText(buffer, kTitleText, gillsansFONT, kTitleSize, float(kTitleWidth / 2), kTitleBaseline, kAlignCentre);
    titleImage.Update(*buffer, Rect{0, 0, kTitleHeight, kTitleWidth});
    titleImage.hasAlpha = 1;
}

// Rebuilds the links from one table and clears each control's old ones first, so a second call
// gives the same result.
void PrefsScreen::LinkNeighbours() {
    CheckboxGL &sound = audioBoxes[kSound], &music = audioBoxes[kMusic];
    SliderGL &soundVolume = volumeSliders[kSound], &musicVolume = volumeSliders[kMusic];
    CheckboxGL &intros = showBoxes[0], &replayInfo = showBoxes[1];
    CheckboxGL &enhanced = frameRateBoxes[0], &skipping = frameRateBoxes[1], &currentFPS = frameRateBoxes[2];
    CheckboxGL &smoothScaling = scalingBoxes[0], &shadows = scalingBoxes[1], &skyObjects = scalingBoxes[2];
    RadioGL &sharp = graphicsRadios[0], &blended = graphicsRadios[1], &smooth = graphicsRadios[2];
    ButtonGL &save = buttons[kSave], &cancel = buttons[kCancel], &defaults = buttons[kDefaults];
    CheckboxGL &fullScreen = fullScreenBox, &cursor = hardwareCursorBox;

    // The pointers are in the order up, down, left, right; nullptr means that direction gets no
    // link.
    struct Links {
        ControlGL& control;
        ControlGL *up, *down, *left, *right;
    };
    // Not every link has a mirror. Down from the music slider goes to fullScreen, whose Up returns
    // to the music box, and currentFPS goes Left to sharp because the left column has no control
    // in its row. A changed row needs its neighbours' rows checked as well.
    const Links table[] = {
        {sound, nullptr, &music, nullptr, &soundVolume},
        {music, &sound, &fullScreen, nullptr, &musicVolume},
        {soundVolume, nullptr, &musicVolume, &sound, &intros},
        {musicVolume, &soundVolume, &fullScreen, &music, &replayInfo},
        {intros, nullptr, &replayInfo, &soundVolume, nullptr},
        {replayInfo, &intros, &enhanced, &musicVolume, nullptr},
        {fullScreen, &music, &cursor, nullptr, &enhanced},
        {cursor, &fullScreen, &sharp, nullptr, &skipping},
        {sharp, &cursor, &blended, nullptr, &smoothScaling},
        {blended, &sharp, &smooth, nullptr, &shadows},
        {smooth, &blended, &defaults, nullptr, &skyObjects},
        {enhanced, &replayInfo, &skipping, &fullScreen, nullptr},
        {skipping, &enhanced, &currentFPS, &cursor, nullptr},
        {currentFPS, &skipping, &smoothScaling, &sharp, nullptr},
        {smoothScaling, &currentFPS, &shadows, &sharp, nullptr},
        {shadows, &smoothScaling, &skyObjects, &blended, nullptr},
        {skyObjects, &shadows, &cancel, &smooth, nullptr},
        {save, &skyObjects, nullptr, &cancel, nullptr},
        {cancel, &skyObjects, nullptr, &defaults, &save},
        {defaults, &smooth, nullptr, nullptr, &cancel},
    };
    for (const Links& links : table) {
        links.control.navigation.clear();
        if (links.up) LinkTo(links.control, "Up", *links.up);
        if (links.down) LinkTo(links.control, "Down", *links.down);
        if (links.left) LinkTo(links.control, "Left", *links.left);
        if (links.right) LinkTo(links.control, "Right", *links.right);
    }
}
