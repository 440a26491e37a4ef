#pragma once
// Streamed background music: one piece plays at a time.

#include "base/types.h"

#include <SDL_mixer.h>

namespace pondwick {

// The music plays at this volume (of MIX_MAX_VOLUME, 128), 5.5 dB down: every piece is made at
// -19 dBFS RMS over its first half minute, so it is heard at about -24.5 dBFS, and the effects a
// player acts on still stand well over it.
inline constexpr s32 MUSIC_VOLUME = 68;

struct Music {
    Mix_Music* handle; // null for a damaged piece, which plays as silence
    bool isInitialized;
};

// Loads an OGG piece; logs and returns false when it cannot be opened. A piece that opens but
// whose Ogg pages are damaged further in logs one "[WARNING]" line and is kept as silence (true).
bool music_init(Music* music, const char* path);
void music_free(Music* music);
// Starts the piece, replacing whatever music plays; isLoop repeats it until replaced. While the
// music is muted the piece starts paused and silent, and is heard once the mute is lifted.
void music_play(const Music* music, bool isLoop);
// Mutes (pauses, at zero volume) or unmutes (resumes) the music, this piece and every later one.
// The game's one mute setting: the mute key toggles it, every speaker shows it, the save keeps it.
void music_mute_set(bool isMuted);
// True while the music is muted.
bool music_muted_check();
void music_pause();
void music_resume();
void music_stop();
bool music_is_playing_check();

} // namespace pondwick
