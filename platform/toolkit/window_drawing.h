// How the dialog toolkit draws a window: a thin frame with a title bar when
// the window has a title, the content in its background colour, and every
// visible control in the toolkit's own plain look, with the text of the
// drawing model (platform/toolkit/text.h). The picture is a 32-bit world whose
// coordinates are the window's content coordinates, so that it reaches
// above and left of 0 by the frame.
#pragma once

#include <string>
#include <vector>

#include "platform/toolkit/windows.h"

// The frame around the content, in content coordinates.
Rect PlatformWindowFrameRect(WindowRef window);

// Draws the window into its picture when something changed since it was
// last drawn (or always when forced); returns the picture, nil when none
// could be made.
GWorld* PlatformDrawWindowPicture(WindowRef window, bool force = false);

// Sizes the toolkit's texts are drawn at, in pixels.
enum : int16_t { kDialogTextSize = 12, kDialogSmallTextSize = 10 };

// The lines a static text in the plain style takes wrapped into `width`
// (with the height of one line): broken after the spaces between words, and
// a word wider than the line after its last "/" that fits (a path between
// its folders), else where it must be cut.
std::vector<std::string> PlatformStaticTextLines(const std::string& text, int16_t width, int16_t* lineHeight);
// Its height: the number of lines times the line height.
int16_t PlatformStaticTextHeight(const std::string& text, int16_t width);
