// Dialogs shown without a display while one lives (their texts on standard
// error, their answers taken from a test's dialog script), and afterwards
// as they were found. A program brought up earlier in the process keeps
// them headless with its alerts shown in them: a test that turned them off
// as it ended would leave the next alert waiting on a window for an answer
// no one gives.
#pragma once

#include "platform/toolkit/window_screen.h"

class HeadlessDialogs {
public:
    HeadlessDialogs() : found(PlatformDialogsHeadless()) { PlatformSetDialogsHeadless(true); }
    ~HeadlessDialogs() { PlatformSetDialogsHeadless(found); }
    HeadlessDialogs(const HeadlessDialogs&) = delete;
    HeadlessDialogs& operator=(const HeadlessDialogs&) = delete;

private:
    bool found;
};
