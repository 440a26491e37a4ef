/*
 * Reads and writes files through SDL, in two styles. file_whole_read sizes the buffer from the
 * file, stays silent and hands back a reason for the caller to report; file_read and file_write
 * use the caller's buffer and log themselves. Both readers run file_regular_check before opening
 * anything.
 */
#include "engine/file.h"

#include "engine/log.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <sys/stat.h>

namespace pondwick {

bool file_regular_check(const char* path)
{
    struct stat status;
    // A failed stat counts as a pass, so a missing path reaches SDL_RWFromFile and gets that error
    // instead.
    return stat(path, &status) != 0 || S_ISREG(status.st_mode);
}

u8* file_whole_read(const char* path, u64* size, char* reason, u64 reasonSize)
{
    *size = 0;
    if (!file_regular_check(path)) {
        std::snprintf(reason, reasonSize, "%s", FILE_NOT_REGULAR_REASON);
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file) {
        std::snprintf(reason, reasonSize, "%s", SDL_GetError());
        return nullptr;
    }
    const s64 length = SDL_RWsize(file);
    // SDL gives a negative length when it cannot tell the size; stopping here also keeps it from
    // becoming a huge size_t below.
    if (length <= 0) {
        SDL_RWclose(file);
        // image_header_check compares against the text "empty file", so rewording it changes which
        // error that caller logs.
        std::snprintf(reason, reasonSize, "%s", length == 0 ? "empty file" : "size unknown");
        return nullptr;
    }
    u8* bytes = (u8*)SDL_malloc((size_t)length);
    // A failed allocation skips the read and shares the failure path below, where SDL_free accepts
    // null.
    const bool isRead = bytes && SDL_RWread(file, bytes, 1, (size_t)length) == (size_t)length;
    SDL_RWclose(file);
    if (!isRead) {
        SDL_free(bytes);
        std::snprintf(reason, reasonSize, "%s", "cannot be read whole");
        return nullptr;
    }
    *size = (u64)length;
    return bytes;
}

bool file_read(const char* path, void* buffer, u64 size, const char* mode)
{
    log_print("[INFO] Opened file to read: %s\n", path);
    if (!file_regular_check(path)) {
        log_print("[ERROR] Unable to read from file: %s | %s\n", path, FILE_NOT_REGULAR_REASON);
        return false;
    }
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
