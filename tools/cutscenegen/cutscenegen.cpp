// Draws the story pictures of res/gfx/cutscene: 40 cutscene scenes at 896 x 504
// (game/cutscene_picture.h) and the three endings at 1280 x 720,
// every one an 8-bit RGBA PNG. Deterministic: the same sources always give the same files.
//
//   cutscenegen <output dir> <font.ttf>
#include "scenes.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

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
