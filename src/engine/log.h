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

// Room for the text of the last error line: a fatal start-up failure shows it in a message box.
inline constexpr int LOG_ERROR_SIZE = 1024;
inline char logErrorLast[LOG_ERROR_SIZE];

// Logs "[ERROR] <text>\n" (format without the prefix and the newline) and keeps <text>, cut to fit
// LOG_ERROR_SIZE, for log_error_last_get.
__attribute__((format(printf, 1, 2))) inline void log_error(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(logErrorLast, sizeof(logErrorLast), format, arguments);
    va_end(arguments);
    log_print("[ERROR] %s\n", logErrorLast);
}

// The text of the last line logged with log_error; empty before the first.
inline const char* log_error_last_get()
{
    return logErrorLast;
}

} // namespace pondwick
