// The handbook's pages: the pool they come from, what each page holds, and
// a sheet turning over the spine.
#include <string>

#include "engine/files/file_class.h"
#include "engine/files/file_texts.h"
#include "engine/text/strings.h"
#include "game/core/game_images.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/screens/handbook.h"
#include "game/screens/interface_layout.h"
#include "platform/toolkit/rects.h"

uint8_t specialPage[2];

namespace {

constexpr int16_t kPictureWidth = 253;
constexpr int16_t kPictureHeight = 415;
constexpr int32_t kQuestOrbPage = 19, kExtraOrbPage = 20, kMoreExtraOrbPage = 21, kTreasurePage = 22;
constexpr int8_t kOrbsOnAPage = 10, kExtraOrbs = 15;

// The rooms are asked of the hero only while his file is open.
std::string OrbRoom(bool quest, int8_t index) {
    if (!FSRefIsValid(heroFILE.file.ref)) return "";
    Str255 file{}, room{};
    if (quest)
        heroFILE.GetQuestOrbLocation(file, room, index);
    else
        heroFILE.GetExtraOrbLocation(file, room, index);
    return TextOf(room);
}

// Orbs first to last (indices), numbered from first + 1.
std::string OrbLog(bool quest, int8_t first, int8_t last) {
    std::string log;
    for (int8_t i = first; i <= last; i++) log += LogLine(i + 1, OrbRoom(quest, i));
    return log;
}

std::string TreasureLog() {
    std::string log;
    const int16_t count = heroFILE.NumTreasures();
    for (int16_t i = 0; i < count; i++) {
        Str255 name{};
        heroFILE.GetTreasureInfo(i, name);
        log += LogLine(i + 1, TextOf(name));
    }
    return log;
}

// The pointers may be nil: spread 0 has no left page, and OpenBook clears leftPage before its
// sheet lands.
void Dispose(BookPage* page) {
    if (page) page->Dispose();
}

}  // namespace

// Call this while the left half is collapsed at the spine, as OpenBook does: the left picture's
// width is subtracted from leftHalfRect.left, so an opened half would push the book one width too
// far left. With halves of equal width the centre is the spine at 320, and the picture areas run
// from 67 to 320 and from 320 to 573.
void Handbook::SetupRects() {
    rect = bookRect;
    rect.left = int16_t(leftHalfRect.left - LayoutSize(bookImages[0].Width()));
    const int16_t centre = int16_t((rect.left + rect.right) / 2);
    pictureRects[1] = Rect{rect.top, centre, int16_t(rect.top + kPictureHeight), int16_t(centre + kPictureWidth)};
    pictureRects[0] = pictureRects[1];
    OffsetRect(&pictureRects[0], -kPictureWidth, 0);
}

void Handbook::LoadPages() {
    leftPage = LoadPage(currentPage);
    rightPage = LoadPage(currentPage + 1);
    UpdateButtons();
}

void Handbook::UpdateButtons() {
    buttons[kPrev].visible = currentPage != 0;
    // With lastPage 23, spread 20 shows Next (21 < 23) and spread 22 hides it (23 < 23 fails).
    // With lastPage 24, spread 22 still shows it.
    buttons[kNext].visible = currentPage + 1 < lastPage;
}

BookPage* Handbook::FreePage() {
    for (BookPage& page : pages)
        if (!page.InUse()) return &page;
    return nullptr;
}

void Handbook::DisposePages() {
    for (BookPage& page : pages) page.Dispose();
    // These pointers all refer to the pool, so they are cleared together with it.
    leftPage = rightPage = turningPage = underPage = oldPage = nullptr;
}

BookPage* Handbook::LoadPage(int32_t n) {
    BookPage* page = FreePage();
    // FreePage reserves nothing, so a refused number takes no page from the pool. Turning back
    // from spread 2 relies on this: it asks for page 0 and gets nil as the left page.
    if (!page || n <= 0 || n > lastPage) return nullptr;
    page->number = n;
    const int s = page->Side();
    const int16_t paperWidth = LayoutSize(pageImages[s].Width());
    const int16_t paperHeight = LayoutSize(pageImages[s].Height());
    if (s == 1) {
        page->rect = bookRect;
        page->rect.right = int16_t(page->rect.left + paperWidth);
    } else {
        page->rect = leftHalfRect;
        // Measured back from the spine edge, so the page has its full width even while the left
        // half is still collapsed, as it is when LoadPages runs during opening.
        page->rect.left = int16_t(page->rect.right - paperWidth);
    }
    // The bottom is worked out before the top moves down, which makes the sheet one pixel shorter
    // than its paper.
    page->rect.bottom = int16_t(page->rect.top + paperHeight);
    page->rect.top = int16_t(page->rect.top + 1);
    // A turn changes rect from step to step; origRect keeps the sheet as it lies flat.
    page->origRect = page->rect;
    page->SetupRects(pictureRects[s]);
    page->ClearContent();
    specialPage[s] = 0;
    FillPage(page);
    page->RenderNumber(rect);
    return page;
}

std::string HandbookLogText(int32_t page) {
    switch (page) {
        case kQuestOrbPage: return OrbLog(true, 0, kOrbsOnAPage - 1);
        case kExtraOrbPage: return OrbLog(false, 0, kOrbsOnAPage - 1);
        case kMoreExtraOrbPage: return OrbLog(false, kOrbsOnAPage, kExtraOrbs - 1);
        case kTreasurePage: return TreasureLog();
        default: return "";
    }
}

void Handbook::FillPage(BookPage* page) {
    const int32_t n = page->number;
    const int s = page->Side();
    if (n < kFirstLogPage) {
        LoadGameImage(&page->image, ("Handbook/Page " + std::to_string(n)).c_str(), 1);
        page->AddContent(&page->image, &pictureRects[s]);
        return;
    }
    // LoadPage has just cleared this flag, so it stays 0 for the picture pages handled above.
    specialPage[s] = 1;
    if (n < kFirstHintPage) {
        // Page 21 gets no title, as it continues the list of page 20.
        if (n == kQuestOrbPage) page->RenderTitle("Quest Orbs");
        if (n == kExtraOrbPage) page->RenderTitle("Extra Orbs");
        if (n == kTreasurePage) page->RenderTitle("Treasure");
        page->RenderLogText(HandbookLogText(n).c_str());
        return;
    }
    if (n == kFirstHintPage) page->RenderTitle("Hints");
    // Page 23 asks for hints 0 and 1, page 24 for 2 and 3. With an odd count, or no hints at all,
    // the last page also asks for an index that has no hint.
    page->RenderHint(2 * (n - kFirstHintPage), 0);
    page->RenderHint(2 * (n - kFirstHintPage) + 1, 1);
}

void Handbook::NextPage(int toward) {
    // The sheet to turn is the page on that side; none lies there only
    // where the button that asks is hidden.
    if (!(toward > 0 ? rightPage : leftPage)) return;
    state = toward > 0 ? kTurningForward : kTurningBack;
    direction = int8_t(toward);
    if (toward < 0) {
        // The sheet is taken before its side is loaded with the new page. Back from spread 4, page
        // 4 turns, page 3 is its back and page 2 appears beneath; forward from spread 2, page 3
        // turns, page 4 is its back and page 5 appears. Either way all four pages of the pool are
        // in use until the turn ends.
        turningPage = leftPage;
        underPage = LoadPage(currentPage - 1);
        leftPage = LoadPage(currentPage - 2);
        currentPage -= 2;
    } else {
        turningPage = rightPage;
        underPage = LoadPage(currentPage + 2);
        rightPage = LoadPage(currentPage + 3);
        currentPage += 2;
    }
    turnPoint.Reset();
    StartTurn();
}

void Handbook::StartTurn() {
    if (!turningPage) return;
    const Rect& sheet = turningPage->rect;
    // The outer edge moves and the edge at the spine stays. A sheet from 320 to 620 turning
    // forward starts at 620 and ends at 2 * 320 - 620 = 20.
    turnPoint.pos.h = direction > 0 ? sheet.right : sheet.left;
    turnTarget.h = direction > 0 ? int16_t(2 * sheet.left - sheet.right) : int16_t(2 * sheet.right - sheet.left);
    turnPoint.stepH = 8;
    PlayBookSound(&pageSND, &turningPage->rect);
}

void Handbook::PageTurnStep() {
    if (!turningPage) return;
    // Read before Update moves the point, so the target position reaches the rectangle on the step
    // that finds the turn arrived.
    const int16_t x = turnPoint.pos.h;
    // The sheet's front narrows toward the spine; past it, its back (the
    // under page) widens on the other side.
    if (turningPage != underPage) {
        Rect& front = turningPage->rect;
        if (direction > 0)
            front.right = x;
        else
            front.left = x;
        if (front.right <= front.left) {
            if (!underPage) {
                // Closing: the left page has vanished into the spine.
                turningPage = nullptr;
                return;
            }
            // The front's edges have met or crossed, so exchanging them gives the back its
            // rectangle in either direction. Forward with the spine at 320 and x at 310, the front
            // runs from 320 to 310 and the back from 310 to 320.
            underPage->rect = Rect{front.top, front.right, front.bottom, front.left};
            oldPage = turningPage;
            turningPage = underPage;
        }
    }
    // Not an else: on the step that hands the sheet over, the back takes its edge at once.
    if (turningPage == underPage) {
        if (direction > 0)
            turningPage->rect.left = x;
        else
            turningPage->rect.right = x;
    }
    if (!Arrived(turnPoint, turnTarget)) {
        turnPoint.Update(turnTarget);
        return;
    }
    if (direction > 0) {
        // The page now covered and the front of the sheet go back to the pool, which makes room
        // for the next turn. The page on the other side was put in place when the turn began.
        Dispose(leftPage);
        Dispose(oldPage);
        leftPage = underPage;
    } else {
        Dispose(rightPage);
        Dispose(oldPage);
        rightPage = underPage;
    }
    oldPage = underPage = turningPage = nullptr;
    // A sheet that lands before the cover has opened leaves the opening to
    // the cover, which shows the pointer and opens the book as it arrives.
    if (state != kCoverMoving) state = kOpen;
    // NextPage moved currentPage at the start of the turn, so the buttons are now set for the new
    // spread.
    UpdateButtons();
}
