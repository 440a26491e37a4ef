/*
 * Checks file_write and file_read by a round trip through a real file in the test temp directory,
 * then by paths that cannot be opened. The log text printed by each call is captured and compared
 * whole, so wording and line order are part of what is tested.
 */
#include <gtest/gtest.h>

#include "support/output_capture.h"
#include "engine/file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace pondwick {

namespace {

std::string temp_path(const char* name)
{
    return std::string(::testing::TempDir()) + name;
}

} // namespace

TEST(File, ShortFileFillsTheStartAndLeavesTheRestUntouched)
{
    test::OutputCapture capture;
    std::string path = temp_path("pondwick_file_300.bin");
    // Multiplying by 7, which is odd, makes the low byte repeat only after 256 entries, so shifted
    // or misplaced data would fail the comparison.
    std::vector<u8> data(300);
    for (u32 i = 0; i < data.size(); i++)
        data[i] = static_cast<u8>(i * 7 + 1);
    capture.start();
    ASSERT_TRUE(file_write(path.c_str(), data.data(), data.size(), "wb"));
    std::string written = capture.text_take();
    EXPECT_EQ(written, "[INFO] Opened file to write: " + path + "\n[INFO] Wrote to file: " + path +
                           "\n[INFO] Closed file: " + path + "\n");

    // Asking for 2048 bytes from a 300-byte file must still succeed. The 0xAB filler shows that
    // the remaining 1748 bytes were not written.
    std::vector<u8> buffer(2048, 0xAB);
    capture.start();
    ASSERT_TRUE(file_read(path.c_str(), buffer.data(), buffer.size(), "rb"));
    std::string read = capture.text_take();
    EXPECT_EQ(read, "[INFO] Opened file to read: " + path + "\n[INFO] Read from file: " + path +
                        "\n[INFO] Closed file: " + path + "\n");
    EXPECT_EQ(std::memcmp(buffer.data(), data.data(), data.size()), 0);
    for (u32 i = 300; i < buffer.size(); i++)
        ASSERT_EQ(buffer[i], 0xAB) << i;
    std::remove(path.c_str());
}

TEST(File, MissingFileLogsOpenThenErrorAndReturnsFalse)
{
    test::OutputCapture capture;
    const char* path = "res/does/not/exist.txt";
    char buffer[16] = {};
    capture.start();
    // The "Opened" line is expected even though opening fails, and no "Closed" line follows the
    // error.
    EXPECT_FALSE(file_read(path, buffer, sizeof(buffer), "r"));
    EXPECT_EQ(capture.text_take(),
              std::string("[INFO] Opened file to read: ") + path + "\n[ERROR] Unable to read from file: " + path + "\n");

    capture.start();
    EXPECT_FALSE(file_write("/nonexistent-dir/x.bin", buffer, sizeof(buffer), "wb"));
    EXPECT_EQ(capture.text_take(),
              "[INFO] Opened file to write: /nonexistent-dir/x.bin\n[ERROR] Unable to write to file: /nonexistent-dir/x.bin\n");
}

} // namespace pondwick
