// The GL mouse cursor (mainCURS): mainGUI's cursor picture drawn with its hot
// spot on the mouse at its scale, over everything else, while it is shown
// (shows and hides nest), not obscured (hidden until the mouse moves) and
// the mouse is over the game. Over the game the system cursor is hidden;
// outside it the system cursor shows.
#pragma once

#include <cstdint>

#include "engine/app/mouse_input.h"
#include "engine/gl/image_gl.h"
#include "engine/math/rect_f.h"

struct CursorGL {
    CursorGL();

    // Moves the cursor to the point (game coordinates); a move ends an
    // obscured spell.
    void HandleInput(const PointF* point);
    void Show();
    // Never below 0.
    void Hide();
    // Hidden at the point until the mouse moves.
    void Obscure(const PointF* point);
    uint8_t IsVisible() const { return showCount > 0; }
    void Draw();

    ImageGL* image;
    RectF drawRect{};
    PointF position{};
    PointF lastPosition{};
    int8_t showCount = 0;
    uint8_t obscured = 0;
    uint8_t inside = 0;  // the mouse is over the game area
    Point hotSpot{};     // picture pixels, scaled with the picture
    float scale = 1.0f;
};

extern CursorGL mainCURS;

void ShowCursorGL();
void HideCursorGL();
// Obscures the cursor at the current mouse position.
void ObscureCursorGL();
// The per-frame update: follows the mouse, and hides the system cursor over
// the game while the application is in front (shows it elsewhere).
void HandleCursorGL();
// left, top, left + width, top + height.
void SetRect2(RectF* rect, float left, float top, float width, float height);
