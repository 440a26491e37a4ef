#pragma once
// Loading and freeing of one sound of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads sound `id` from its catalogue path; logs and returns false on failure.
bool resource_sound_init(Resources* resources, u32 id);
// Frees sound `id` and logs it; does nothing when it was never loaded.
void resource_sound_free(Resources* resources, u32 id);

// Effects are decoded on a second thread while the window and the GL context are made;
// resource_sound_init then takes what it decoded, in the same order and with the same lines as
// decoding it there. Needs the mixer open; a game that cannot start a thread decodes each effect
// when it is taken.
void resource_sounds_decode_start();
// Waits for the second thread and frees whatever it decoded that was never taken (start-up ended
// before the sounds); the queue is then empty.
void resource_sounds_decode_end();

} // namespace pondwick
