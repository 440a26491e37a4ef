/*
 * Swaps the descriptor behind standard output for a temporary file, then restores it and reads the
 * file back. fileFd marks a running capture: at -1, text_take returns at once.
 */
#include "support/output_capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace pondwick::test {

OutputCapture::~OutputCapture()
{
    text_take();
}

void OutputCapture::start()
{
    text_take();
    // Text buffered before the capture must go to the old output now, or it would land in the
    // file.
    std::fflush(stdout);
    const char* base = std::getenv("TMPDIR");
    std::string path = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/pondwick-output-XXXXXX";
    fileFd = mkstemp(path.data());
    if (fileFd < 0) {
        ADD_FAILURE() << "Unable to make a file for the captured output in " << path;
        return;
    }
    unlink(path.c_str());
    savedFd = dup(STDOUT_FILENO);
    if (savedFd < 0 || dup2(fileFd, STDOUT_FILENO) < 0) {
        ADD_FAILURE() << "Unable to point standard output at the capture file";
        if (savedFd >= 0)
            close(savedFd);
        close(fileFd);
        savedFd = -1;
        fileFd = -1;
    }
}

std::string OutputCapture::text_take()
{
    if (fileFd < 0)
        return "";
    // Text still buffered belongs to the capture, so it is flushed before the descriptor changes
    // back.
    std::fflush(stdout);
    dup2(savedFd, STDOUT_FILENO);
    close(savedFd);
    savedFd = -1;
    std::string text;
    char buffer[4096];
    off_t offset = 0;
    for (;;) {
        // Reads from its own offset, as the writes left the file position at the end.
        const ssize_t count = pread(fileFd, buffer, sizeof(buffer), offset);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<size_t>(count));
        offset += count;
    }
    close(fileFd);
    fileFd = -1;
    return text;
}

} // namespace pondwick::test
