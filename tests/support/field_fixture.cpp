#include "support/field_fixture.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_target.h" // the mistress's sheet

#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <set>

namespace pondwick::test {

namespace {

// One second of 16-bit stereo silence is far longer than any test step takes.
constexpr u32 SILENCE_BYTES = 44100 * 4;

u8 silenceBytes[SILENCE_BYTES];
Mix_Chunk* soundChunks[SOUND_COUNT];

void sound_chunks_free()
{
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : soundChunks) {
        if (chunk)
            Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

// Distinct chunks over one shared buffer, so a playing channel tells which sound it plays.
void sound_chunks_init()
{
    if (soundChunks[0])
        return;
    for (Mix_Chunk*& chunk : soundChunks)
        chunk = Mix_QuickLoad_RAW(silenceBytes, SILENCE_BYTES);
    std::atexit(sound_chunks_free);
}

struct SheetSize {
    TextureType texture;
    s32 width;
    s32 height;
};

// Pixel sizes of the sprite sheets: frame size times columns and rows.
constexpr SheetSize SHEET_SIZES[] = {
    {TEXTURE_PLAYER, 96 * 5, 64 * 4},
    {TEXTURE_TARGET, TARGET_ATLAS_FRAME_SIZE[0] * 5, TARGET_ATLAS_FRAME_SIZE[1] * 5},
    {TEXTURE_COLLECTIBLE, 32 * 6, 32},
    {TEXTURE_SMOKE, 128 * 8, 128},
    {TEXTURE_FOLIAGE, 32 * 6, 32},
    {TEXTURE_TRAP, 64, 64},
    {TEXTURE_SHADOW, 64, 16},
};

} // namespace

void FieldFixture::SetUp()
{
    DisplayEcsFixture::SetUp();
    sound_chunks_init();
    for (u32 i = 0; i < SOUND_COUNT; i++)
        resources->sounds[i] = Sound{soundChunks[i], true};
    for (const SheetSize& sheet : SHEET_SIZES) {
        resources->textures[sheet.texture].width = sheet.width;
        resources->textures[sheet.texture].height = sheet.height;
    }
    Mix_HaltChannel(-1);
}

// The registry frees its lists without delete callbacks, which would leak the colliders' lists:
// delete every entity first, through the callbacks.
void FieldFixture::TearDown()
{
    Mix_HaltChannel(-1);
    for (EntityID id = 0; id < ecs.nextID; id++)
        ecs_entity_delete(&ecs, id);
    DisplayEcsFixture::TearDown();
}

void FieldFixture::cursor_set(f32 x, f32 y)
{
    mouse_set(x / 5.0f, y / 5.0f);
}

void FieldFixture::step(bool isLungeDown)
{
    for (u32 i = 0; i < CONTROL_COUNT; i++)
        control.previous[i] = control.current[i];
    control.current[CONTROL_LUNGE] = isLungeDown;
    Mix_HaltChannel(-1);
    ecs_tick(&ecs);
}

void FieldFixture::steps(u32 n)
{
    for (u32 i = 0; i < n; i++)
        step(false);
}

std::vector<s32> FieldFixture::played() const
{
    std::vector<s32> sounds;
    s32 channels = Mix_AllocateChannels(-1);
    for (s32 channel = 0; channel < channels; channel++) {
        if (!Mix_Playing(channel))
            continue;
        Mix_Chunk* chunk = Mix_GetChunk(channel);
        for (s32 i = 0; i < (s32)SOUND_COUNT; i++)
            if (soundChunks[i] == chunk)
                sounds.push_back(i);
    }
    return sounds;
}

s32 FieldFixture::played_count(SoundType sound) const
{
    s32 n = 0;
    for (s32 id : played())
        n += id == (s32)sound;
    return n;
}

u32 FieldFixture::entity_count() const
{
    std::set<EntityID> ids;
    for (u32 type = 0; type < COMPONENT_COUNT; type++) {
        const Vector* records = &ecs.lists[type].components;
        for (s32 i = 0; i < (s32)records->length; i++)
            ids.insert(((const Component*)vector_get(records, i))->id);
    }
    return (u32)ids.size();
}

} // namespace pondwick::test
