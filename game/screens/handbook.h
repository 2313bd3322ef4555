// The handbook: the game's illustrated manual and the hero's log, a book that
// slides in over the darkened view, opens its cover, turns its pages and
// closes and slides out again. Pages 1 to 18 are pictures of the graphics
// package; the pages after them are written from the current hero's record:
// where the quest orbs (19) and the extra orbs (20, 21) were found, the
// treasures taken (22) and every hint read, two a page from page 23 on.
//
// The book is an overlay: while it is open the main screen or the game
// waits. It takes input only while it lies open (state 2): Exit, Prev and
// Next, and a press below the book, which closes it.
//
// Spreads are (0, 1), (2, 3), ... named by their even left page; page 0 is
// the inside of the cover and never exists. At most four pages exist at once
// (the spread, and during a turn the back of the turning sheet and the new
// far page), drawn from a pool of four.
#pragma once

#include <cstdint>
#include <string>

#include "engine/gl/image_gl.h"
#include "engine/gui/overlay_screens.h"
#include "engine/math/momentum.h"
#include "engine/sound/al_sound.h"
#include "game/screens/book_page.h"
#include "game/screens/game_buttons.h"

class Handbook : public ScreenGL {
public:
    enum State : int32_t { kSliding = 0, kCoverMoving = 1, kOpen = 2, kTurningForward = 3, kTurningBack = 4 };
    enum ButtonIndex { kExit = 0, kPrev = 1, kNext = 2 };
    // The first page after the manual's pictures: the quest orbs' log.
    static constexpr int32_t kFirstLogPage = 19;
    static constexpr int32_t kFirstHintPage = 23;

    // Opens the book at spread 0, or at spread 18 (the logs on the right)
    // when startAtLog is set or Option is held.
    void Open(uint8_t startAtLog);
    void Process() override;
    void Draw() override;

    // The slide in (1) or out (-1) over the view.
    void SlideIn(int direction);
    // The cover opening (1) or closing (-1); a sheet turns with it unless
    // the book opens or closes at spread 0.
    void OpenBook(int direction);
    // The book's screen rectangle across both open halves, and the pages'
    // picture areas.
    void SetupRects();
    void LoadPages();
    // Page n filled, from the pool; nil for page 0, beyond the last page or
    // with the pool used up.
    BookPage* LoadPage(int32_t n);
    // One sheet turning forward (1) or back (-1).
    void NextPage(int direction);
    // Prev shows past spread 0; Next while a page lies beyond the spread.
    void UpdateButtons();
    BookPage* FreePage();
    void DisposePages();
    void Close();

    BookPage pages[4];
    BookPage* leftPage = nullptr;
    BookPage* rightPage = nullptr;
    BookPage* turningPage = nullptr;
    BookPage* underPage = nullptr;  // the back of the turning sheet
    BookPage* oldPage = nullptr;    // the front of the sheet once past the spine
    BookButton buttons[3];
    ImageGL coverImage;
    ImageGL bookImages[2];  // the left and right half of the open book
    ImageGL pageImages[2];  // the paper of even (left) and odd (right) pages
    float dim = 0.0f;       // darkening of the view, 0 to 0.5
    int32_t state = kSliding;
    int8_t direction = 1;  // in, opening or forward: 1; out, closing or back: -1
    uint8_t cursorWasVisible = 0;
    MomentumPoint slidePoint, coverPoint, turnPoint;
    Point slideTarget{}, coverTarget{}, turnTarget{};
    // Hints, pages and page numbers are full integers, so that a hero with
    // any number of hints pages through all of them.
    int32_t hintCount = 0;
    Rect coverRect{};     // empty: the cover is not drawn
    Rect leftHalfRect{};  // the open book's left half
    Rect bookRect{};      // its right half; the left edge is the spine
    int32_t currentPage = 0;  // the even left page of the spread
    int32_t lastPage = 0;
    Rect pictureRects[2]{};
    uint8_t coverFlipped = 0;  // the cover has turned over onto the left half

private:
    void ProcessSlide();
    void ProcessCover();
    void ProcessOpen();
    // Moves the turning sheet's edge, hands it over at the spine and ends
    // the turn on arrival.
    void PageTurnStep();
    // A sheet set turning from where it lies, its edge moving to its mirror
    // image across the spine.
    void StartTurn();
    // The page's contents by its number: a log, or its picture.
    void FillPage(BookPage* page);
    // The book's sounds, played on the next channel from the rectangle.
    static void PlayBookSound(ALSound* sound, Rect* at);
    // Only the horizontal coordinate of the book's moving points is used.
    static bool Arrived(const MomentumPoint& point, Point target);
};

extern Handbook handBOOK;
// Whether the page last loaded on each side (0 left, 1 right) is a log page,
// which has no picture.
extern uint8_t specialPage[2];

// The highest page for a hero with that many hints: 23 for up to 2, then a
// page more for every two.
int32_t HandbookLastPage(int32_t hintCount);
// The log lines of page 19 (quest orbs), 20 and 21 (extra orbs 1 to 10 and
// 11 to 15) or 22 (treasures) from the current hero; empty for other pages.
std::string HandbookLogText(int32_t page);
// Opens handBOOK, at the logs with startAtLog.
void ShowHandbook(uint8_t startAtLog);
