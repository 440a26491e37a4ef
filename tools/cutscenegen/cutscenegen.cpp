// Draws the story pictures of res/gfx/cutscene: 40 cutscene scenes at 896 x 504, each with its
// small blurred copy under it (game/cutscene_picture.h), and the three endings at 1280 x 720,
// every one an 8-bit RGBA PNG. Deterministic: the same sources always give the same files.
//
//   cutscenegen <output dir> <font.ttf>
#include "scenes.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace pondwick;
using namespace pondwick::cutscene;

// Draws one picture into a new surface of its output size; the caller destroys it.
static cairo_surface_t* _picture_render(const SceneInfo* scene, cairo_font_face_t* font)
{
    int width = (int)std::lround(WIDTH * scene->scale);
    int height = (int)std::lround(HEIGHT * scene->scale);
    cairo_surface_t* target = gfx::surface_create(width, height);
    cairo_surface_t* world = gfx::surface_create(width, height);
    cairo_surface_t* light = gfx::surface_create(width, height);

    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, scene->scale, scene->scale);
    sky_draw(cr, scene->mood, scene->horizon, scene->scale == ENDING_SCALE);

    Picture picture = {};
    picture.world = cairo_create(world);
    picture.light = cairo_create(light);
    picture.mood = scene->mood;
    picture.font = font;
    cairo_scale(picture.world, scene->scale, scene->scale);
    cairo_scale(picture.light, scene->scale, scene->scale);
    if (scene->landSeed != 0)
    {
        if (scene->scale == SCENE_SCALE)
            scene_land_draw(picture.world, scene->horizon, scene->landSeed);
        else
            land_draw(picture.world, scene->horizon, scene->landSeed);
    }
    scene->draw(&picture);
    cairo_destroy(picture.world);
    cairo_destroy(picture.light);

    // The land and the cast take the light of the hour; glows and sparkles keep their colours.
    mood_tint(world, scene->mood);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, world, 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, light, 0, 0);
    cairo_paint(cr);
    cairo_scale(cr, scene->scale, scene->scale);
    vignette_draw(cr, 0.35);
    cairo_destroy(cr);

    cairo_surface_destroy(world);
    cairo_surface_destroy(light);
    return target;
}

// One pass of a box blur `radius` pixels each way along rows (or columns when `isVertical`) of a
// w x h image of four bytes a pixel; the edges repeat their last pixel.
static void _box_blur(std::vector<double>* image, int w, int h, int radius, bool isVertical)
{
    const std::vector<double> source = *image;
    const int length = isVertical ? h : w;
    const int lines = isVertical ? w : h;
    for (int line = 0; line < lines; line++)
        for (int i = 0; i < length; i++)
            for (int c = 0; c < 4; c++) {
                double sum = 0.0;
                for (int k = -radius; k <= radius; k++) {
                    const int at = std::clamp(i + k, 0, length - 1);
                    const int x = isVertical ? line : at;
                    const int y = isVertical ? at : line;
                    sum += source[((size_t)y * (size_t)w + (size_t)x) * 4 + (size_t)c];
                }
                const int x = isVertical ? line : i;
                const int y = isVertical ? i : line;
                (*image)[((size_t)y * (size_t)w + (size_t)x) * 4 + (size_t)c] = sum / (double)(2 * radius + 1);
            }
}

// A story scene's file: the picture, and under it the picture shrunk to CUTSCENE_BLUR_WIDTH and
// blurred until only its broad colours are left, with a border that repeats its edge.
static cairo_surface_t* _scene_file_make(cairo_surface_t* picture)
{
    const int w = CUTSCENE_BLUR_WIDTH;
    const int h = CUTSCENE_BLUR_HEIGHT;
    const int step = CUTSCENE_PICTURE_WIDTH / w;
    cairo_surface_flush(picture);
    const uint8_t* source = cairo_image_surface_get_data(picture);
    const int sourceStride = cairo_image_surface_get_stride(picture);
    std::vector<double> small((size_t)w * (size_t)h * 4, 0.0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            for (int sy = 0; sy < step; sy++)
                for (int sx = 0; sx < step; sx++) {
                    const uint8_t* pixel = source + (size_t)(y * step + sy) * (size_t)sourceStride + (size_t)(x * step + sx) * 4;
                    for (int c = 0; c < 4; c++)
                        small[((size_t)y * (size_t)w + (size_t)x) * 4 + (size_t)c] += pixel[c] / (double)(step * step);
                }
    // Three box passes each way come close to a Gaussian blur.
    for (int pass = 0; pass < 3; pass++) {
        _box_blur(&small, w, h, 3, false);
        _box_blur(&small, w, h, 3, true);
    }
    // The copy becomes a soft vignette: the scene's light stays full round the frame, which covers
    // the middle of the screen, and falls off towards the window's edges and most in its corners,
    // a little warmed, so the surround reads as lamplight on the picture's colours, not a grey wall.
    // Cairo keeps a pixel's bytes as blue, green, red, alpha.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const double u = (x + 0.5) / w * 2.0 - 1.0;
            const double v = (y + 0.5) / h * 2.0 - 1.0;
            const double t = std::clamp((std::sqrt(u * u + v * v) - 0.6) / 0.81, 0.0, 1.0);
            const double light = 1.0 - 0.65 * t * t * (3.0 - 2.0 * t);
            double* pixel = &small[((size_t)y * (size_t)w + (size_t)x) * 4];
            const double warm[3] = {0.55 * 255.0, 0.75 * 255.0, 1.0 * 255.0};
            for (int c = 0; c < 3; c++)
                pixel[c] = (pixel[c] * 0.88 + warm[c] * 0.12 * (pixel[3] / 255.0)) * light;
        }

    cairo_surface_t* file = gfx::surface_create(CUTSCENE_PICTURE_WIDTH, CUTSCENE_FILE_HEIGHT);
    cairo_t* cr = cairo_create(file);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(file);
    uint8_t* target = cairo_image_surface_get_data(file);
    const int stride = cairo_image_surface_get_stride(file);
    const int border = CUTSCENE_BLUR_BORDER;
    for (int y = -border; y < h + border; y++)
        for (int x = -border; x < w + border; x++) {
            const int from = std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1);
            uint8_t* pixel = target + (size_t)(CUTSCENE_BLUR_TOP + y) * (size_t)stride + (size_t)(CUTSCENE_BLUR_LEFT + x) * 4;
            for (int c = 0; c < 4; c++)
                pixel[c] = (uint8_t)std::lround(std::clamp(small[(size_t)from * 4 + (size_t)c], 0.0, 255.0));
        }
    cairo_surface_mark_dirty(file);
    return file;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: cutscenegen <output dir> <font.ttf>\n");
        return 1;
    }
    std::string directory = argv[1];

    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0) {
        fprintf(stderr, "cutscenegen: cannot start FreeType\n");
        return 1;
    }
    if (FT_New_Face(library, argv[2], 0, &face) != 0) {
        fprintf(stderr, "cutscenegen: cannot open font %s\n", argv[2]);
        FT_Done_FreeType(library);
        return 1;
    }
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);

    int failures = 0;
    for (int i = 0; i < SCENE_COUNT; i++) {
        cairo_surface_t* surface = _picture_render(&SCENES[i], font);
        if (SCENES[i].scale == SCENE_SCALE) {
            cairo_surface_t* file = _scene_file_make(surface);
            cairo_surface_destroy(surface);
            surface = file;
        }
        std::string path = directory + "/" + SCENES[i].name + ".png";
        if (!gfx::png_write(surface, path.c_str()))
            failures++;
        cairo_surface_destroy(surface);
    }

    cairo_font_face_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (failures > 0) {
        fprintf(stderr, "cutscenegen: %d pictures could not be written\n", failures);
        return 1;
    }
    printf("cutscenegen: wrote %d pictures to %s\n", SCENE_COUNT, directory.c_str());
    return 0;
}
