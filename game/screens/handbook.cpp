/*
 * Runs the book as a state machine that Process advances a step at a time. Open loads the pictures
 * and starts the slide in; its arrival calls OpenBook(1), and the cover's arrival leaves the book
 * open for input, or still turning a sheet. Closing goes the same way back: OpenBook(-1), then
 * SlideIn(-1), then Close. Three MomentumPoints carry the slide, the cover and the turning sheet,
 * and the rectangles follow them; Draw shows whatever rectangles and pages the last step left.
 */
#include "game/screens/handbook.h"

#include "engine/app/key_state.h"
#include "engine/app/keyboard_map.h"
#include "engine/app/mouse_input.h"
#include "engine/gui/control_navigation.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/music.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/screens/focus_navigation.h"
#include "game/screens/game_cursor.h"
#include "game/screens/interface_layout.h"
#include "platform/toolkit/rects.h"

Handbook handBOOK;

namespace {

// The book slides from beyond the right edge until the spine is at the
// middle of the view, 22 pixels above the centre.
constexpr int16_t kOffView = 640;
constexpr int16_t kSpine = 320;
constexpr int16_t kAboveCentre = 22;
constexpr int16_t kSlideStep = 4;
constexpr float kDimStep = 0.025f;
constexpr float kFullDim = 0.5f;
// The closed cover lies 12 pixels left of the book's right half.
constexpr int16_t kCoverLeftOfSpine = 12;
constexpr int16_t kClosedCoverLeft = kSpine - kCoverLeftOfSpine;
constexpr int16_t kCoverStep = 8;
constexpr int32_t kLogSpread = 18;

struct ButtonPlace {
    const char* picture;
    Point centre;
};
constexpr ButtonPlace kButtonPlaces[3] = {
    {"Handbook/Exit", Point{404, 260}}, {"Handbook/Prev", Point{404, 296}}, {"Handbook/Next", Point{404, 344}}};

bool HeroFileOpen() { return FSRefIsValid(heroFILE.file.ref); }

// The cover's picture centred in the book's right half, 12 pixels to the left.

Rect CoverRectIn(const Rect& book, const ImageGL& cover) {
    const int16_t wc = LayoutSize(cover.Width()), hc = LayoutSize(cover.Height());
    const int16_t w = int16_t(book.right - book.left), h = int16_t(book.bottom - book.top);
    const int16_t left = int16_t(book.left + (w - wc) / 2 - kCoverLeftOfSpine);
    const int16_t top = int16_t(book.top + (h - hc) / 2);
    return Rect{top, left, int16_t(top + hc), int16_t(left + wc)};
}

}  // namespace

// The division truncates toward zero, so no hints at all still give page 23: (0 - 1) / 2 is 0. Two
// hints give 1 / 2 = 0 and page 23, three give 2 / 2 = 1 and page 24.
int32_t HandbookLastPage(int32_t hintCount) { return (hintCount - 1) / 2 + Handbook::kFirstHintPage; }

void Handbook::PlayBookSound(ALSound* sound, Rect* at) { PlaySound_Stereo_RU3(sound, NextChanRU3(), at, 255, 60, 0); }

bool Handbook::Arrived(const MomentumPoint& point, Point target) { return point.pos.h == target.h; }

void ShowHandbook(uint8_t startAtLog) { handBOOK.Open(startAtLog); }

void Handbook::Open(uint8_t startAtLog) {
    mainMUSIC.FadeOut(1.0f);
    LoadGameImage(&coverImage, "Handbook/Book-Cover", 1);
    LoadGameImage(&bookImages[0], "Handbook/Book-Left", 1);
    LoadGameImage(&bookImages[1], "Handbook/Book-Right", 1);
    LoadGameImage(&pageImages[0], "Handbook/Page-Left", 1);
    LoadGameImage(&pageImages[1], "Handbook/Page-Right", 1);
    LoadMusicRU3(&altMUSIC, "Handbook");
    if (KeyDown(kOptionKey)) startAtLog = 1;
    // Without a hero the count of the last opening stands.
    if (HeroFileOpen()) hintCount = heroFILE.NumHints();
    lastPage = HandbookLastPage(hintCount);
    currentPage = startAtLog ? kLogSpread : 0;

    for (int i = 0; i < 3; i++) {
        BookButton& button = buttons[i];
        LoadGameImage(&button.titleImage, kButtonPlaces[i].picture, 1);
        button.rect = CentredAt(kButtonPlaces[i].centre.h, kButtonPlaces[i].centre.v,
                                LayoutSize(button.titleImage.Width()), LayoutSize(button.titleImage.Height()));
        button.enabled = 0;
        button.sound = nullptr;
        // handBOOK is one global object opened again and again, so the links of the last opening
        // are dropped before the row Exit, Prev, Next is linked anew.
        button.navigation.clear();
    }
    buttons[kExit].navigation["Right"] = &buttons[kPrev];
    buttons[kPrev].navigation["Left"] = &buttons[kExit];
    buttons[kPrev].navigation["Right"] = &buttons[kNext];
    buttons[kNext].navigation["Left"] = &buttons[kPrev];

    SlideIn(1);
    ScreenGL::Open(1);
    EnableAllEvents();
}

void Handbook::SlideIn(int toward) {
    state = kSliding;
    direction = int8_t(toward);
    if (toward > 0) {
        const int16_t w = LayoutSize(bookImages[1].Width()), h = LayoutSize(bookImages[1].Height());
        // This top is provisional: the first ProcessSlide step places the book again from mainRECT
        // and kAboveCentre.
        const int16_t top = int16_t((rect.top + rect.bottom) / 2 - h / 2 - 2);
        bookRect = Rect{top, kOffView, int16_t(top + h), int16_t(kOffView + w)};
        slidePoint.pos.h = kOffView;
        slideTarget.h = kSpine;
        dim = 0.0f;
    } else {
        slidePoint.pos.h = kSpine;
        slideTarget.h = kOffView;
        dim = kFullDim;
        // Open faded this music out; it is set to its lowest volume before it starts, so that the
        // fade in has somewhere to rise from.
        mainMUSIC.MinVolume();
        PlayMusic(&mainMUSIC, 0);
        mainMUSIC.FadeIn(2.0f);
    }
    slidePoint.stepH = kSlideStep;
    PlayBookSound(&bookSlideSND, &mainRECT);
}

void Handbook::Process() {
    switch (state) {
        case kSliding: ProcessSlide(); break;
        // The cover and its sheet move in the same step. The cover goes first: when it arrives
        // while closing, DisposePages clears turningPage and PageTurnStep then does nothing. When
        // it arrives while opening with the sheet still on its way, the state becomes
        // kTurningForward and the default branch finishes the turn.
        case kCoverMoving:
            ProcessCover();
            PageTurnStep();
            break;
        case kOpen: ProcessOpen(); break;
        default: PageTurnStep(); break;
    }
}

void Handbook::ProcessSlide() {
    // From 0 to 0.5 in steps of 0.025 takes about 20 calls, whether or not the book has arrived by
    // then.
    if (direction > 0 && dim < kFullDim) dim += kDimStep;
    if (direction < 0 && dim > 0.0f) dim -= kDimStep;
    // The ambient loop quietens with the view: 255 when clear, 127 at full darkening.
    SetChanVolumeRU3(loopCHAN[0], uint8_t(int(255.0f - 255.0f * dim)));
    if (!Arrived(slidePoint, slideTarget)) {
        slidePoint.Update(slideTarget);
        const int16_t w = LayoutSize(bookImages[1].Width()), h = LayoutSize(bookImages[1].Height());
        const int16_t top = int16_t((mainRECT.top + mainRECT.bottom) / 2 - h / 2 - kAboveCentre);
        bookRect = Rect{top, slidePoint.pos.h, int16_t(top + h), int16_t(slidePoint.pos.h + w)};
        coverRect = CoverRectIn(bookRect, coverImage);
    } else if (direction > 0) {
        OpenBook(1);
    } else {
        StopMusic(&altMUSIC);
        Close();
    }
}

void Handbook::OpenBook(int toward) {
    state = kCoverMoving;
    direction = int8_t(toward);
    coverFlipped = toward < 0;
    if (toward > 0) {
        coverRect = CoverRectIn(bookRect, coverImage);
        leftHalfRect = bookRect;
        // The left half starts with no width, at the spine. SetupRects measures from that edge,
        // and the cover's target and LoadPages both use the rectangles it sets, so this order
        // matters.
        leftHalfRect.right = leftHalfRect.left;
        SetupRects();
        coverPoint.pos.h = coverRect.right;
        coverTarget.h = rect.left;
        altMUSIC.MaxVolume();
        PlayMusic(&altMUSIC, 1);
        LoadPages();
    } else {
        coverRect.left = coverRect.right = kClosedCoverLeft;
        coverPoint.pos.h = rect.left;
        coverTarget.h = int16_t(kClosedCoverLeft + LayoutSize(coverImage.Width()));
        altMUSIC.FadeOut(1.0f);
        if (!cursorWasVisible) HideCursorRU3();
    }
    coverPoint.stepH = kCoverStep;
    PlayBookSound(&bookSND[coverFlipped], toward > 0 ? &leftHalfRect : &bookRect);
    if (currentPage <= 0) return;
    // A sheet turns with the cover: opening, the one before the spread
    // lands on the left; closing, the left page turns back into the spine.
    if (toward > 0) {
        // Opened at spread 18, page 17 is the front of the sheet, page 18 its back, and page 19
        // already lies on the right.
        turningPage = LoadPage(currentPage - 1);
        underPage = leftPage;
    } else {
        turningPage = leftPage;
        underPage = nullptr;
    }
    // The left side stays bare during the turn; when the opening sheet lands, PageTurnStep puts
    // its back there.
    leftPage = nullptr;
    StartTurn();
}

// One moving edge serves two rectangles: the cover's right edge while it lies on the right, the
// left half's left edge once it has flipped. Opening runs from right to left, closing from left to
// right. Closing, the left half is used up when the edge reaches 320; the cover then grows from
// 308, so it is at least 12 pixels wide at once and does not flip back. The rectangle left behind
// has no width, so Draw skips it.
void Handbook::ProcessCover() {
    if (!coverFlipped) {
        coverRect.right = coverPoint.pos.h;
        if (coverRect.right <= coverRect.left) coverFlipped = 1;
    } else {
        leftHalfRect.left = coverPoint.pos.h;
        if (leftHalfRect.right <= leftHalfRect.left) coverFlipped = 0;
    }
    if (!Arrived(coverPoint, coverTarget)) {
        coverPoint.Update(coverTarget);
    } else if (direction > 0) {
        state = turningPage ? kTurningForward : kOpen;
        SnapMouseToControl(&buttons[kNext]);
        // Noted before the cursor is shown, so that OpenBook(-1) can hide it again if it was
        // hidden.
        cursorWasVisible = CursorVisibleRU3();
        if (!cursorWasVisible) ShowCursorRU3();
        HandleCursorRU3();
    } else {
        PlayBookSound(&bookThumpSND, &bookRect);
        DisposePages();
        SlideIn(-1);
    }
}

void Handbook::ProcessOpen() {
    UserInput input{};
    GetUserInput(&input);
    const Point mouse = GetGameMouse();
    ProcessJoystickNavigation();
    // Only a press below the book closes it; beside or above it is ignored.
    if (input.click && input.where.v >= rect.bottom) {
        OpenBook(-1);
        return;
    }
    for (int i = 0; i < 3; i++) {
        // Set afresh on each pass: a button is enabled while the pointer is over it, and
        // BookButton draws it paler otherwise.
        buttons[i].enabled = PointInside(mouse, buttons[i].rect);
        if (!buttons[i].HandleInput(&input, 0, 0)) continue;
        if (i == kExit)
            OpenBook(-1);
        else
            NextPage(i == kPrev ? -1 : 1);
    }
}

void Handbook::Draw() {
    pixelIMAGE.SetBright(0.0f);
    pixelIMAGE.alpha = dim;
    pixelIMAGE.Draw(mainRECT);
    if (!RectIsEmpty(leftHalfRect)) bookImages[0].Draw(leftHalfRect);
    if (!RectIsEmpty(bookRect)) bookImages[1].Draw(bookRect);
    // The turning sheet is drawn last, over the spread. underPage and oldPage are not drawn by
    // themselves: the back appears once it has become turningPage.
    for (BookPage* page : {leftPage, rightPage, turningPage})
        if (page) page->Draw(pageImages, nullptr);
    if (!RectIsEmpty(coverRect)) coverImage.Draw(coverRect);
    if (state != kOpen) return;
    for (BookButton& button : buttons) button.Draw();
}

void Handbook::Close() {
    ScreenGL::Close();
    DisposePages();
    // Open enabled all events; they are disabled again if the screen underneath shows no cursor.
    // Key state left from the book is flushed as well.
    if (!CursorVisibleRU3()) DisableAllEvents();
    FlushKeyState(kAllKeys);
}
