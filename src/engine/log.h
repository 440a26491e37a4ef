#pragma once
// One log line on standard output, flushed at once so that a crash or a kill never
// swallows the last lines. The caller passes the whole line, newline included:
// log_print("[INFO] Opened file to read: %s\n", path);

#include <cstdarg>
#include <cstdio>

namespace pondwick {

__attribute__((format(printf, 1, 2))) inline void log_print(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

} // namespace pondwick
