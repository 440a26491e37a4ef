#pragma once
// Loading and freeing of one texture of the resource catalogue by id, with the catalogue's log lines.

#include "engine/resources.h"

namespace pondwick {

// Loads texture `id` from its catalogue path; logs and returns false on failure.
bool resource_texture_init(Resources* resources, u32 id);
// Frees texture `id` and logs it; does nothing when it was never loaded.
void resource_texture_free(Resources* resources, u32 id);

// Story pictures (the cutscenes' and the endings') are large and shown one at a time: at start-up
// only their files are checked (a PNG with a readable size), and their pixels are decoded and
// uploaded when a scene shows them, then dropped again.
bool resource_texture_deferred_check(u32 id);
// Decodes and uploads a deferred picture if it is not in memory; logs and returns false when it
// cannot be loaded (the caller then ends the game as a failed start-up does).
bool resource_texture_resident_set(Resources* resources, u32 id);
// Drops a deferred picture's pixels; the record stays initialised for a later resident_set.
void resource_texture_release(Resources* resources, u32 id);

// Pictures are decoded on a second thread from SDL's start on, while the window and the
// GL context are made: resource_texture_init checks each file's header, takes what the thread
// decoded and uploads it, in the same order and with the same lines as decoding it there. The
// levels' large pictures (resource_texture_background_check) are only checked at start-up and
// stay with the thread until the title is left (resource_textures_decoded_upload);
// resource_texture_resident_set uploads them too, decoding at once what was never queued.
bool resource_texture_background_check(u32 id);
// Queues every picture but the story pictures, the title's first, and starts the second thread.
// Needs no SDL subsystem; a game that cannot start a thread decodes each picture when it is taken.
void resource_textures_decode_start();
// Uploads the levels' large pictures the thread decoded (waiting for it where needed; nothing to do
// when they are uploaded already). Logs the same lines as a failed load at start-up for a picture
// that could not be decoded and returns false: the caller then ends the game as a failed
// start-up does.
bool resource_textures_decoded_upload(Resources* resources);
// Waits for the second thread and frees whatever it decoded that was never uploaded (the game ends
// before the title is left); the queue is then empty.
void resource_textures_decode_end();

} // namespace pondwick
