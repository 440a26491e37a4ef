#pragma once
// Whole-file reads and writes through SDL's file access, logged line by line.

#include "base/types.h"

namespace pondwick {

// The reason a path that is there but is no regular file (a folder, a named pipe, a device, a
// socket) gives for not being opened.
inline constexpr const char* FILE_NOT_REGULAR_REASON = "Not a regular file";

// False when `path` names something that is there but is no regular file: a named pipe would make
// its reader wait for a writer for ever, so resources are opened only when this passes. True for a
// regular file and for a path with nothing there (opening it then fails with the library's reason).
bool file_regular_check(const char* path);
// Reads a whole regular file into memory taken with SDL_malloc (the caller frees it with SDL_free)
// and gives its size. On failure returns null and writes why into `reason` (`reasonSize` bytes).
u8* file_whole_read(const char* path, u64* size, char* reason, u64 reasonSize);
// Reads up to size bytes into buffer (a shorter file fills only the start); false when the file cannot be opened.
bool file_read(const char* path, void* buffer, u64 size, const char* mode);
// Writes size bytes of data; false when the file cannot be opened.
bool file_write(const char* path, const void* data, u64 size, const char* mode);

} // namespace pondwick
