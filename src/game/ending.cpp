#include "game/ending.h"

namespace pondwick {

// Texture ids of the three ending pictures, OK, good and best.
static constexpr u32 ENDING_TEXTURES[ENDING_COUNT] = {59, 60, 61};

u32 ending_texture_get(u32 index) {
    return ENDING_TEXTURES[index < ENDING_COUNT ? index : ENDING_COUNT - 1];
}

void ending_init(Ending* ending, Game* game, u32 index) {
    (void)index;
    *ending = {};
    ending->game = game;
}

void ending_tick(Ending* ending) {
    (void)ending;
}

void ending_free(Ending* ending) {
    (void)ending;
}

} // namespace pondwick
