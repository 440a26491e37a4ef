#pragma once
// SDL and its satellite libraries: start-up and shut-down.

namespace pondwick {

// Output channels of the audio device. Stereo: the music is stereo and the effects mono. Opened
// with eight, a stereo device received the front pair mixed down to about a fifth (-13.5 dB
// through SDL's own 7.1-to-stereo conversion), and the music was barely heard.
inline constexpr int SDL_AUDIO_CHANNELS = 2;

// Starts SDL (video, timer), SDL_image (PNG), SDL_ttf, SDL_mixer and requests a GL 3.3
// core context. Returns false after an error line (log_error) when any of them fails, or when
// SDL found no display and fell back to its offscreen driver by itself.
bool sdl_init();
// Logs and shuts SDL down.
void sdl_quit();

} // namespace pondwick
