#pragma once
// Whole-file reads and writes through SDL's file access, logged line by line.

#include "base/types.h"

namespace pondwick {

// Reads up to size bytes into buffer (a shorter file fills only the start); false when the file cannot be opened.
bool file_read(const char* path, void* buffer, u64 size, const char* mode);
// Writes size bytes of data; false when the file cannot be opened.
bool file_write(const char* path, const void* data, u64 size, const char* mode);

} // namespace pondwick
