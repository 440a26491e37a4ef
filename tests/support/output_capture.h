#pragma once
// OutputCapture: what the process writes to standard output between start and text_take, C stdio
// and the file descriptor alike (the game's log lines go through printf). The descriptor points
// at an unlinked temporary file meanwhile; it is given back by text_take or at the end of scope.
//
//   OutputCapture capture;
//   capture.start();
//   ecs_component_get(&ecs, COMPONENT_PHYSICS, 42); // logs a line
//   EXPECT_EQ(capture.text_take(), "[ERROR] ...\n");

#include <string>

namespace pondwick::test {

class OutputCapture {
public:
    OutputCapture() = default;
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // Starts capturing (a capture still running is dropped first).
    void start();
    // Stops capturing and returns everything written since start (empty when not capturing).
    std::string text_take();

private:
    int savedFd = -1;
    int fileFd = -1;
};

} // namespace pondwick::test
