#include "engine/music.h"

#include "engine/file.h"
#include "engine/log.h"
#include "engine/ogg_check.h"

#include <cstdio>
#include <cstring>

namespace pondwick {

// The mixer forgets a pause when a new piece starts; the mute outlives every piece.
static bool isMusicMuted = false;

bool music_init(Music* music, const char* path)
{
    music->handle = file_regular_check(path) ? Mix_LoadMUS(path) : nullptr;
    if (!music->handle) {
        log_error("Unable to load music: %s | %s", path,
                  file_regular_check(path) ? SDL_GetError() : FILE_NOT_REGULAR_REASON);
        return false;
    }

    // The mixer reads only the start of a piece at load and streams the rest while it plays,
    // so damage further in would be heard as noise or a gap, or not noticed at all. The whole
    // container is checked now instead; a damaged piece is kept as silence, and the game goes on.
    // A file named .ogg must be one, even when the mixer takes what is left of it for another
    // format; other formats it accepts under other names are its own affair.
    const size_t length = std::strlen(path);
    const bool isOgg =
        Mix_GetMusicType(music->handle) == MUS_OGG || (length >= 4 && std::strcmp(path + length - 4, ".ogg") == 0);
    char reason[OGG_CHECK_REASON_SIZE] = {};
    if (isOgg && !ogg_file_check(path, reason)) {
        printf("[WARNING] Damaged music, played as silence: %s | %s\n", path, reason);
        fflush(stdout);
        Mix_FreeMusic(music->handle);
        music->handle = nullptr;
        music->isInitialized = true;
        return true;
    }

    printf("[INFO] Loaded music: %s\n", path);
    fflush(stdout);
    music->isInitialized = true;
    return true;
}

void music_free(Music* music)
{
    if (!music->isInitialized)
        return;

    Mix_FreeMusic(music->handle);
    music->isInitialized = false;
}

void music_play(const Music* music, bool isLoop)
{
    // A damaged piece plays as silence: the piece it replaces stops all the same.
    if (!music->handle) {
        Mix_HaltMusic();
        return;
    }
    Mix_PlayMusic(music->handle, isLoop ? -1 : 0);
    // The volume is already zero, so the audio thread mixes nothing audible before the pause.
    if (isMusicMuted)
        Mix_PauseMusic();
}

void music_mute_set(bool isMuted)
{
    isMusicMuted = isMuted;
    Mix_VolumeMusic(isMuted ? 0 : MUSIC_VOLUME);
    if (isMuted)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

bool music_muted_check()
{
    return isMusicMuted;
}

void music_pause()
{
    Mix_PauseMusic();
}

void music_resume()
{
    Mix_ResumeMusic();
}

void music_stop()
{
    Mix_HaltMusic();
}

bool music_is_playing_check()
{
    return Mix_PlayingMusic() != 0;
}

} // namespace pondwick
