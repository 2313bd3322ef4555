// The end screen's credits: a thank-you note of 26 lines, rendered once into
// a picture that rises from below the view to its top at the right.
#pragma once

constexpr int kCreditLines = 26;

// storyTEXT made anew with the 26 lines, the column put below the view and
// rendered.
void SetupCredits();
// The title and the lines into the credits picture.
void RenderCredits();
// Over the presented frame while the credits are on: a black shadow one
// pixel down and right, then the column itself.
void DrawCredits();
