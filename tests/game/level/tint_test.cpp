// Every level's mood tints the ground; the figures keep their own colours. For the food, the two
// potions, the creature and the mistress, the mean colour of the sprite's visible texels, drawn
// with each level's colours (the quad's and the world buffer's), is compared with level one's.

#include "level_fixture.h"

#include "ecs/components/component_texture_quad.h"
#include "ecs/entities/entity_target.h" // the mistress's sheet
#include "engine/renderer.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstring>

namespace pondwick {
namespace {

struct Rgb {
    f64 r, g, b;
};

struct Hsl {
    f64 hue; // degrees
    f64 saturation;
    f64 lightness;
};

Hsl hsl_get(Rgb c)
{
    const f64 maxC = std::max({c.r, c.g, c.b});
    const f64 minC = std::min({c.r, c.g, c.b});
    Hsl out = {0.0, 0.0, (maxC + minC) / 2.0};
    const f64 d = maxC - minC;
    if (d <= 1e-9)
        return out;
    out.saturation = d / (1.0 - std::fabs(2.0 * out.lightness - 1.0));
    if (maxC == c.r)
        out.hue = 60.0 * std::fmod((c.g - c.b) / d + 6.0, 6.0);
    else if (maxC == c.g)
        out.hue = 60.0 * ((c.b - c.r) / d + 2.0);
    else
        out.hue = 60.0 * ((c.r - c.g) / d + 4.0);
    return out;
}

// Mean straight colour of the frame's texels, weighted by their alpha.
Rgb frame_mean_get(const char* path, s32 x, s32 y, s32 w, s32 h)
{
    SDL_Surface* loaded = IMG_Load(path);
    EXPECT_NE(loaded, nullptr) << path;
    if (loaded == nullptr)
        return {0, 0, 0};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Rgb sum = {0, 0, 0};
    f64 weight = 0.0;
    for (s32 j = y; j < y + h; j++) {
        const u8* row = static_cast<const u8*>(surface->pixels) + static_cast<size_t>(j) * surface->pitch;
        for (s32 i = x; i < x + w; i++) {
            const u8* p = row + i * 4;
            const f64 a = p[3] / 255.0;
            sum.r += a * p[0] / 255.0;
            sum.g += a * p[1] / 255.0;
            sum.b += a * p[2] / 255.0;
            weight += a;
        }
    }
    SDL_FreeSurface(surface);
    return {sum.r / weight, sum.g / weight, sum.b / weight};
}

struct Figure {
    const char* name;
    const char* path;
    s32 x, y, w, h; // the frame in the sheet; the mistress's row is her stage, the level's index
    bool isMistress;
};

class TintTest : public LevelFixture {
protected:
    // The figure as the level draws it: the quad's colours (for the creature and the mistress,
    // their own quads), then the world buffer's.
    Rgb drawn_get(const Figure& figure, u32 levelIndex)
    {
        const s32 y = figure.isMistress ? figure.y + static_cast<s32>(levelIndex) * figure.h : figure.y;
        const Rgb mean = frame_mean_get(figure.path, figure.x, y, figure.w, figure.h);
        vec4 color = {1, 1, 1, 1}, cover = {0, 0, 0, 0};
        const EntityID id = figure.isMistress ? level()->targetID : (figure.y == 192 ? level()->playerID : ENTITY_NONE);
        if (id != ENTITY_NONE) {
            const auto* quad = ecs_component_get<ComponentTextureQuad>(ecs(), id);
            std::memcpy(color, quad->color, sizeof(vec4));
            std::memcpy(cover, quad->colorCover, sizeof(vec4));
        }
        const Postprocessing* world = &g()->postprocessing[BUFFER_WORLD];
        auto channel = [&](f64 v, u32 c) {
            const f64 quadOut = std::clamp(v * color[c] + cover[c], 0.0, 1.0);
            return std::clamp(quadOut * world->color[c] + world->colorCover[c], 0.0, 1.0);
        };
        return {channel(mean.r, 0), channel(mean.g, 1), channel(mean.b, 2)};
    }
};

constexpr StateType LEVELS[] = {STATE_LEVEL_ONE, STATE_LEVEL_TWO, STATE_LEVEL_THREE, STATE_LEVEL_FOUR,
                                STATE_LEVEL_FIVE};

TEST_F(TintTest, TheFiguresKeepTheirHueLightnessAndSaturationUnderEveryLevelsMood)
{
    const Figure figures[] = {
        {"food", "res/gfx/collectible.png", 0, 0, 32, 32, false},
        {"stamina potion", "res/gfx/collectible.png", 32, 0, 32, 32, false},
        {"power potion", "res/gfx/collectible.png", 64, 0, 32, 32, false},
        {"creature", "res/gfx/player.png", 0, 192, 96, 64, false}, // idle, facing down
        {"mistress", "res/gfx/target.png", 0, 0, TARGET_ATLAS_FRAME_SIZE[0], TARGET_ATLAS_FRAME_SIZE[1], true},
    };
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.name);
        level_start(STATE_LEVEL_ONE);
        const Hsl first = hsl_get(drawn_get(figure, 0));
        for (u32 i = 1; i < std::size(LEVELS); i++) {
            SCOPED_TRACE(i + 1);
            level_start(LEVELS[i]);
            const Hsl now = hsl_get(drawn_get(figure, i));
            const f64 hueDifference = std::fabs(std::fmod(now.hue - first.hue + 540.0, 360.0) - 180.0);
            EXPECT_LE(hueDifference, 25.0);
            EXPECT_GE(now.lightness, 0.7 * first.lightness);
            EXPECT_GE(now.saturation, 0.6 * first.saturation);
        }
    }
}

} // namespace
} // namespace pondwick
