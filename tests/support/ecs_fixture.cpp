/*
 * Gives each test a fresh registry wired to the fixture's own input, controls, renderer and
 * resources, and empties it again afterwards. Tests that need real fonts and sound borrow them
 * from one display, made by the first suite that asks for it and freed at process exit. Each such
 * test copies the renderer, fonts and sounds into its own records, so its teardown must drop those
 * copies without freeing what they point to.
 */
#include "support/ecs_fixture.h"

#include "ecs/entities/entity_sprite.h"
#include "engine/font.h"
#include "engine/sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <vector>

namespace pondwick::test {

void EcsFixture::SetUp()
{
    resources = std::make_unique<Resources>();
    *resources = Resources{};
    fakeTexture = Texture{};
    ecs_init(&ecs, &renderer, &control, &input, resources.get(), postprocessing);
}

// Clearing or freeing the registry runs no delete callback, so a text alive at that moment would
// leave its glyph list allocated; deleting every entity first keeps the test runs leak-free.
void EcsFixture::TearDown()
{
    for (EntityID id = 0; id < ecs.nextID; id++)
        ecs_entity_delete(&ecs, id);
    ecs_free(&ecs);
}

void EcsFixture::tick(u32 n)
{
    for (u32 i = 0; i < n; i++)
        ecs_tick(&ecs);
}

void EcsFixture::select_set(bool isDown)
{
    // Moving current to previous first makes a change visible for one step: from released,
    // select_set(true) gives previous false and current true, and a second select_set(true) gives
    // true and true, a held button. No tick runs here.
    for (u32 i = 0; i < CONTROL_COUNT; i++)
        control.previous[i] = control.current[i];
    control.current[CONTROL_SELECT] = isDown;
}

bool EcsFixture::has(ComponentType type, EntityID id)
{
    // The old flag is put back rather than set to true, so a test that turned logging off keeps it
    // off.
    bool isLog = ecs.isLog;
    ecs.isLog = false;
    bool result = ecs_component_get(&ecs, type, id) != nullptr;
    ecs.isLog = isLog;
    return result;
}

u32 EcsFixture::count(ComponentType type) const
{
    return ecs.lists[type].components.length;
}

EntityID EcsFixture::sprite_add(s32 textureWidth, s32 textureHeight, const vec2* size, const vec3* position)
{
    // One record serves all calls, so a later call with another size overwrites the size given for
    // an earlier sprite.
    fakeTexture.width = textureWidth;
    fakeTexture.height = textureHeight;
    return entity_sprite_add(&ecs, &fakeTexture, BUFFER_INTERFACE, ORIGIN_CENTER, size, position);
}

// One display, GL context, font set and audio device per test program.
namespace {

constexpr s32 SILENT_CHUNK_SECONDS = 30;
constexpr s32 MIXER_CHANNELS = 64;
constexpr s32 FONT_POINT_SIZES[FONT_COUNT] = {32, 24, 48, 80, 18, 15, 28};
constexpr const char* FONT_PATH = "res/font/default.ttf";

struct Display {
    Window window{};
    Renderer renderer{};
    Font fonts[FONT_COUNT]{};
    Mix_Chunk* silence = nullptr;
    std::vector<u8> silenceBytes;
    bool isReady = false;

    void init()
    {
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER);
        TTF_Init();
        Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048);
        Mix_AllocateChannels(MIXER_CHANNELS);
        // SDL reads these attributes when it creates the window and context, so they must be set
        // before window_init.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);

        ivec2 size = {1280, 720};
        window_init(&window, "pondwick test", &size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        renderer_init(&renderer, &window, BUFFER_SIZES);

        for (u32 i = 0; i < FONT_COUNT; i++)
            font_init(&fonts[i], FONT_PATH, FONT_POINT_SIZES[i]);

        // 16-bit stereo silence, long enough to outlast any test.
        silenceBytes.assign((size_t)44100 * 4 * SILENT_CHUNK_SECONDS, 0);
        // SDL_mixer plays straight from this buffer without copying it, so silenceBytes must not
        // be resized or freed while the chunk is in use.
        silence = Mix_QuickLoad_RAW(silenceBytes.data(), (Uint32)silenceBytes.size());
        isReady = window.handle != nullptr && fonts[0].isInitialized;
    }

    ~Display()
    {
        // Channels stop first because they may still be reading the chunk freed next.
        Mix_HaltChannel(-1);
        if (silence)
            Mix_FreeChunk(silence);
        for (Font& font : fonts)
            font_free(&font);
        if (renderer.context)
            renderer_free(&renderer);
        window_free(&window);
        Mix_CloseAudio();
        TTF_Quit();
        SDL_Quit();
    }
};

Display* display = nullptr;

void display_free()
{
    delete display;
    display = nullptr;
}

} // namespace

void DisplayEcsFixture::SetUpTestSuite()
{
    if (display)
        return;
    display = new Display();
    display->init();
    std::atexit(display_free);
}

void DisplayEcsFixture::SetUp()
{
    ASSERT_TRUE(display && display->isReady) << "needs a display (xvfb-run) and res/font/default.ttf";
    EcsFixture::SetUp();
    // The registry already holds this member's address from the base SetUp, so assigning into it
    // is enough.
    renderer = display->renderer;
    for (u32 i = 0; i < FONT_COUNT; i++)
        resources->fonts[i] = display->fonts[i];
    resources->sounds[SOUND_BLIP] = Sound{display->silence, true};
    resources->sounds[SOUND_SELECT] = Sound{display->silence, true};
}

void DisplayEcsFixture::TearDown()
{
    // Entities go first, while the resources they may refer to are still in place.
    EcsFixture::TearDown();
    // The fonts and sounds belong to the display: forget the copies without freeing them.
    *resources = Resources{};
    Mix_HaltChannel(-1);
}

void DisplayEcsFixture::mouse_set(f32 x, f32 y)
{
    input.mouse.position[0] = (s32)x;
    input.mouse.position[1] = (s32)y;
}

void DisplayEcsFixture::sounds_count_start()
{
    // From here each started sound holds its channel for 30 seconds, so the number of busy
    // channels equals the plays, up to the 64 allocated.
    Mix_HaltChannel(-1);
}

s32 DisplayEcsFixture::sounds_playing() const
{
    return Mix_Playing(-1);
}

const Font* DisplayEcsFixture::font(FontType type) const
{
    return &resources->fonts[type];
}

} // namespace pondwick::test
