/*
 * Turns fragment shader source into a linked program and switches it on and off around draws.
 * Compile attaches a shader to the program, and linking waits until Enable or FindVariable first
 * asks Program for a usable handle. The program handle is the shared state: 0 means there is
 * nothing to use, and a failed link resets it to 0.
 */
#include "engine/gl/gl_shaders.h"

#include <cstdio>
#include <vector>

#include "engine/gl/gl_errors.h"
#include "platform/file_forks.h"
#include "platform/result_codes.h"

namespace {

bool ShadersAvailable() {
    return GLEW_ARB_fragment_shader && GLEW_ARB_shading_language_100 && GLEW_ARB_shader_objects;
}

GLint ObjectParameter(GLhandleARB object, GLenum name) {
    GLint value = 0;
    glGetObjectParameterivARB(object, name, &value);
    return value;
}

}  // namespace

GLenum GLShader::Compile(const char* source) {
    if (!ShadersAvailable() || !source) return GL_INVALID_OPERATION;
    // Only this shader's own calls may answer for its failure.
    DrainGLErrors();
    // A later Compile adds its shader to the same program.
    if (!program) program = glCreateProgramObjectARB();
    if (!program) return GL_INVALID_OPERATION;
    GLhandleARB shader = glCreateShaderObjectARB(GL_FRAGMENT_SHADER_ARB);
    if (!shader) {
        glDeleteObjectARB(program);
        program = 0;
        return GL_INVALID_OPERATION;
    }
    GLenum error = glGetError();
    if (error == GL_NO_ERROR) {
        glShaderSourceARB(shader, 1, &source, nullptr);
        error = glGetError();
    }
    if (error == GL_NO_ERROR) {
        glCompileShaderARB(shader);
        error = glGetError();
        // Source that does not compile raises no GL error, so the compile status has to be asked
        // for separately.
        if (error == GL_NO_ERROR && !ObjectParameter(shader, GL_OBJECT_COMPILE_STATUS_ARB))
            error = GL_INVALID_OPERATION;
    }
    if (error != GL_NO_ERROR) {
        // The shader is not attached yet, so Dispose would not find it. The program itself
        // survives if an earlier Compile left a shader in it.
        glDeleteObjectARB(shader);
        DisposeIfEmpty();
        return error;
    }
    glAttachObjectARB(program, shader);
    return glGetError();
}

int32_t GLShader::CompileFile(const char* path) {
    bool ok = false;
    std::string source = ReadFile(path, &ok);
    // The file error is negative and GL errors are positive, so one return value can carry both.
    if (!ok) return fnfErr;
    return int32_t(Compile(source.c_str()));
}

void GLShader::Link() {
    if (program) glLinkProgramARB(program);
}

GLhandleARB GLShader::Program() {
    if (!program) return 0;
    if (ObjectParameter(program, GL_OBJECT_LINK_STATUS_ARB)) return program;
    Link();
    if (ObjectParameter(program, GL_OBJECT_LINK_STATUS_ARB)) return program;
    // Dropping the program makes later calls return 0 at once instead of linking again at every
    // use.
    Dispose();
    return 0;
}

bool GLShader::Enable() {
    if (enabled || Program() == 0) return false;
    glUseProgramObjectARB(program);
    enabled = 1;
    return true;
}

bool GLShader::Disable() {
    if (!enabled) return false;
    glUseProgramObjectARB(0);
    enabled = 0;
    return true;
}

GLint GLShader::FindVariable(const char* name) {
    if (Program() == 0) return GL_INVALID_OPERATION;
    return glGetUniformLocationARB(program, name);
}

void GLShader::Dispose() {
    if (!program) return;
    // The attached shaders must be listed while the program still exists. Deleting an attached
    // shader only marks it; GL frees it when the program goes.
    std::vector<GLhandleARB> attached(size_t(ObjectParameter(program, GL_OBJECT_ATTACHED_OBJECTS_ARB)));
    GLsizei count = 0;
    if (!attached.empty())
        glGetAttachedObjectsARB(program, GLsizei(attached.size()), &count, attached.data());
    for (GLsizei i = 0; i < count; i++) glDeleteObjectARB(attached[size_t(i)]);
    glDeleteObjectARB(program);
    program = 0;
}

void GLShader::DisposeIfEmpty() {
    if (program && ObjectParameter(program, GL_OBJECT_ATTACHED_OBJECTS_ARB) == 0) Dispose();
}

std::string ReadFile(const char* path, bool* ok) {
    std::string content;
    FILE* in = PlatformOpenRegularStream(path ? path : "");
    bool read = in != nullptr;
    if (in) {
        char block[4096];
        size_t got;
        while ((got = std::fread(block, 1, sizeof block, in)) > 0) content.append(block, got);
        // fread returns 0 at the end of the file and on failure alike; ferror tells them apart.
        // After a failure the part already read is still returned, with *ok false.
        read = !std::ferror(in);
        std::fclose(in);
    }
    if (ok) *ok = read;
    return content;
}
