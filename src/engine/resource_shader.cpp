#include "engine/resource_shader.h"

#include "engine/file.h"
#include "engine/log.h"
#include "engine/resource_paths.h"

#include <cstring>

namespace pondwick {

enum ShaderStage : u32 {
    SHADER_STAGE_VERTEX = 0,
    SHADER_STAGE_FRAGMENT,
    SHADER_STAGE_COUNT
};

// Source slots, filled before SDL starts. Static storage is zero, and a source that fits leaves at
// least the slot's last byte zero, so each slot holds a C string.
static char shaderData[SHADER_COUNT][SHADER_STAGE_COUNT][SHADER_SOURCE_SIZE];

// True when the slot holds a terminated string; a file of 2048 bytes or more fills it completely.
static bool _shader_source_terminated_check(const char* source)
{
    return memchr(source, '\0', SHADER_SOURCE_SIZE) != nullptr;
}

void resource_shader_read()
{
    for (u32 id = 0; id < SHADER_COUNT; id++) {
        for (u32 stage = 0; stage < SHADER_STAGE_COUNT; stage++) {
            // A slot read again keeps no bytes of an earlier, longer source.
            memset(shaderData[id][stage], 0, SHADER_SOURCE_SIZE);
            file_read(SHADER_PATHS[id][stage], shaderData[id][stage], SHADER_SOURCE_SIZE, "r");
        }
    }
}

const char* resource_shader_vertex_source_get(u32 id)
{
    return shaderData[id][SHADER_STAGE_VERTEX];
}

const char* resource_shader_fragment_source_get(u32 id)
{
    return shaderData[id][SHADER_STAGE_FRAGMENT];
}

bool resource_shader_init(Resources* resources, u32 id)
{
    const char* vertexPath = SHADER_PATHS[id][SHADER_STAGE_VERTEX];
    const char* fragmentPath = SHADER_PATHS[id][SHADER_STAGE_FRAGMENT];

    bool isTerminated = true;
    for (u32 stage = 0; stage < SHADER_STAGE_COUNT; stage++) {
        if (!_shader_source_terminated_check(shaderData[id][stage])) {
            log_error("Shader source is longer than %u bytes: %s", (u32)(SHADER_SOURCE_SIZE - 1), SHADER_PATHS[id][stage]);
            isTerminated = false;
        }
    }

    if (!isTerminated ||
        !shader_init(&resources->shaders[id], shaderData[id][SHADER_STAGE_VERTEX], shaderData[id][SHADER_STAGE_FRAGMENT])) {
        log_print("[ERROR] Unable to initialize shader resource: %s & %s\n", vertexPath, fragmentPath);
        return false;
    }

    log_print("[INFO] Initialized shader resource: %s & %s\n", vertexPath, fragmentPath);
    return true;
}

void resource_shader_free(Resources* resources, u32 id)
{
    if (!resources->shaders[id].isInitialized)
        return;

    shader_free(&resources->shaders[id]);
    log_print("[INFO] Freed shader resource: %s & %s\n", SHADER_PATHS[id][SHADER_STAGE_VERTEX],
              SHADER_PATHS[id][SHADER_STAGE_FRAGMENT]);
}

} // namespace pondwick
