#include "engine/shader.h"

#include "engine/log.h"
#include "engine/texture.h"

#include <GL/glew.h>

#include <cstdio>

namespace pondwick {

// Size of the buffer that receives a failed compile's info log.
static constexpr s32 SHADER_LOG_SIZE = 1024;

// Compiles one stage; logs the result. Returns false with the driver's log when compiling fails.
static bool _shader_compile(u32 stage)
{
    glCompileShader(stage);

    s32 status = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &status);

    if (status != GL_TRUE) {
        char log[SHADER_LOG_SIZE] = {};
        glGetShaderInfoLog(stage, SHADER_LOG_SIZE, nullptr, log);
        log_error("Unable to compile shader: #%i, %s", (s32)stage, log);
        return false;
    }

    printf("[INFO] Compiled shader: #%i\n", (s32)stage);
    fflush(stdout);
    return true;
}

bool shader_init(Shader* shader, const char* vertexSource, const char* fragmentSource)
{
    *shader = {};

    u32 vertex = glCreateShader(GL_VERTEX_SHADER);
    u32 fragment = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(vertex, 1, &vertexSource, nullptr);
    glShaderSource(fragment, 1, &fragmentSource, nullptr);

    // A failed stage leaves no program; the stage objects are deleted so nothing leaks.
    if (!_shader_compile(vertex) || !_shader_compile(fragment)) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }

    shader->id = glCreateProgram();
    glAttachShader(shader->id, vertex);
    glAttachShader(shader->id, fragment);
    glLinkProgram(shader->id);

    // The program keeps the stages alive for as long as it needs them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    // Stages that compiled can still fail to link (outputs and inputs that do not match, limits of
    // the driver): that program would draw nothing.
    s32 status = GL_FALSE;
    glGetProgramiv(shader->id, GL_LINK_STATUS, &status);
    if (status != GL_TRUE) {
        char log[SHADER_LOG_SIZE] = {};
        glGetProgramInfoLog(shader->id, SHADER_LOG_SIZE, nullptr, log);
        log_error("Unable to link shader: #%i, %s", (s32)shader->id, log);
        glDeleteProgram(shader->id);
        *shader = {};
        return false;
    }

    shader->isInitialized = true;
    return true;
}

void shader_use(const Shader* shader)
{
    glUseProgram(shader->id);
}

void shader_free(Shader* shader)
{
    if (!shader->isInitialized)
        return;

    glDeleteProgram(shader->id);
    shader->isInitialized = false;
}

void shader_uniform_s32_set(const Shader* shader, const char* name, s32 value)
{
    glUniform1i(glGetUniformLocation(shader->id, name), value);
}

void shader_uniform_u32_set(const Shader* shader, const char* name, u32 value)
{
    glUniform1ui(glGetUniformLocation(shader->id, name), value);
}

void shader_uniform_bool_set(const Shader* shader, const char* name, bool value)
{
    glUniform1i(glGetUniformLocation(shader->id, name), value ? 1 : 0);
}

void shader_uniform_f32_set(const Shader* shader, const char* name, f32 value)
{
    glUniform1f(glGetUniformLocation(shader->id, name), value);
}

void shader_uniform_vec2_set(const Shader* shader, const char* name, const vec2* value)
{
    glUniform2fv(glGetUniformLocation(shader->id, name), 1, *value);
}

void shader_uniform_vec3_set(const Shader* shader, const char* name, const vec3* value)
{
    glUniform3fv(glGetUniformLocation(shader->id, name), 1, *value);
}

void shader_uniform_vec4_set(const Shader* shader, const char* name, const vec4* value)
{
    glUniform4fv(glGetUniformLocation(shader->id, name), 1, *value);
}

void shader_uniform_mat4_set(const Shader* shader, const char* name, const mat4* value)
{
    glUniformMatrix4fv(glGetUniformLocation(shader->id, name), 1, GL_FALSE, (const f32*)*value);
}

void shader_uniform_texture_set(const Shader* shader, const char* name, const Texture* texture, u32 unit)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    texture_bind(texture);
    glUniform1i(glGetUniformLocation(shader->id, name), (s32)unit);
}

} // namespace pondwick
