/*
 * Brings the catalogue up and down by walking each kind's ids from zero and handing them to that
 * kind's own init or free function. A failed load undoes nothing: what was loaded before it stays
 * until resources_free.
 */
#include "engine/resources.h"

#include "engine/resource_font.h"
#include "engine/resource_music.h"
#include "engine/resource_shader.h"
#include "engine/resource_sound.h"
#include "engine/resource_texture.h"

namespace pondwick {

bool resources_init(Resources* resources)
{
    for (u32 id = 0; id < SHADER_COUNT; id++)
        if (!resource_shader_init(resources, id))
            return false;

    for (u32 id = 0; id < TEXTURE_COUNT; id++)
        if (!resource_texture_init(resources, id))
            return false;

    for (u32 id = 0; id < FONT_COUNT; id++)
        if (!resource_font_init(resources, id))
            return false;
    // Runs after the loop because it takes the whole font array.
    font_atlases_join(resources->fonts, FONT_COUNT, &resources->fontAtlas);

    // The first queued sound waits for the decoding thread to finish them all.
    for (u32 id = 0; id < SOUND_COUNT; id++)
        if (!resource_sound_init(resources, id))
            return false;

    for (u32 id = 0; id < MUSIC_COUNT; id++)
        if (!resource_music_init(resources, id))
            return false;

    return true;
}

void resources_free(Resources* resources)
{
    // Start-up may have failed with the decoding threads still running, so both are joined before
    // any record is freed.
    resource_textures_decode_end();
    resource_sounds_decode_end();
    for (u32 id = 0; id < SHADER_COUNT; id++)
        resource_shader_free(resources, id);

    for (u32 id = 0; id < TEXTURE_COUNT; id++)
        resource_texture_free(resources, id);

    for (u32 id = 0; id < FONT_COUNT; id++)
        resource_font_free(resources, id);
    // Unset when start-up stopped before the fonts were joined.
    if (resources->fontAtlas.isInitialized)
        texture_free(&resources->fontAtlas);

    for (u32 id = 0; id < SOUND_COUNT; id++)
        resource_sound_free(resources, id);

    for (u32 id = 0; id < MUSIC_COUNT; id++)
        resource_music_free(resources, id);
}

} // namespace pondwick
