// The status bar as a test found it, put back when the test ends. Setting up
// the frames places the bar's fields in the bar's own coordinates, and only
// the program's start-up moves them down into the window, once: a test that
// sets up the frames after a program has started would leave every field
// drawn above the bar.
#pragma once

#include "game/screens/status_bar.h"

class KeptStatusBar {
public:
    KeptStatusBar() : bar(statusBAR) {}
    ~KeptStatusBar() { statusBAR = bar; }
    KeptStatusBar(const KeptStatusBar&) = delete;
    KeptStatusBar& operator=(const KeptStatusBar&) = delete;

private:
    StatusBar bar;
};
