#pragma once
// Shader programs (one vertex and one fragment stage) and their uniform setters.

#include "base/types.h"

namespace pondwick {

struct Texture;

struct Shader {
    u32 id;             // GL program name; 0 when there is none
    bool isInitialized; // shader_free deletes only when true
};

// Compiles both stages and links them; logs and returns false when a stage fails to compile.
bool shader_init(Shader* shader, const char* vertexSource, const char* fragmentSource);
// Makes the program current; the uniform setters act on the current program.
void shader_use(const Shader* shader);
// Deletes the program if it exists.
void shader_free(Shader* shader);

// Uniform setters: the location is looked up by name on every call; an unknown name is ignored.
void shader_uniform_s32_set(const Shader* shader, const char* name, s32 value);
void shader_uniform_u32_set(const Shader* shader, const char* name, u32 value);
void shader_uniform_bool_set(const Shader* shader, const char* name, bool value);
void shader_uniform_f32_set(const Shader* shader, const char* name, f32 value);
void shader_uniform_vec2_set(const Shader* shader, const char* name, const vec2* value);
void shader_uniform_vec3_set(const Shader* shader, const char* name, const vec3* value);
void shader_uniform_vec4_set(const Shader* shader, const char* name, const vec4* value);
void shader_uniform_mat4_set(const Shader* shader, const char* name, const mat4* value);
// Binds the texture to unit `unit` and points the sampler uniform at that unit.
void shader_uniform_texture_set(const Shader* shader, const char* name, const Texture* texture, u32 unit);

} // namespace pondwick
