// Presenting the game through GL: the hook the window calls each time a
// frame is flushed to the screen. It uploads the build pixel map, draws it
// in the player's scaling mode ("Sharp Graphics", "Blended Graphics",
// "Smooth Graphics"), draws the interface and the fade over it, and, with a
// video effect chosen in the hero's file, routes the whole frame through a
// render target and the effect's fragment shader on its way to the window.
#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <vector>

#include "engine/gl/blended_scaling.h"
#include "engine/gl/gl_frame_buffer.h"
#include "engine/gl/gl_shaders.h"
#include "engine/gl/image_gl.h"
#include "platform/types.h"

// The texture that receives buildPMAP each frame.
extern ImageGL buildIMAGE;
// The frame render target and the effect render target, 1024 x 768 each,
// with their textures.
extern GLFrameBuffer frameBuffer, fxBuffer;
extern ImageGL frameImage, fxImage;
// The three video effects' programs and their uniforms' locations: each
// one's "texture" sampler, the black-and-white one's "width" and "height"
// (-1 when absent).
extern GLShader grayscaleShader, sepiaShader, bwShader;
extern GLint grayscaleTexture, sepiaTexture, bwTexture, bwWidth, bwHeight;
// "Blended Graphics" of a scaled picture in one pass, where the GL offers it.
extern BlendedScaling blendedSCALING;
// (0, 0, 768, 1024): the size of both render targets.
extern Rect highDefRECT;
// The region of the render target used this frame.
extern Rect fxRect;

// Once, after the game window exists: the two render targets (fatal
// "Couldn't allocate render buffer" when either cannot be made), the one
// pass of blended scaling and the three shaders. A shader that does not compile or link leaves its effect
// showing the normal picture.
void InitShaders();
// Draws one frame into the window: the hook of the window's presentation.
void CustomGLDraw();
// Appends to `beneath` everything that decides the pixels the frame's
// picture shows over `r` (the game's coordinates), as numbers: the scaling
// mode, the video effect, and the composed picture's pixels there and two
// more all round, which smooth sampling reads.
void AppendPictureBeneath(std::vector<uint32_t>& beneath, const Rect& r);
// Start and finish the effect passes of one frame (called by CustomGLDraw).
void EnableFXShaders();
void DisableFXShaders();
