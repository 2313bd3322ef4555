// Fragment shaders: one program object of the ARB shader-object extensions
// holding a fragment shader, compiled from source text and linked, made
// current around the draws it shades. The display's grayscale, sepia and
// black-and-white views are such programs.
#pragma once

#include <GL/glew.h>

#include <cstdint>
#include <string>

class GLShader {
public:
    GLhandleARB program = 0;  // 0 = none
    uint8_t enabled = 0;

    GLShader() = default;
    ~GLShader() { Dispose(); }
    GLShader(const GLShader&) = delete;
    GLShader& operator=(const GLShader&) = delete;

    // Compiles a fragment shader from source and attaches it to the program
    // (created when there is none). 0 on success, else the GL error of the
    // step that failed; GL_INVALID_OPERATION (0x502) when shaders are not
    // available or the source does not compile. A program left holding no
    // shader is deleted, so it never passes for a working one.
    GLenum Compile(const char* source);
    // Compile of the whole file's text; -43 when the file cannot be read.
    int32_t CompileFile(const char* path);
    // Links the program, if there is one.
    void Link();
    // The program when it is linked (linking it first if needed); 0 when
    // there is none or it does not link, in which case it is disposed of.
    GLhandleARB Program();
    // Makes the program current: false when already enabled or there is no
    // linked program.
    bool Enable();
    // Stops using the program: false when it was not enabled.
    bool Disable();
    bool Enabled() const { return enabled; }
    // The location of a uniform, or GL_INVALID_OPERATION (0x502) when there
    // is no linked program.
    GLint FindVariable(const char* name);
    // Deletes the attached shaders and the program.
    void Dispose();

private:
    void DisposeIfEmpty();
};

// The whole content of a file; *ok (when given) tells whether it could be read.
std::string ReadFile(const char* path, bool* ok);
