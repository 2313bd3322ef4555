// Each texture's pixels by a stamp that changes whenever they are written,
// so that a picture kept from drawing a texture can tell whether the
// texture still shows what it did.
#pragma once

#include <GL/glew.h>

#include <cstdint>

// The stamp of the texture's pixels as last written; 0 when never stamped.
uint64_t TexturePixelsStamp(GLuint texture);
// Gives the texture's pixels a stamp no pixels had before.
void StampTexturePixels(GLuint texture);
// Forgets a deleted texture's stamp.
void ForgetTexturePixelsStamp(GLuint texture);
