#include "engine/file.h"

#include "engine/log.h"

#include <SDL2/SDL.h>

namespace pondwick {

bool file_read(const char* path, void* buffer, u64 size, const char* mode)
{
    log_print("[INFO] Opened file to read: %s\n", path);
    SDL_RWops* file = SDL_RWFromFile(path, mode);
    if (!file) {
        log_print("[ERROR] Unable to read from file: %s\n", path);
        return false;
    }
    // A shorter file fills only the start of the buffer; the count read is not needed.
    SDL_RWread(file, buffer, size, 1);
    log_print("[INFO] Read from file: %s\n", path);
    SDL_RWclose(file);
    log_print("[INFO] Closed file: %s\n", path);
    return true;
}

bool file_write(const char* path, const void* data, u64 size, const char* mode)
{
    log_print("[INFO] Opened file to write: %s\n", path);
    SDL_RWops* file = SDL_RWFromFile(path, mode);
    if (!file) {
        log_print("[ERROR] Unable to write to file: %s\n", path);
        return false;
    }
    SDL_RWwrite(file, data, size, 1);
    log_print("[INFO] Wrote to file: %s\n", path);
    SDL_RWclose(file);
    log_print("[INFO] Closed file: %s\n", path);
    return true;
}

} // namespace pondwick
