#pragma once
// Small registry fixtures for component and prefab tests.
//
// EcsFixture: a registry over zeroed input, controls, renderer and resources; no display, no audio.
//   Good for timers, counters, atlases, animations and effects on quads with a stand-in texture.
// DisplayEcsFixture: the same registry, plus one hidden 1280 x 720 window with a GL context and a
//   renderer, the three fonts loaded from res/font/default.ttf, and an open (dummy) audio device.
//   Needs a display (xvfb-run) and the build's res/ directory as working directory. The window and
//   fonts are made once per test program; each test gets a fresh registry.

#include "base/types.h"
#include "ecs/ecs.h"
#include "engine/control.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/window.h"

#include <gtest/gtest.h>

#include <memory>

namespace pondwick::test {

class EcsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n tick passes.
    void tick(u32 n = 1);
    // One step of the left mouse button (CONTROL_SELECT): down or up in this step.
    void select_set(bool isDown);
    // Whether the entity has a component of this type, without logging.
    bool has(ComponentType type, EntityID id);
    // Number of records in one component list.
    u32 count(ComponentType type) const;
    // A sprite whose texture is a stand-in record of the given pixel size (never drawn).
    EntityID sprite_add(s32 textureWidth, s32 textureHeight, const vec2* size, const vec3* position);

    Input input{};
    Control control{};
    Renderer renderer{};
    Postprocessing postprocessing[BUFFER_COUNT]{};
    std::unique_ptr<Resources> resources;
    Ecs ecs{};
    Texture fakeTexture{};
};

class DisplayEcsFixture : public EcsFixture {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Puts the mouse at a window pixel position (the interface buffers map 1:1 onto the window).
    void mouse_set(f32 x, f32 y);
    // Replaces the blip and select sounds with long silent chunks and stops every channel, so that
    // sounds_playing() counts the plays since this call.
    void sounds_count_start();
    // Channels playing right now.
    s32 sounds_playing() const;

    const Font* font(FontType type) const;
};

} // namespace pondwick::test
