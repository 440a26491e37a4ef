// The table of story pictures: each scene's file name, light, horizon and drawing function.
#pragma once

#include "game/cutscene_picture.h"
#include "scenery.h"

namespace pondwick::cutscene {

// Output pixels per picture unit of a cutscene scene: 896 x 504, the size the cutscene shows it
// at, so the picture is drawn for the screen rather than stretched.
constexpr double SCENE_SCALE = (double)CUTSCENE_PICTURE_WIDTH / WIDTH;
// The endings fill the 1280 x 720 window.
constexpr double ENDING_SCALE = 2.0;

using SceneFunction = void (*)(const Picture* picture);

struct SceneInfo {
    const char* name;   // file name without extension
    Mood mood;          // sky and colour cast
    double horizon;     // where the sky meets the land, in the 640 x 360 picture space
    double scale;       // output pixels per picture unit: SCENE_SCALE for scenes, 2 for the endings
    uint64_t landSeed;  // the usual land (scene_land_draw, land_draw for the endings) before draw; 0: draw makes its own
    SceneFunction draw; // draws the land and the cast on picture->world, lights on picture->light
};

// The usual backdrop: hills on the horizon and grass below.
void land_draw(cairo_t* cr, double horizon, uint64_t seed);
// The story scenes' backdrop: the same, with no far tree half behind another or in one of the
// `count` spans of `spans`, where a near tree stands (hills_clear_draw).
void scene_land_draw(cairo_t* cr, double horizon, uint64_t seed, const Box* spans = nullptr, int count = 0);

// Every story picture of the asset list, in its order: the cutscenes' scenes, then the endings.
extern const SceneInfo SCENES[];
extern const int SCENE_COUNT;

} // namespace pondwick::cutscene
