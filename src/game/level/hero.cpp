#include "game/level/hero.h"

#include "ecs/components/component_physics.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/ecs.h"
#include "ecs/entities/entity_icon.h"
#include "ecs/entities/entity_sprite.h"
#include "engine/resources.h"
#include "game/level/level.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pondwick {

// The field is drawn at a fifth of its size: the ring's picture shows at 1:1.
static constexpr f32 LEVEL_HERO_FIELD_SCALE = 5.0f;
static constexpr vec2 LEVEL_HERO_RING_SIZE = {UI_HERO_RING_WIDTH * LEVEL_HERO_FIELD_SCALE,
                                              UI_HERO_RING_HEIGHT * LEVEL_HERO_FIELD_SCALE};
// Just in front of the field's ground picture, behind everything else of the ground buffer.
static constexpr f32 LEVEL_HERO_RING_DEPTH = 0.9f;
// The ring's centre lies this far above the sprite's bottom edge (field units): round the feet.
static constexpr f32 LEVEL_HERO_RING_RISE = 40.0f;
// The ring is drawn a little wider than its picture and breathes slowly, so the eye catches it.
static constexpr f32 LEVEL_HERO_RING_SCALE = 1.2f;
static constexpr f32 LEVEL_HERO_RING_PULSE = 0.06f;
static constexpr f32 LEVEL_HERO_RING_PULSE_SPEED = 0.08f; // radians per tick of the level clock
// A wide soft pool of warm light round the ring, as from a lantern the creature carries: at night
// the dark field is lit from where it plays, and by day a faint one lifts it off the grass. The
// contact shadow's soft oval carries it, painted in the light's colour, so no picture is added.
static constexpr vec2 LEVEL_HERO_LIGHT_SIZE = {260.0f * LEVEL_HERO_FIELD_SCALE, 124.0f * LEVEL_HERO_FIELD_SCALE};
static constexpr f32 LEVEL_HERO_LIGHT_DEPTH = 0.95f; // behind the ring, in front of the field
static constexpr vec3 LEVEL_HERO_LIGHT_COLOR = {1.0f, 0.82f, 0.52f};
// Strong on a dark field (the one whose pickups glow, since shadows would vanish there), faint by day.
static constexpr f32 LEVEL_HERO_LIGHT_ALPHA_DAY = 0.08f;
static constexpr f32 LEVEL_HERO_LIGHT_ALPHA_NIGHT = 0.42f;
static constexpr f32 LEVEL_HERO_MARKER_SIDE = 32.0f;
static constexpr f32 LEVEL_HERO_MARKER_GAP = 6.0f; // screen units above the creature's head
// How much of the creature the mistress must cover before the pin shows.
static constexpr f32 LEVEL_HERO_HIDDEN_SHARE = 0.4f;
// The creature starts small in a corner: the pin points it out through the countdown and the
// first seconds of play, then fades over its last ticks (60 ticks make a second).
static constexpr s32 LEVEL_HERO_INTRO_TICKS = 360;
static constexpr s32 LEVEL_HERO_INTRO_FADE_TICKS = 60;
// The pin bobs a few screen units, slowly enough to read as a pointer rather than a flicker.
static constexpr f32 LEVEL_HERO_MARKER_BOB = 4.0f;
static constexpr f32 LEVEL_HERO_MARKER_BOB_SPEED = 0.12f; // radians per step

void level_hero_init(Level* level)
{
    Ecs* ecs = level->ecs;
    const vec3 lightPosition = {0.0f, 0.0f, LEVEL_HERO_LIGHT_DEPTH};
    level->heroLightID = entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_SHADOW], BUFFER_PLANE, ORIGIN_CENTER,
                                           &LEVEL_HERO_LIGHT_SIZE, &lightPosition);
    auto* light = ecs_component_get<ComponentTextureQuad>(ecs, level->heroLightID);
    if (light != nullptr) {
        // The shadow's own colour is taken out and the light's put in, less the ground's cast.
        for (u32 c = 0; c < 3; c++) {
            light->color[c] = 0.0f;
            light->colorCover[c] = LEVEL_HERO_LIGHT_COLOR[c] - level->settings.colorCover[c];
        }
        light->color[3] = level->settings.isPickupGlow ? LEVEL_HERO_LIGHT_ALPHA_NIGHT : LEVEL_HERO_LIGHT_ALPHA_DAY;
    }
    const vec3 position = {0.0f, 0.0f, LEVEL_HERO_RING_DEPTH};
    level->heroRingID = entity_sprite_add(ecs, &ecs->resources->textures[TEXTURE_HERO_RING], BUFFER_PLANE,
                                          ORIGIN_CENTER, &LEVEL_HERO_RING_SIZE, &position);
    // The ground's colour cast would dull the ring: it keeps its own light.
    auto* ring = ecs_component_get<ComponentTextureQuad>(ecs, level->heroRingID);
    if (ring != nullptr)
        for (u32 c = 0; c < 3; c++)
            ring->colorCover[c] = -level->settings.colorCover[c];
    const vec3 markerPosition = {0.0f, 0.0f, 0.0f};
    level->heroMarkerID = entity_icon_add(ecs, BUFFER_INTERFACE_TOP, UI_ICON_MARKER, &markerPosition, LEVEL_HERO_MARKER_SIDE);
    level->heroTicks = 0;
    level_hero_tick(level);
}

// Share of rectangle a (left, top, width, height) that b covers.
static f32 _level_hero_cover_get(const vec4 a, const vec4 b)
{
    const f32 w = std::fmin(a[0] + a[2], b[0] + b[2]) - std::fmax(a[0], b[0]);
    const f32 h = std::fmin(a[1] + a[3], b[1] + b[3]) - std::fmax(a[1], b[1]);
    if (w <= 0.0f || h <= 0.0f || a[2] <= 0.0f || a[3] <= 0.0f)
        return 0.0f;
    return (w * h) / (a[2] * a[3]);
}

f32 level_hero_intro_alpha_get(const Level* level)
{
    if (!level->isStarted)
        return 1.0f;
    const s32 played = level->settings.time - level->timeLeft;
    const s32 left = LEVEL_HERO_INTRO_TICKS - played;
    return std::clamp(static_cast<f32>(left) / static_cast<f32>(LEVEL_HERO_INTRO_FADE_TICKS), 0.0f, 1.0f);
}

void level_hero_tick(Level* level)
{
    Ecs* ecs = level->ecs;
    const auto* physics = ecs_component_get<ComponentPhysics>(ecs, level->playerID);
    const auto* player = ecs_component_get<ComponentTextureQuad>(ecs, level->playerID);
    auto* ring = ecs_component_get<ComponentTextureQuad>(ecs, level->heroRingID);
    if (physics == nullptr || player == nullptr || ring == nullptr)
        return;
    vec2 size;
    component_texture_quad_size_get(player, &size);
    ring->position[0] = physics->position[0];
    ring->position[1] = physics->position[1] + 0.5f * size[1] - LEVEL_HERO_RING_RISE;
    const f32 pulse =
        LEVEL_HERO_RING_SCALE + LEVEL_HERO_RING_PULSE * std::sin(static_cast<f32>(level->timeLeft) * LEVEL_HERO_RING_PULSE_SPEED);
    ring->scale[0] = pulse;
    ring->scale[1] = pulse;
    auto* light = ecs_component_get<ComponentTextureQuad>(ecs, level->heroLightID);
    if (light != nullptr) {
        light->position[0] = ring->position[0];
        light->position[1] = ring->position[1];
    }

    // The pin: over the creature while the level opens, and while the mistress stands in front of it.
    auto* marker = ecs_component_get<ComponentTextureQuad>(ecs, level->heroMarkerID);
    const auto* target = ecs_component_get<ComponentTextureQuad>(ecs, level->targetID);
    if (marker == nullptr || target == nullptr)
        return;
    vec4 playerRect, targetRect;
    component_texture_quad_rectangle_get(player, &playerRect);
    component_texture_quad_rectangle_get(target, &targetRect);
    const bool isBehind = player->position[2] > target->position[2];
    const bool isHidden = isBehind && _level_hero_cover_get(playerRect, targetRect) >= LEVEL_HERO_HIDDEN_SHARE;
    const f32 introAlpha = level_hero_intro_alpha_get(level);
    // Not over the pause's or the result's panel.
    const bool isShown = (isHidden || introAlpha > 0.0f) && !level->isPaused && !level->isResultShown;
    const f32 scale = isShown ? 1.0f : 0.0f;
    marker->scale[0] = scale;
    marker->scale[1] = scale;
    marker->color[3] = isHidden ? 1.0f : introAlpha;
    if (!level->isPaused)
        level->heroTicks += 1;
    // Whole screen units, so the pin's edges stay sharp; it bobs up from its resting place only.
    const f32 phase = static_cast<f32>(level->heroTicks) * LEVEL_HERO_MARKER_BOB_SPEED;
    const f32 bob = std::round(LEVEL_HERO_MARKER_BOB * std::sin(phase)) - LEVEL_HERO_MARKER_BOB;
    const f32 rest = playerRect[1] / LEVEL_HERO_FIELD_SCALE - LEVEL_HERO_MARKER_GAP - LEVEL_HERO_MARKER_SIDE / 2.0f;
    marker->position[0] = std::round(physics->position[0] / LEVEL_HERO_FIELD_SCALE);
    marker->position[1] = std::round(rest) + bob;
}

} // namespace pondwick
