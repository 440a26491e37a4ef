#pragma once
// Short sound effects, decoded in memory, played on any free mixing channel.

#include "base/types.h"

#include <SDL_mixer.h>

namespace pondwick {

// Every effect channel plays at full volume (MIX_MAX_VOLUME, 128): food pickup and lunge stand
// well above the music, and the limiter on the final mix catches effects that start together.
inline constexpr s32 SOUND_VOLUME = 128;

struct Sound {
    Mix_Chunk* handle;
    bool isInitialized;
};

// Loads an OGG effect; logs and returns false when it cannot be loaded.
bool sound_init(Sound* sound, const char* path);
// The second half of sound_init, for an effect decoded elsewhere (Mix_LoadWAV, on any thread):
// logs the loaded line and keeps the chunk, or, when it is null, logs the load error with `error`
// (the decoder's reason) and returns false.
bool sound_from_chunk_loaded_init(Sound* sound, const char* path, Mix_Chunk* chunk, const char* error);
void sound_free(Sound* sound);
// Plays the effect once on the first free channel; unheard when every channel is busy.
void sound_play(const Sound* sound);
void sound_channel_stop(s32 channel);

} // namespace pondwick
