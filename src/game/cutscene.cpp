#include "game/cutscene.h"

namespace pondwick {

// Texture ids of the cutscene pictures: c01s01 is the first, the rest follow in cutscene
// then scene order.
static constexpr u32 TEXTURE_CUTSCENE_FIRST = 19;

static constexpr CutsceneScene CUTSCENE_ONE_SCENES[] = {
    {TEXTURE_CUTSCENE_FIRST + 0, "..."},
    {TEXTURE_CUTSCENE_FIRST + 1, "..."},
    {TEXTURE_CUTSCENE_FIRST + 2, "..."},
    {TEXTURE_CUTSCENE_FIRST + 3, "..."},
};
static constexpr CutsceneScene CUTSCENE_TWO_SCENES[] = {
    {TEXTURE_CUTSCENE_FIRST + 4, "..."},
    {TEXTURE_CUTSCENE_FIRST + 5, "..."},
    {TEXTURE_CUTSCENE_FIRST + 6, "..."},
    {TEXTURE_CUTSCENE_FIRST + 7, "..."},
    {TEXTURE_CUTSCENE_FIRST + 8, "..."},
};
static constexpr CutsceneScene CUTSCENE_THREE_SCENES[] = {
    {TEXTURE_CUTSCENE_FIRST + 9, "..."},
    {TEXTURE_CUTSCENE_FIRST + 10, "..."},
    {TEXTURE_CUTSCENE_FIRST + 11, "..."},
    {TEXTURE_CUTSCENE_FIRST + 12, "..."},
    {TEXTURE_CUTSCENE_FIRST + 13, "..."},
    {TEXTURE_CUTSCENE_FIRST + 14, "..."},
};
static constexpr CutsceneScene CUTSCENE_FOUR_SCENES[] = {
    {TEXTURE_CUTSCENE_FIRST + 15, "..."},
    {TEXTURE_CUTSCENE_FIRST + 16, "..."},
    {TEXTURE_CUTSCENE_FIRST + 17, "..."},
    {TEXTURE_CUTSCENE_FIRST + 18, "..."},
    {TEXTURE_CUTSCENE_FIRST + 19, "..."},
    {TEXTURE_CUTSCENE_FIRST + 20, "..."},
};
static constexpr CutsceneScene CUTSCENE_FIVE_SCENES[] = {
    {TEXTURE_CUTSCENE_FIRST + 21, "..."},
    {TEXTURE_CUTSCENE_FIRST + 22, "..."},
    {TEXTURE_CUTSCENE_FIRST + 23, "..."},
    {TEXTURE_CUTSCENE_FIRST + 24, "..."},
    {TEXTURE_CUTSCENE_FIRST + 25, "..."},
    {TEXTURE_CUTSCENE_FIRST + 26, "..."},
};
static constexpr CutsceneScene CUTSCENE_FINAL_SCENES[] = {
    {TEXTURE_CUTSCENE_FIRST + 27, "..."},
    {TEXTURE_CUTSCENE_FIRST + 28, "..."},
    {TEXTURE_CUTSCENE_FIRST + 29, "..."},
    {TEXTURE_CUTSCENE_FIRST + 30, "..."},
    {TEXTURE_CUTSCENE_FIRST + 31, "..."},
    {TEXTURE_CUTSCENE_FIRST + 32, "..."},
    {TEXTURE_CUTSCENE_FIRST + 33, "..."},
    {TEXTURE_CUTSCENE_FIRST + 34, "..."},
    {TEXTURE_CUTSCENE_FIRST + 35, "..."},
    {TEXTURE_CUTSCENE_FIRST + 36, "..."},
    {TEXTURE_CUTSCENE_FIRST + 37, "..."},
    {TEXTURE_CUTSCENE_FIRST + 38, "..."},
    {TEXTURE_CUTSCENE_FIRST + 39, "..."},
};

template <u64 N>
static constexpr CutsceneInfo _cutscene_info(const CutsceneScene (&scenes)[N]) {
    return {scenes, N};
}

constexpr CutsceneInfo CUTSCENE_ONE = _cutscene_info(CUTSCENE_ONE_SCENES);
constexpr CutsceneInfo CUTSCENE_TWO = _cutscene_info(CUTSCENE_TWO_SCENES);
constexpr CutsceneInfo CUTSCENE_THREE = _cutscene_info(CUTSCENE_THREE_SCENES);
constexpr CutsceneInfo CUTSCENE_FOUR = _cutscene_info(CUTSCENE_FOUR_SCENES);
constexpr CutsceneInfo CUTSCENE_FIVE = _cutscene_info(CUTSCENE_FIVE_SCENES);
constexpr CutsceneInfo CUTSCENE_FINAL = _cutscene_info(CUTSCENE_FINAL_SCENES);

void cutscene_init(Cutscene* cutscene, Game* game, CutsceneInfo info) {
    *cutscene = {};
    cutscene->game = game;
    cutscene->info = info;
}

void cutscene_tick(Cutscene* cutscene) {
    (void)cutscene;
}

void cutscene_free(Cutscene* cutscene) {
    (void)cutscene;
}

} // namespace pondwick
