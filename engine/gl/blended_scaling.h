// The "Blended" look of a scaled picture in one pass: each pixel the mean
// of the picture sampled sharp (nearest texel) and smooth (linear), as the
// window holds it after the picture is drawn sharp and then smooth at half
// alpha over it. One fragment program reads the texture through two
// sampler objects, one for each filter, where the GL offers both; the
// caller draws the two passes where it does not.
//
// The program computes what the two passes leave in an 8-bit target, to the
// last bit: the sharp texel as stored; the smooth colour halved and stored
// in 8 bits (the nearest level, a tie going to the even one, as the GL
// stores it); and over it the blend's product of the stored sharp texel
// with 127/255 (half alpha stores as 128 of 255) rounded as 8-bit blending
// rounds it.
#pragma once

#include <GL/glew.h>

#include "engine/gl/gl_shaders.h"
#include "platform/types.h"

class ImageGL;

class BlendedScaling {
public:
    BlendedScaling() = default;
    ~BlendedScaling() { Dispose(); }
    BlendedScaling(const BlendedScaling&) = delete;
    BlendedScaling& operator=(const BlendedScaling&) = delete;

    // Compiles the program and makes the samplers; false, with nothing
    // kept, where the GL lacks either.
    bool Init();
    bool Available() const { return program.program != 0 && samplers[0] != 0; }
    // Draws the image opaque into `dest`, blended sharp and smooth; false,
    // drawing nothing, when not available.
    bool Draw(ImageGL& image, const Rect& dest);
    void Dispose();

private:
    GLShader program;
    GLuint samplers[2]{};  // nearest, linear
};
