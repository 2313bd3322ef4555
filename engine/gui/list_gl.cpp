/*
 * Runs a scrolling list: input becomes scrolling, a selection and a click kind for the owner to
 * read. HandleInput deals with the arrows first, applies the scroll they ask for, and then tests
 * the press against the lines as they now stand. Lines are screen positions and entries are list
 * positions; top is the offset between the two. The press origin and the time of the last press
 * are shared by all lists.
 */
#include "engine/gui/list_gl.h"

#include "engine/gui/gui_vars.h"
#include "platform/clock.h"
#include "platform/events.h"

namespace {

constexpr size_t kMaxEntryText = 255;
constexpr uint8_t kDoubleClick = 2;

// The press tracking of the list kind (see control_gl.h), and the time of
// the last press on a line.
uint8_t goodOrigin = 1;
ControlGL* firstControl = nullptr;
uint32_t lastTime = 0;

// The arrow picture's alpha moves by an eighth per call between clear and
// opaque.
void PulseArrow(ImageGL* image, int8_t* fade) {
    if (!image) return;
    // Eighths are exact in floats, so a full swing from clear to opaque takes eight calls; the
    // clamps below turn the direction round.
    image->alpha += float(*fade) / 8.0f;
    if (image->alpha >= 1.0f) {
        image->alpha = 1.0f;
        *fade = -1;
    } else if (image->alpha <= 0.0f) {
        image->alpha = 0.0f;
        *fade = 1;
    }
}

Rect CentredTo(const Rect& r, int16_t w, int16_t h) {
    Rect c;
    // With left 10, right 30 and a width of 8 the result runs from 16 to 24. A rect that already
    // has the wanted size comes back unchanged, so centring it on each draw causes no drift.
    c.left = int16_t(r.left + (r.right - r.left) / 2 - w / 2);
    c.right = int16_t(c.left + w);
    c.top = int16_t(r.top + (r.bottom - r.top) / 2 - h / 2);
    c.bottom = int16_t(c.top + h);
    return c;
}

}  // namespace

ListGL::ListGL()
    : arrowImage(&mainGUI.listArrowImage),
      selectSound(&mainGUI.listSelectSound),
      scrollSound(&mainGUI.listScrollSound) {
    type = kControlList;
    DefaultControlNavigation();
}

void ListGL::DefaultControlNavigation() {
    arrows[0].navigation.clear();
    arrows[1].navigation.clear();
    navigation["Up"] = &arrows[0];
    navigation["Down"] = &arrows[1];
    arrows[0].navigation["Down"] = this;
    arrows[1].navigation["Up"] = this;
}

ListEntryGL& ListGL::AddEntry(const char* text) {
    entries.push_back(std::make_unique<ListEntryGL>());
    entries.back()->text = std::string(text).substr(0, kMaxEntryText);
    return *entries.back();
}

std::string ListGL::GetEntryText(int16_t index) const {
    if (index < 0 || index >= NumEntries()) return std::string();
    return entries[size_t(index)]->text;
}

void ListGL::SelectEntry(int16_t line) {
    selected = int16_t(top + line);
    navEntry = line;
}

int16_t ListGL::EntryOnLine(int16_t line) const {
    // Past the last entry the position comes back as it is, so callers must check the range before
    // indexing.
    const int16_t k = int16_t(top + line);
    return sorted && k >= 0 && k < NumEntries() ? SortedEntry(k) : k;
}

void ListGL::PlaySound() {
    if (selected < 0 || selected >= NumEntries()) return;
    const int16_t line = int16_t(selected - top);
    // A selection scrolled out of view has no line to place the sound at, so it stays silent.
    if (line < 0 || line >= NumLines()) return;
    PlayControlSound(selectSound, CentreOf(LineRect(line)));
}

uint8_t ListGL::Scroll(uint8_t playSound) {
    if (scrollBy == 0 || NumEntries() <= NumLines()) return scrolled;
    const int16_t old = top;
    // The sum is taken in 32 bits so that a large scrollBy cannot wrap before it is clamped. With
    // 10 entries on 4 lines top ends between 0 and 6.
    int32_t t = int32_t(top) + scrollBy;
    if (t < 0) t = 0;
    if (t > NumEntries() - NumLines()) t = NumEntries() - NumLines();
    // Matters only for a list without lines, where the limit above would let top point one past
    // the last entry.
    if (t > NumEntries() - 1) t = NumEntries() - 1;
    top = int16_t(t);
    scrollBy = 0;
    if (top != old) {
        if (playSound) PlayControlSound(scrollSound, CentreOf(rect));
        scrolled = 1;
    }
    // This function only ever sets the flag, so the result also reports an earlier scroll that has
    // not been cleared.
    return scrolled;
}

ListGL* ListGL::HandleInput(UserInput* input, uint8_t* clickKindOut) {
    PulseArrow(arrowImage, &arrowFade);
    arrows[0].visible = UpArrowShown();
    arrows[1].visible = DownArrowShown();
    // The qualified call runs the base press tracking alone, whatever ButtonGL overrides.
    if (arrows[0].ControlGL::HandleInput(input, 0, 0)) scrollBy = -1;
    if (arrows[1].ControlGL::HandleInput(input, 0, 0)) scrollBy = 1;
    // Comes before the enabled test, so a disabled list still applies a pending scroll.
    Scroll(1);
    if (!enabled) return nullptr;
    if (RectIsEmpty(hotRect)) hotRect = rect;

    ListGL* result = nullptr;
    // The request is turned into a mouse press on the focused line and then takes the ordinary
    // path below. The origin is reset so that an earlier spoiled press cannot block it. While
    // navEntry is not a visible line the request stays pending.
    if (pressRequest && navEntry >= 0 && navEntry < NumLines()) {
        input->down = 1;
        input->where = CentreOf(LineRect(navEntry));
        input->when = PlatformTickCount();
        pressRequest = 0;
        goodOrigin = 1;
    }
    if (input->down == 0) {
        if (pressedCONTROL == this) {
            hilite = 0;
            pressedCONTROL = nullptr;
        }
        firstControl = nullptr;
        goodOrigin = 1;
    }
    if (input->down == 1 && PointInside(input->where, rect) && goodOrigin) {
        if (!pressedCONTROL || pressedCONTROL == this) {
            // Lines are tested only as the press begins; dragging with the button held does not
            // change the selection.
            if (pressedCONTROL != this) {
                const int16_t old = selected;
                // Cleared first, so a press inside the list but on no usable line deselects.
                selected = -1;
                for (int16_t i = 0; i < NumLines(); i++) {
                    if (!PointInside(input->where, LineRect(i)) || (i >= NumEntries() && !selectEmptyLines))
                        continue;
                    SelectEntry(i);
                    result = this;
                    if (selected != old) PlaySound();
                    // The unsigned difference stays right when the tick counter wraps. With a
                    // limit of 30, presses at 1000 and 1020 are quick; both must also hit the same
                    // entry to open it. A press without a time is not quick.
                    const bool quick =
                        input->when - lastTime < PlatformDoubleClickTicks() && input->when != 0;
                    if ((quick && selected == old) || singleClickOpens) {
                        if (clickKindOut) *clickKindOut = kDoubleClick;
                        clickKind = kDoubleClick;
                    }
                    lastTime = input->when;
                }
            }
            pressedCONTROL = this;
            navCONTROL = this;
            if (clickKind == kDoubleClick) pressedCONTROL = nullptr;
        }
    } else if (input->down == 1) {
        hilite = 0;
        if (firstControl == this && !pressedCONTROL) goodOrigin = 0;
    }
    // Set after the test above, so a stray press spoils the origin in the next frame at the
    // earliest, once controls handled later have had their chance to take it.
    if (input->down && !firstControl) firstControl = this;
    return result;
}

void ListGL::DrawArrows() {
    if (!enabled || !arrowImage) return;
    const float s = mainGUI.scale;
    const int16_t w = int16_t(float(arrowImage->Width()) * s);
    const int16_t h = int16_t(float(arrowImage->Height()) * s);
    for (ButtonGL& arrow : arrows) arrow.rect = CentredTo(arrow.rect, w, h);
    if (UpArrowShown()) arrowImage->Draw(arrows[0].rect);
    if (DownArrowShown()) {
        // The picture may be shared with other lists and also serves as the up arrow, so the flip
        // must be undone after drawing.
        arrowImage->flipV = 1;
        arrowImage->Draw(arrows[1].rect);
        arrowImage->flipV = 0;
    }
}
