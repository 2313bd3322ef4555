// The finished pixels of an opaque part of the window, kept between frames.
// Where an image is opaque (its `OpaqueCover`), what the window shows after
// it and the images drawn over it no longer depends on anything drawn
// before: those pixels can be drawn once into a texture of the window's size
// and copied back each frame, unblended and unscaled, for as long as the
// same images are drawn the same way. On a software GL this spares filling
// the blended, scaled layers again each frame; the window shows the same
// pixels.
//
// Layers drawn over a picture can be kept the same way, from the target
// itself once they are drawn, for as long as they and what lies beneath
// them stay the same.
#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/gl/gl_uncovered.h"
#include "engine/math/rect_f.h"

class KeptCover {
public:
    KeptCover() = default;
    ~KeptCover() { Dispose(); }
    KeptCover(const KeptCover&) = delete;
    KeptCover& operator=(const KeptCover&) = delete;

    // Draws the layers `draw` paints (images only, the first of them opaque
    // over `cover`, in the game's coordinates): inside the cover from the
    // kept pixels, drawn anew only when an image, its state or where it goes
    // changed, or the target, viewport or transform did; around the cover as
    // ever. `draw` must draw the same each time it is called in a frame.
    // Without an opaque part, or where the GL cannot keep pixels, the layers
    // are simply drawn.
    void Draw(const RectF& cover, const std::function<void()>& draw);
    // Draws the layers `draw` paints (images only, in the game's
    // coordinates, within `reach`) over what the target already shows:
    // the picture, which `beneath` must describe whole wherever it decides
    // the target's pixels there, and the images `drawnBefore` paints over it
    // (drawn by the caller before; here only looked at). While all three
    // are as when last drawn, the target's finished pixels are copied back
    // in the layers' place. Layers that stray outside `reach`, unless the
    // scissor clips them to the target's pixels it touches, are simply
    // drawn; so are the layers while their draws are being recorded (as
    // part of what lies beneath a later layer), and then what is kept and
    // decided stays as it is.
    // Pixels in `paintedOver` (the target's boxes), which what is drawn
    // after paints whole, are not copied back.
    void DrawOver(const RectF& reach, const std::vector<uint32_t>& beneath,
                  const std::function<void()>& drawnBefore, const std::function<void()>& draw,
                  const std::vector<WindowBox>& paintedOver = {});
    // Decides ahead, before the picture is drawn, what the next DrawOver
    // with the same arguments does, and holds that DrawOver to it: returns
    // the target's box it will then copy back whole (but for what is
    // painted over after), or an empty box when it will draw the layers.
    // Inside a returned box what lies beneath need not be drawn; DrawOver
    // must follow in the same frame, with the target, viewport, scissor and
    // transform the same.
    WindowBox DecideOver(const RectF& reach, const std::vector<uint32_t>& beneath,
                         const std::function<void()>& drawnBefore, const std::function<void()>& draw);
    // Forgets the kept pixels and frees their texture.
    void Dispose();

private:
    // What DrawOver finds: the box it works in, and whether it can keep
    // the layers there at all; if so, the fingerprint of what they show.
    struct Over {
        WindowBox box;
        bool keepable = false;
        std::vector<uint32_t> print;
    };
    // Looks at what DrawOver would draw, into `over`.
    void LookOver(const RectF& reach, const std::vector<uint32_t>& beneath,
                  const std::function<void()>& drawnBefore, const std::function<void()>& draw);
    bool Keep(const WindowBox& box, const std::function<void()>& draw);
    bool StillThere() const;
    bool MakeTexture(GLsizei w, GLsizei h);
    void TakeFromTarget(const WindowBox& box) const;
    void CopyBack(const WindowBox& box, const std::vector<WindowBox>& paintedOver = {}) const;

    GLuint framebuffer = 0, texture = 0;
    GLsizei width = 0, height = 0;
    // The fingerprints (see AppendFingerprint) keep their storage from frame
    // to frame: what the kept pixels show, what Draw's layers show now, and
    // what DrawOver looked at.
    std::vector<uint32_t> kept, drawn;
    Over over;
    bool decided = false;  // `over` was looked at by DecideOver, for the next DrawOver
};
