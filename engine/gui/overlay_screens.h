// The GL overlay screens: dialogs drawn over the running view. Every open
// overlay sits in one list from back (first) to front (last); each frame
// every open one gets its Process and its Draw, back to front, and each
// decides itself whether it takes input (IsFront, IsSuspended). An overlay
// reports its outcome in its result string and its justClosed flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/linked_list.h"
#include "platform/types.h"

class ScreenGL {
public:
    ScreenGL() = default;
    // Leaves the list, if it is still there, so that no entry outlives it.
    virtual ~ScreenGL();
    ScreenGL(const ScreenGL&) = delete;
    ScreenGL& operator=(const ScreenGL&) = delete;

    // This frame's input.
    virtual void Process() {}
    virtual void Draw() {}

    // Into the list (once: an open overlay is not added again), to the front
    // when asked; forgets any pending mouse and key events.
    void Open(uint8_t toFront);
    // Out of the list, the front passed to the overlay below; forgets the
    // pending mouse and key events and a held mouse button.
    void Close();
    void MoveToFront();
    uint8_t IsOpen() const { return open; }
    uint8_t IsFront() const;
    void Suspend(uint8_t flag) { suspended = flag; }
    void Resume() { suspended = 0; }
    uint8_t IsSuspended() const { return suspended; }
    void SetIDString(const char* text) { idString = text; }
    std::string GetIDString() const { return idString; }
    int16_t GetIDNum() const { return idNum; }
    void SetResultString(const char* text) { resultString = text; }
    std::string GetResultString() const { return resultString; }
    // Rectangles that move with the overlay: referenced, not copied.
    void AddRect(Rect* rect) { dragRects.push_back(rect); }
    void ClearRects() { dragRects.clear(); }
    void DragRectList(int16_t dh, int16_t dv);

    uint8_t open = 0;
    uint8_t suspended = 0;  // another overlay works on this one's behalf
    int16_t idNum = -1;
    std::string idString;  // tells overlays of one class apart
    std::vector<Rect*> dragRects;
    Rect rect{32, 32, 272, 352};
    uint8_t justClosed = 0;  // set by Close; the opener clears it
    std::string resultString;
};

// The open overlays, back to front; nil until the first is added.
extern LinkedItemListTemplate<ScreenGL*>* screenList;
extern ScreenGL* frontScreen;

// Process of every open overlay, back to front. The next entry is taken
// before each Process, so that an overlay may close itself there.
void ProcessScreens();
// Draw of every open overlay, back to front.
void DrawScreens();
// 1 while any overlay is open; the game waits meanwhile.
uint8_t AnyScreenOpen();
int16_t CountScreensWithIDString(const char* idString);
int16_t CountScreensWithIDNum(int16_t idNum);
uint8_t AddToScreensList(ScreenGL* screen);
void RemoveFromScreensList(ScreenGL* screen);
// The last entry becomes the front (nil when none is left).
void SetFrontScreen();
