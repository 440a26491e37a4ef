#pragma once
// Endings: a closing picture, "THE END" and a tip that depends on the medals, until a click.

#include "base/types.h"
#include "ecs/ecs_component.h"

namespace pondwick {

struct Game;

// The scene record of an ending state; the state machine reads isFinished.
struct Ending {
    Game* game;
    EntityID cursorID;
    EntityID endTextID;
    EntityID tipTextID;
    EntityID backgroundID;
    u32 texture; // the ending's picture, in memory while the ending shows
    bool isFinished;
};

// Number of endings: 0 OK, 1 good, 2 best.
inline constexpr u32 ENDING_COUNT = 3;

inline constexpr const char* STRING_ENDING_TEXT = "THE END";

// The tip shown at the top of each ending, indexed by the ending index.
inline constexpr const char* STRING_ENDING_TIP_TEXT[ENDING_COUNT] = {
    "OK ending! Earn better medals to get a better ending!",
    "Good ending! Earn better medals to get a better ending!",
    "Best ending! Congratulations!",
};

// Layout in screen units. The three texts stand centred in the sky, one under the other and each
// quieter than the one before: "THE END" large, the ending's line, then the continue mark. The
// positions give each text's top centre.
inline constexpr vec2 ENDING_BG_SIZE = {1280.0f, 720.0f};
inline constexpr vec3 ENDING_BG_POSITION = {0.0f, 0.0f, 0.0f};
inline constexpr vec3 ENDING_TEXT_POSITION = {640.0f, 16.0f, 0.0f};
inline constexpr vec3 ENDING_TIP_TEXT_POSITION = {640.0f, 78.0f, 0.0f};
inline constexpr vec3 ENDING_CONTINUE_TEXT_POSITION = {640.0f, 122.0f, 0.0f};
// A dark panel behind the three, from its top to its bottom, padded either side.
inline constexpr f32 ENDING_BACKING_TOP = 8.0f;
inline constexpr f32 ENDING_BACKING_BOTTOM = 160.0f;
inline constexpr f32 ENDING_BACKING_PAD_X = 40.0f;
inline constexpr f32 ENDING_BACKING_Z = 0.5f;
// "THE END" in warm gold; the line in white; the mark as in the cutscenes.
inline constexpr vec4 ENDING_TEXT_COLOR = {1.0f, 0.84f, 0.36f, 1.0f};

// Texture id of ending index's picture (0, 1 or 2; larger indices clamp to the best ending).
u32 ending_texture_get(u32 index);

// Builds the cursor, "THE END", the tip, the continue mark and the picture of ending index (0, 1 or 2), starts the wind.
void ending_init(Ending* ending, Game* game, u32 index);
// A click finishes the ending; the state machine then returns to the title.
void ending_tick(Ending* ending);
// Does nothing: the entities go with the state machine's registry clear.
void ending_free(Ending* ending);

} // namespace pondwick
