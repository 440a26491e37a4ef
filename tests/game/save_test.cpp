// The progress file: its text round trip, every kind of damaged text, and the folder cases
// (missing, read-only, not a folder, a failing write), each in a fresh temporary folder.

#include "support/output_capture.h"
#include "game/save.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace pondwick {
namespace {

namespace fs = std::filesystem;

// A file as the game writes it, with a bit of everything: medals, a failed attempt, an open level.
const char* const GOOD_TEXT = "pondwick-progress 1\n"
                              "muted yes\n"
                              "level 1 gold 5010 412\n"
                              "level 2 silver 9000 455\n"
                              "level 3 bronze 0 120\n"
                              "level 4 unlocked -1 -1\n"
                              "level 5 locked -1 -1\n"
                              "end\n";

// The values that GOOD_TEXT spells out, so the two must change together. Level 5 is not set here
// because a fresh record already is what its line says: locked, -1, -1.
SaveData good_data()
{
    SaveData data;
    save_data_fresh_set(&data);
    data.isMuted = true;
    data.levelData[0] = {LEVEL_STATUS_GOLD, 5010, 412};
    data.levelData[1] = {LEVEL_STATUS_SILVER, 9000, 455};
    data.levelData[2] = {LEVEL_STATUS_BRONZE, 0, 120};
    data.levelData[3] = {LEVEL_STATUS_UNLOCKED, -1, -1};
    return data;
}

// Compares field by field with EXPECT, so one run reports every difference, with levels numbered
// from 1 as in the file.
void expect_same(const SaveData& actual, const SaveData& expected)
{
    EXPECT_EQ(actual.isMuted, expected.isMuted);
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        EXPECT_EQ(actual.levelData[i].status, expected.levelData[i].status) << "level " << i + 1;
        EXPECT_EQ(actual.levelData[i].time, expected.levelData[i].time) << "level " << i + 1;
        EXPECT_EQ(actual.levelData[i].score, expected.levelData[i].score) << "level " << i + 1;
    }
}

SaveData fresh_data()
{
    SaveData data;
    save_data_fresh_set(&data);
    return data;
}

// Hands over the length explicitly, so a text with NUL bytes inside reaches the parser whole.
SaveParseResult parse(const std::string& text, SaveData* data, SaveParseReport* report = nullptr)
{
    return save_parse(text.data(), text.size(), data, report);
}

// Builds the string from the returned length, not from a terminator. A refused format returns 0
// and so gives an empty string, which callers can test for.
std::string format(const SaveData& data)
{
    char buffer[SAVE_SIZE_MAX];
    const u64 length = save_format(&data, buffer, sizeof(buffer));
    return std::string(buffer, length);
}

TEST(SaveText, WrittenProgressReadsBackTheSame)
{
    // Puts both numbers at their upper limits and, on level 4, at 0, which is a real attempt and
    // must not turn into the -1 of no attempt. Level 5 holds a gold while levels 2 and 3 are
    // locked, so reading must not demand that medals come in order.
    SaveData extremes = fresh_data();
    extremes.levelData[4] = {LEVEL_STATUS_GOLD, SAVE_TIME_MAX, SAVE_SCORE_MAX};
    extremes.levelData[3] = {LEVEL_STATUS_UNLOCKED, 0, 0};
    const SaveData cases[] = {fresh_data(), good_data(), extremes};
    for (const SaveData& data : cases) {
        const std::string text = format(data);
        ASSERT_FALSE(text.empty());
        SaveData read;
        ASSERT_EQ(parse(text, &read), SAVE_PARSE_OK) << text;
        expect_same(read, data);
    }
}

TEST(SaveText, FormatRefusesABufferTooSmallInsteadOfCuttingTheText)
{
    const SaveData data = good_data();
    const std::string whole = format(data);
    // The buffer has exactly the text's length, one byte short of text plus terminator. One more
    // byte is enough, and the returned length leaves the terminator out.
    std::vector<char> buffer(whole.size());
    EXPECT_EQ(save_format(&data, buffer.data(), buffer.size()), 0u); // no room for the terminator
    buffer.resize(whole.size() + 1);
    EXPECT_EQ(save_format(&data, buffer.data(), buffer.size()), whole.size());
}

TEST(SaveText, HandEditedFileWithCommentsBlanksAndWindowsLineEndsIsRead)
{
    // Shows how much freedom an edited file has: comments, blank lines, tabs, repeated and
    // trailing spaces, and level and mute lines in a different order. What stays fixed is the
    // header before all entries and `end` after them.
    const std::string text = "# my progress\r\n"
                             "\r\n"
                             "  pondwick-progress   1\r\n"
                             "level 5 locked -1 -1\r\n"
                             "\tlevel 1 gold 5010 412 \r\n"
                             "level 3 bronze 0 120\r\n"
                             "# a note in the middle\r\n"
                             "level 2 silver 9000 455\r\n"
                             "level 4 unlocked -1 -1\r\n"
                             "muted yes\r\n"
                             "end"; // no final line break
    SaveData read;
    ASSERT_EQ(parse(text, &read), SAVE_PARSE_OK);
    expect_same(read, good_data());
}

struct BadTextCase {
    const char* name;
    std::string text;
    SaveParseResult expected;
    u32 line; // where the text is refused; 0 when no line is to blame
};

// Replaces the first occurrence of `from` in the good text.
std::string good_with(const std::string& from, const std::string& to)
{
    // EXPECT is used because ASSERT cannot leave a function that returns a value. A pattern that
    // is not in the text is reported first, and then replace() throws, so a mistyped case cannot
    // pass unnoticed.
    std::string text = GOOD_TEXT;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(SaveText, EveryKindOfDamageIsFoundAndNamedAtItsLine)
{
    // Garbled means that a line cannot be understood; out of range means that it can, but its
    // value is not allowed. So 99999999999 is garbled, being too long for a number, while 216001
    // is out of range. The values 216001 and 1000000 must stay above SAVE_TIME_MAX and
    // SAVE_SCORE_MAX if those limits are raised. The NUL case passes its length, 15, because a
    // plain literal would end at the NUL after 11 characters. The oversized text is all comment,
    // so it shows that size is judged before content: otherwise it would count as empty.
    const std::vector<BadTextCase> cases = {
        {"nothing", "", SAVE_PARSE_EMPTY, 0},
        {"blanks", " \n\n\t\r\n", SAVE_PARSE_EMPTY, 0},
        {"comments only", "# progress\n# more\n", SAVE_PARSE_EMPTY, 0},
        {"header only", "pondwick-progress 1\n", SAVE_PARSE_TRUNCATED, 1},
        {"cut inside a line", std::string(GOOD_TEXT).substr(0, std::string(GOOD_TEXT).find("silver") + 3), SAVE_PARSE_TRUNCATED, 4},
        {"no end line", good_with("end\n", ""), SAVE_PARSE_TRUNCATED, 7},
        {"zero bytes", std::string(64, '\0'), SAVE_PARSE_GARBLED, 1},
        {"noise", "\x89PNG\r\n\x1a\n\x01\x02", SAVE_PARSE_GARBLED, 1},
        {"another file", "[settings]\nvolume=3\n", SAVE_PARSE_GARBLED, 1},
        {"a NUL inside a line", good_with("level 2 silver", std::string("level 2 sil\0ver", 15)), SAVE_PARSE_GARBLED, 4},
        {"no header", good_with("pondwick-progress 1\n", ""), SAVE_PARSE_GARBLED, 1},
        {"header without version", good_with("pondwick-progress 1", "pondwick-progress"), SAVE_PARSE_GARBLED, 1},
        {"version not a number", good_with("pondwick-progress 1", "pondwick-progress one"), SAVE_PARSE_GARBLED, 1},
        {"newer version", good_with("pondwick-progress 1", "pondwick-progress 2"), SAVE_PARSE_VERSION, 1},
        {"version zero", good_with("pondwick-progress 1", "pondwick-progress 0"), SAVE_PARSE_VERSION, 1},
        {"another version further down", good_with("end\n", "pondwick-progress 2\nend\n"), SAVE_PARSE_VERSION, 8},
        {"unknown entry", good_with("muted yes", "volume 3"), SAVE_PARSE_GARBLED, 2},
        {"mute word", good_with("muted yes", "muted maybe"), SAVE_PARSE_GARBLED, 2},
        {"level repeated", good_with("level 3 bronze", "level 2 bronze"), SAVE_PARSE_GARBLED, 5},
        {"level missing", good_with("level 4 unlocked -1 -1\n", ""), SAVE_PARSE_GARBLED, 7},
        {"mute missing", good_with("muted yes\n", ""), SAVE_PARSE_GARBLED, 7},
        {"too few words", good_with("level 2 silver 9000 455", "level 2 silver 9000"), SAVE_PARSE_GARBLED, 4},
        {"too many words", good_with("level 2 silver 9000 455", "level 2 silver 9000 455 7"), SAVE_PARSE_GARBLED, 4},
        {"status word", good_with("level 2 silver", "level 2 platinum"), SAVE_PARSE_GARBLED, 4},
        {"number with letters", good_with("9000 455", "9000 45x"), SAVE_PARSE_GARBLED, 4},
        {"number too long", good_with("9000 455", "99999999999 455"), SAVE_PARSE_GARBLED, 4},
        {"a lone minus", good_with("9000 455", "- 455"), SAVE_PARSE_GARBLED, 4},
        {"text after the end", std::string(GOOD_TEXT) + "level 1 gold 1 1\n", SAVE_PARSE_GARBLED, 9},
        {"level zero", good_with("level 5 locked", "level 0 locked"), SAVE_PARSE_RANGE, 7},
        {"level six", good_with("level 5 locked", "level 6 locked"), SAVE_PARSE_RANGE, 7},
        {"time below -1", good_with("9000 455", "-2 455"), SAVE_PARSE_RANGE, 4},
        {"score below -1", good_with("9000 455", "9000 -7"), SAVE_PARSE_RANGE, 4},
        {"time too large", good_with("9000 455", "216001 455"), SAVE_PARSE_RANGE, 4},
        {"score too large", good_with("9000 455", "9000 1000000"), SAVE_PARSE_RANGE, 4},
        {"a score without a time", good_with("level 4 unlocked -1 -1", "level 4 unlocked -1 30"), SAVE_PARSE_RANGE, 6},
        {"a time without a score", good_with("level 4 unlocked -1 -1", "level 4 unlocked 30 -1"), SAVE_PARSE_RANGE, 6},
        {"level 1 locked", good_with("level 1 gold 5010 412", "level 1 locked -1 -1"), SAVE_PARSE_RANGE, 3},
        {"too large", std::string(SAVE_SIZE_MAX + 1, '#'), SAVE_PARSE_TOO_LARGE, 0},
    };
    for (const BadTextCase& bad : cases) {
        SCOPED_TRACE(bad.name);
        SaveData read;
        SaveParseReport report;
        EXPECT_EQ(parse(bad.text, &read, &report), bad.expected);
        // The report repeats the returned result, so a caller that keeps only the report loses
        // nothing.
        EXPECT_EQ(report.result, bad.expected);
        EXPECT_EQ(report.line, bad.line);
        EXPECT_STRNE(save_parse_result_text(bad.expected), "whole");
    }
}

// A damaged text and what must survive of it. `kept` and `statuses` differ on purpose: a level
// that was not kept still gets a status, locked or unlocked, derived from the line before it.
struct SalvageCase {
    const char* name;
    std::string text;
    SaveParseResult expected;
    const char* kept;     // numbers of the levels whose lines are kept
    const char* statuses; // every level's status after the read: Locked, Unlocked, Bronze, Silver, Gold
    bool isMuted;
    std::string undamaged = GOOD_TEXT; // the text before the damage: kept levels read as in it
};

// 'L' has no case of its own and falls to the default, so a mistyped letter also means locked.
LevelStatus status_from_letter(char letter)
{
    switch (letter) {
    case 'U':
        return LEVEL_STATUS_UNLOCKED;
    case 'B':
        return LEVEL_STATUS_BRONZE;
    case 'S':
        return LEVEL_STATUS_SILVER;
    case 'G':
        return LEVEL_STATUS_GOLD;
    default:
        return LEVEL_STATUS_LOCKED;
    }
}

// Bytes from a fixed seed, so the case is the same on every run.
std::string random_bytes(u32 count)
{
    std::string bytes;
    // The seed must not be zero: the shifts and XORs below would then give zero for ever.
    u32 value = 0x2545F491u;
    for (u32 i = 0; i < count; i++) {
        value ^= value << 13;
        value ^= value >> 17;
        value ^= value << 5;
        // Only the low byte of each 32-bit value is used, so zero bytes, control characters and
        // line breaks can all turn up.
        bytes.push_back(static_cast<char>(value & 0xff));
    }
    return bytes;
}

// A damaged text keeps every level line that reads, exactly as written, and nothing more:
// the other levels start afresh, and one opens only when the kept line before it holds a medal.
TEST(SaveText, ADamagedTextKeepsEveryLevelLineThatReads)
{
    // Two rows show the opening rule. With level 2's line garbled, a gold on level 1 opens level 2
    // and gives "GUBUL"; a failed attempt on level 1 (0, 120) leaves level 2 locked and gives
    // "ULBUL". Level 1 itself comes out open even when its own line is lost, as in the cut at
    // "41", which gives "ULLLL".
    const std::string good = GOOD_TEXT;
    const std::string upToLevelTwo = good.substr(0, good.find("level 3"));
    const std::string failedFirst = good_with("level 1 gold 5010 412", "level 1 unlocked 0 120");
    const std::vector<SalvageCase> cases = {
        {"whole", good, SAVE_PARSE_OK, "12345", "GSBUL", true},
        {"cut after a whole line", upToLevelTwo, SAVE_PARSE_TRUNCATED, "12", "GSULL", true},
        {"cut inside a line", good.substr(0, good.find("silver") + 3), SAVE_PARSE_TRUNCATED, "1", "GULLL", true},
        {"cut inside the last number", good.substr(0, good.find("412") + 2), SAVE_PARSE_TRUNCATED, "", "ULLLL", true},
        {"one garbled line", good_with("9000 455", "9000 4x5"), SAVE_PARSE_GARBLED, "1345", "GUBUL", true},
        {"a capital word", good_with("silver", "Silver"), SAVE_PARSE_OK, "12345", "GSBUL", true},
        {"capital words everywhere",
         "PONDWICK-PROGRESS 1\nMuted Yes\nLevel 1 GOLD 5010 412\nlevel 2 sIlVeR 9000 455\nLEVEL 3 Bronze 0 120\n"
         "level 4 Unlocked -1 -1\nlevel 5 LOCKED -1 -1\nEnd\n",
         SAVE_PARSE_OK, "12345", "GSBUL", true},
        {"random bytes", random_bytes(600), SAVE_PARSE_GARBLED, "", "ULLLL", false},
        {"empty", "", SAVE_PARSE_EMPTY, "", "ULLLL", false},
        {"a wrong version", good_with("pondwick-progress 1", "pondwick-progress 2"), SAVE_PARSE_VERSION, "", "ULLLL", false},
        {"a wrong version after good lines", good_with("end\n", "pondwick-progress 7\nend\n"), SAVE_PARSE_VERSION, "",
         "ULLLL", false},
        {"too large", good + std::string(SAVE_SIZE_MAX, '#'), SAVE_PARSE_TOO_LARGE, "", "ULLLL", false},
        {"no header", good_with("pondwick-progress 1\n", ""), SAVE_PARSE_GARBLED, "12345", "GSBUL", true},
        {"a level line twice", good_with("level 3 bronze 0 120\n", "level 3 bronze 0 120\nlevel 3 bronze 0 120\n"),
         SAVE_PARSE_GARBLED, "12345", "GSBUL", true},
        // Which of two different lines is right cannot be told; the first one stands.
        {"a level line twice, the second higher", good_with("level 3 bronze 0 120\n", "level 3 bronze 0 120\nlevel 3 gold 1 999\n"),
         SAVE_PARSE_GARBLED, "12345", "GSBUL", true},
        {"a line after the end", good + "level 5 gold 100 1300\n", SAVE_PARSE_GARBLED, "12345", "GSBUL", true},
        {"a level out of range", good_with("level 5 locked", "level 9 locked"), SAVE_PARSE_RANGE, "1234", "GSBUL", true},
        // A lost line after a failed attempt stays locked; only a medal would have opened it.
        {"lost line after a failure", failedFirst.substr(0, failedFirst.find("level 2")) + "level 2 silver 9000 4x5\n" + failedFirst.substr(failedFirst.find("level 3")),
         SAVE_PARSE_GARBLED, "1345", "ULBUL", true, failedFirst},
        // Only the level after a kept medal opens, never the ones beyond it.
        {"lost lines after a gold", upToLevelTwo.substr(0, upToLevelTwo.find("level 2")), SAVE_PARSE_TRUNCATED, "1",
         "GULLL", true},
        {"a lost mute line", good_with("muted yes\n", "muted perhaps\n"), SAVE_PARSE_GARBLED, "12345", "GSBUL", false},
    };
    for (const SalvageCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData whole;
        // The undamaged text is the reference for the kept numbers, so it has to read as whole
        // itself.
        ASSERT_EQ(parse(c.undamaged, &whole), SAVE_PARSE_OK);
        // Starts from full, muted progress instead of a fresh record, so a field that the parser
        // forgets to write shows up as a leftover medal or mute.
        SaveData read = good_data();
        SaveParseReport report;
        EXPECT_EQ(parse(c.text, &read, &report), c.expected);
        // A refused text is one from which nothing is taken at all. That is not the same as
        // nothing kept: the random bytes are garbled and keep no level, yet they are not refused.
        EXPECT_EQ(report.isRefused, c.expected == SAVE_PARSE_VERSION || c.expected == SAVE_PARSE_TOO_LARGE ||
                                        c.expected == SAVE_PARSE_EMPTY);
        EXPECT_EQ(read.isMuted, c.isMuted);
        std::string kept;
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            const std::string number = std::to_string(i + 1);
            if (report.isLevelKept[i])
                kept += number;
            EXPECT_EQ(read.levelData[i].status, status_from_letter(c.statuses[i])) << "level " << number;
            // A kept level is exactly its line; any other holds no attempt.
            const bool isKept = std::strchr(c.kept, '1' + static_cast<int>(i)) != nullptr;
            // A level that was not kept shows -1 for both numbers, even when the kept line before
            // it opened it.
            EXPECT_EQ(read.levelData[i].time, isKept ? whole.levelData[i].time : -1) << "level " << number;
            EXPECT_EQ(read.levelData[i].score, isKept ? whole.levelData[i].score : -1) << "level " << number;
        }
        // The string is built in level order, one digit for each kept level, so its length is also
        // the count expected in the report.
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(report.keptLevelCount, kept.size());
    }
}

// A file cut anywhere never reads as other progress: every level it keeps is the level as
// written (a score cut from 412 to 41 is not kept), and only the whole file reads as whole.
TEST(SaveText, AFileCutAtAnyByteIsNeverReadAsOtherProgress)
{
    const SaveData good = good_data();
    const std::string whole = format(good);
    for (size_t length = 0; length < whole.size(); length++) {
        SCOPED_TRACE("cut to " + std::to_string(length) + " bytes");
        SaveData read;
        SaveParseReport report;
        const SaveParseResult result = save_parse(whole.data(), length, &read, &report);
        // The only cut that still reads as whole takes just the final line break, since `end` is
        // complete without it. The loop stops short of the full length, so that is its last pass.
        EXPECT_EQ(result == SAVE_PARSE_OK, length == whole.size() - 1);
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            if (report.isLevelKept[i]) {
                EXPECT_EQ(read.levelData[i].status, good.levelData[i].status);
                EXPECT_EQ(read.levelData[i].time, good.levelData[i].time);
                EXPECT_EQ(read.levelData[i].score, good.levelData[i].score);
            } else {
                EXPECT_EQ(read.levelData[i].time, -1);
                // Relies on the order of LevelStatus: unlocked and locked must come before the
                // medals for this to mean "no medal".
                EXPECT_LE(read.levelData[i].status, LEVEL_STATUS_LOCKED);
            }
        }
    }
}

TEST(SaveText, NullTextIsEmpty)
{
    SaveData read;
    // The length claims 100 bytes, so the null pointer has to be noticed before anything is read.
    // The data is still filled in, as a fresh start, and a null report is accepted.
    EXPECT_EQ(save_parse(nullptr, 100, &read, nullptr), SAVE_PARSE_EMPTY);
    expect_same(read, fresh_data());
}

// --- The file on disk ---------------------------------------------------------------------

// A fresh temporary folder named by PONDWICK_DATA_DIR for one test, removed afterwards; the
// variable then names the folder it named before, so later tests in this process still save.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old value is copied into a string before setenv() runs, because the pointer from
        // getenv() may not survive that call. The flag keeps "not set" apart from "set to
        // nothing", so TearDown can restore either.
        const char* previous = std::getenv(SAVE_DATA_DIR_VARIABLE);
        hadPrevious = previous != nullptr;
        if (hadPrevious)
            previousFolder = previous;
        // mkdtemp() writes the unique name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char name[] = "/tmp/pondwick-save-test-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
        // The progress folder sits one level below the temporary one, so a test can delete it,
        // lock it or put a file in its place while `root` stays available for cleaning up.
        folder = root / "data";
        fs::create_directory(folder);
        setenv(SAVE_DATA_DIR_VARIABLE, folder.c_str(), 1);
    }

    void TearDown() override
    {
        std::error_code error;
        // A test may have left the folder read-only, and its entries cannot be deleted until the
        // owner may write again. The error_code forms keep a folder that is already gone from
        // throwing.
        fs::permissions(folder, fs::perms::owner_all, error);
        fs::remove_all(root, error);
        if (hadPrevious)
            setenv(SAVE_DATA_DIR_VARIABLE, previousFolder.c_str(), 1);
        else
            unsetenv(SAVE_DATA_DIR_VARIABLE);
    }

    fs::path file() const
    {
        return folder / SAVE_FILE_NAME;
    }

    fs::path root;
    fs::path folder;
    bool hadPrevious = false;
    std::string previousFolder;
};

// Reads in binary so that contents can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held before. The stream closes on return, so the bytes are written out
// before the caller goes on.
void write_file(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
u32 count_of(const std::string& text, const std::string& what)
{
    u32 count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        count++;
    return count;
}

// Sorted because a directory iterator promises no order. The list holds every entry, so a leftover
// temporary or set-aside file makes a comparison fail. The path must be a directory, or the
// iterator throws.
std::vector<std::string> folder_names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One Save object plays two runs, with save_free() and a new save_init() standing for quit and
// restart. A missing file makes save_load() return false but still fill the data.
TEST_F(SaveFolderTest, ProgressWrittenInOneRunIsLoadedInTheNext)
{
    test::OutputCapture capture;
    Save save;
    ASSERT_TRUE(save_init(&save));
    SaveData data;
    EXPECT_FALSE(save_load(&save, &data)); // no file yet: a fresh start, quietly
    expect_same(data, fresh_data());
    const SaveData good = good_data();
    ASSERT_TRUE(save_write(&save, &good));
    save_free(&save);

    // Only the progress file is left: the temporary file was renamed over it.
    EXPECT_EQ(folder_names(folder), std::vector<std::string>{SAVE_FILE_NAME});

    capture.start();
    ASSERT_TRUE(save_init(&save));
    EXPECT_TRUE(save_load(&save, &data));
    const std::string log = capture.text_take();
    expect_same(data, good_data());
    EXPECT_EQ(count_of(log, "[WARNING]"), 0u) << log;
    save_free(&save);
}

TEST_F(SaveFolderTest, AFolderNamedWithATrailingSlashHoldsTheFileDirectly)
{
    setenv(SAVE_DATA_DIR_VARIABLE, (folder.string() + "//").c_str(), 1);
    Save save;
    ASSERT_TRUE(save_init(&save));
    // Compared as strings because two paths count as equal when they differ only in repeated
    // slashes, which would hide the very thing tested.
    EXPECT_EQ(std::string(save.path), file().string());
    save_free(&save);
}

// One damaged file seen from three sides: the log, the player's notice and the disk. `isKept` is
// also what save_load() must return.
struct DamagedFileCase {
    const char* name;
    std::string text;
    const char* warning; // the log line's words after "Saved progress is "
    const char* notice;  // what the title tells the player
    bool isKept;         // some levels were kept: they are written into a new file at once
};

TEST_F(SaveFolderTest, DamagedFilesAreKeptAsideWhatReadsIsKeptAndThePlayerIsTold)
{
    test::OutputCapture capture;
    const std::string good = GOOD_TEXT;
    const std::vector<DamagedFileCase> cases = {
        {"empty", "", "empty, starting afresh",
         "Saved progress could not be read, so the game starts afresh. The old file is kept as progress.txt.bad.",
         false},
        {"garbled", "\x01\x02garbage\xff\n", "garbled at line 1, starting afresh",
         "Saved progress could not be read, so the game starts afresh. The old file is kept as progress.txt.bad.",
         false},
        {"unknown version", good_with("pondwick-progress 1", "pondwick-progress 9"),
         "of an unknown version at line 1, starting afresh",
         "Saved progress is from another version of the game, so the game starts afresh. The old file is kept as "
         "progress.txt.bad.",
         false},
        {"cut after level 2", good.substr(0, good.find("level 3")), "cut short at line 4, keeping levels 1 and 2",
         "Some saved progress could not be read; levels 1 and 2 were kept. The old file is kept as progress.txt.bad.",
         true},
        {"cut inside level 2", good.substr(0, good.find("level 2") + 9), "cut short at line 4, keeping level 1",
         "Some saved progress could not be read; level 1 was kept. The old file is kept as progress.txt.bad.", true},
        {"out of range", good_with("level 5 locked", "level 9 locked"), "out of range at line 7, keeping levels 1, 2, 3 and 4",
         "Some saved progress could not be read; levels 1, 2, 3 and 4 were kept. The old file is kept as "
         "progress.txt.bad.",
         true},
    };
    for (const DamagedFileCase& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // The folder is emptied for each case. A set-aside copy from the case before would push
        // the next one to another name, and the checks on ".bad" would then look at the wrong
        // file.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
        write_file(file(), damaged.text);
        SaveData expected;
        // The parser supplies the expected data, as the SaveText tests already check it; what is
        // tested here is that loading passes its result on unchanged.
        save_parse(damaged.text.data(), damaged.text.size(), &expected, nullptr);

        capture.start();
        Save save;
        ASSERT_TRUE(save_init(&save));
        EXPECT_EQ(save_notice_get(&save), nullptr);
        SaveData data = good_data();
        EXPECT_EQ(save_load(&save, &data), damaged.isKept);
        const std::string log = capture.text_take();
        expect_same(data, expected);
        EXPECT_EQ(count_of(log, "[WARNING]"), 1u) << log;
        // The whole tail of the line is matched, up to the line break, so additional words at its
        // end would fail too.
        EXPECT_NE(log.find(std::string("[WARNING] Saved progress is ") + damaged.warning + "; the file is kept as " +
                           file().string() + ".bad\n"),
                  std::string::npos)
            << log;
        ASSERT_NE(save_notice_get(&save), nullptr);
        EXPECT_STREQ(save_notice_get(&save), damaged.notice);
        save_notice_clear(&save);
        // The notice stays until it is cleared: it was read twice above and was still there.
        EXPECT_EQ(save_notice_get(&save), nullptr);
        // The player's file is kept byte for byte beside the new one.
        EXPECT_EQ(read_file(file().string() + ".bad"), damaged.text);
        // What was kept is saved whole at once; with nothing kept the next save makes the file.
        EXPECT_EQ(fs::exists(file()), damaged.isKept);
        // With nothing kept there is no progress file at this point, so one is written here.
        // Either way the parse below finds a new, whole file.
        if (!damaged.isKept) {
            EXPECT_TRUE(save_write(&save, &data));
        }
        SaveData again;
        EXPECT_EQ(parse(read_file(file()), &again), SAVE_PARSE_OK);
        expect_same(again, expected);
        save_free(&save);
    }
}

// The copies are numbered from the second one on: with ".bad" and ".bad.2" taken, the next is
// ".bad.3". All three contents differ, so a swapped or overwritten copy would show.
TEST_F(SaveFolderTest, AnEarlierBadCopyIsNeverOverwritten)
{
    test::OutputCapture capture;
    write_file(file().string() + ".bad", "first");
    write_file(file().string() + ".bad.2", "second");
    write_file(file(), "third");
    Save save;
    ASSERT_TRUE(save_init(&save));
    SaveData data;
    capture.start();
    EXPECT_FALSE(save_load(&save, &data));
    capture.text_take();
    EXPECT_EQ(read_file(file().string() + ".bad"), "first");
    EXPECT_EQ(read_file(file().string() + ".bad.2"), "second");
    EXPECT_EQ(read_file(file().string() + ".bad.3"), "third");
    // Setting the file aside succeeded, so saving stays switched on for the rest of the run.
    EXPECT_TRUE(save.isEnabled);
    save_free(&save);
}

TEST_F(SaveFolderTest, AFolderInThePlaceOfTheFileIsMovedAsideLikeADamagedFile)
{
    test::OutputCapture capture;
    fs::create_directory(file());
    // The folder is not empty, so the test can see that it is moved with its contents and not
    // deleted or recreated.
    write_file(file() / "inside", "kept");
    Save save;
    ASSERT_TRUE(save_init(&save));
    SaveData data;
    capture.start();
    EXPECT_FALSE(save_load(&save, &data));
    const std::string log = capture.text_take();
    EXPECT_EQ(count_of(log, "[WARNING]"), 1u) << log;
    EXPECT_EQ(read_file(file().string() + ".bad/inside"), "kept");
    const SaveData good = good_data();
    // Works only because the move freed the file's name; a folder still in that place would block
    // the new file.
    EXPECT_TRUE(save_write(&save, &good));
    save_free(&save);
}

TEST_F(SaveFolderTest, AFailedWriteLeavesTheLastProgressWholeAndIsReportedOnce)
{
    test::OutputCapture capture;
    Save save;
    ASSERT_TRUE(save_init(&save));
    const SaveData good = good_data();
    ASSERT_TRUE(save_write(&save, &good));
    // Taken before the failures, and the later writes carry different data, so even a partly
    // written file would differ from it.
    const std::string before = read_file(file());
    // Something in the way of the temporary file makes every later write fail.
    fs::create_directory(file().string() + ".tmp");

    capture.start();
    const SaveData fresh = fresh_data();
    EXPECT_FALSE(save_write(&save, &fresh));
    // The second failure must stay silent: one warning is expected for both calls.
    EXPECT_FALSE(save_write(&save, &fresh));
    const std::string log = capture.text_take();
    EXPECT_EQ(count_of(log, "[WARNING]"), 1u) << log;
    EXPECT_EQ(read_file(file()), before);
    // Said once to the player too, on the next title.
    EXPECT_STREQ(save_notice_get(&save), "Progress could not be saved, and will not be saved for the rest of this run.");
    save_free(&save);
}

TEST_F(SaveFolderTest, ResetDeletesTheProgressAndTheNextStartIsFresh)
{
    test::OutputCapture capture;
    Save save;
    ASSERT_TRUE(save_init(&save));
    const SaveData good = good_data();
    ASSERT_TRUE(save_write(&save, &good));
    save_free(&save);

    // Never passed to save_init(): a reset has to find the folder by itself, starting from a
    // zeroed Save.
    Save reset = {};
    capture.start();
    EXPECT_TRUE(save_reset(&reset));
    EXPECT_TRUE(save_reset(&reset)); // nothing left to delete is fine too
    capture.text_take();
    EXPECT_FALSE(fs::exists(file()));

    ASSERT_TRUE(save_init(&save));
    SaveData data;
    EXPECT_FALSE(save_load(&save, &data));
    expect_same(data, fresh_data());
    save_free(&save);
}

// What one run in a child process printed and how it ended.
struct ChildRun {
    // The exit status of the child, or -1 when it did not exit normally or no pipe could be made.
    int status;
    std::string output;
};

// Runs `body` in a child process with its standard output captured; as an ordinary user
// when `isUnprivileged` and the test runs as the administrator, whom mode bits do not stop.
ChildRun child_run(bool isUnprivileged, const std::function<int()>& body)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {-1, "pipe failed"};
    // Text still in the buffer would be copied into the child by fork() and come out a second
    // time, in the captured output.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        // Once standard output points at the pipe, both original ends are closed, leaving the
        // child one way to write and none to read.
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const uid_t nobody = 65534;
        // The group goes first, because after setuid() the process no longer has the right to
        // change it. Status 90 tells a failed switch from a result of `body`, as the callers
        // expect 0.
        if (isUnprivileged && geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(90);
        const int status = body();
        // _exit() ends the child without returning into the test runner or running its exit
        // handlers, but it does not flush stdio either, so that is done here.
        std::fflush(stdout);
        _exit(status);
    }
    // The parent has to give up its own writing end, or the read loop below would never see the
    // end of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    // Everything is read before waiting. A child that filled the pipe would block until someone
    // read it, and waiting first would then never end.
    while ((got = read(pipeEnds[0], buffer, sizeof(buffer))) > 0)
        output.append(buffer, static_cast<size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// One run of the game's saving: start-up, load, a level result and the quit. Prints what
// each call returned; the exit status is 0.
int saving_run()
{
    // A failed save_init() does not stop the run, since the later calls have to cope with it. Two
    // writes are made so that a repeated warning would show in the output. The results travel as
    // printed text, because the exit status says only that the run got to its end.
    Save save;
    const bool isInit = save_init(&save);
    SaveData data;
    const bool isLoaded = save_load(&save, &data);
    const bool isFirstWrite = save_write(&save, &data);
    const bool isSecondWrite = save_write(&save, &data);
    std::printf("[RUN] init %d load %d write %d %d status1 %u\n[RUN] notice: %s\n", isInit, isLoaded, isFirstWrite,
                isSecondWrite, data.levelData[0].status, save_notice_get(&save) ? save_notice_get(&save) : "none");
    save_free(&save);
    return 0;
}

// `prepare` gets an existing, empty and writable folder. `expectedRun` is the beginning of what
// saving_run() prints.
struct FolderCase {
    const char* name;
    std::function<void(const fs::path& folder)> prepare; // makes the folder what the case needs
    std::string expectedRun;
};

TEST_F(SaveFolderTest, WithoutAUsableFolderTheGameRunsWithoutSavingAndSaysSoOnce)
{
    // In the expected lines status1 is level 1's status as a number: 0 is the unlocked level of a
    // fresh start, 4 the gold from GOOD_TEXT.
    const std::vector<FolderCase> cases = {
        {"missing folder", [](const fs::path& f) { fs::remove_all(f); }, "[RUN] init 0 load 0 write 0 0 status1 0"},
        {"a file, not a folder",
         [](const fs::path& f) {
             fs::remove_all(f);
             write_file(f, "x");
         },
         "[RUN] init 0 load 0 write 0 0 status1 0"},
        // Earlier progress in a read-only folder is still played; only saving stops.
        {"read-only folder",
         [](const fs::path& f) {
             // The file has to be written before the folder loses its write permission. The parent
             // is opened to others because mkdtemp() gives access to its owner alone, and the
             // child may run as a different user who has to pass through it to read the file.
             write_file(f / SAVE_FILE_NAME, GOOD_TEXT);
             fs::permissions(f.parent_path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
             fs::permissions(f / SAVE_FILE_NAME, fs::perms::owner_read | fs::perms::others_read);
         },
         "[RUN] init 0 load 1 write 0 0 status1 4"},
    };
    for (const FolderCase& folderCase : cases) {
        SCOPED_TRACE(folderCase.name);
        std::error_code error;
        // The read-only case takes the write permission away, so it is given back before the
        // folder is removed and made anew.
        fs::permissions(folder, fs::perms::owner_all, error);
        fs::remove_all(folder, error);
        fs::create_directory(folder);
        folderCase.prepare(folder);
        // The second case leaves a file in this place, which cannot be listed, so anything but a
        // directory counts as having no names.
        const std::vector<std::string> before = fs::is_directory(folder) ? folder_names(folder) : std::vector<std::string>{};
        const bool wasThere = fs::exists(folder);

        const ChildRun run = child_run(true, saving_run);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(folderCase.expectedRun), std::string::npos) << run.output;
        // One warning for the whole run, although the start-up and both writes fail.
        EXPECT_EQ(count_of(run.output, "[WARNING]"), 1u) << run.output;
        EXPECT_NE(run.output.find("[WARNING] Progress will not be saved: " + folder.string()), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("[RUN] notice: Progress will not be saved: its folder cannot be used.\n"),
                  std::string::npos)
            << run.output;
        // A missing folder must still be missing afterwards: the game does not create it. Where
        // there is a folder, the failed writes must leave nothing behind in it.
        EXPECT_EQ(fs::exists(folder), wasThere);
        if (fs::is_directory(folder)) {
            EXPECT_EQ(folder_names(folder), before);
        }
    }
}

// In a folder that cannot be written the damaged file can be neither moved nor replaced: what
// reads of it is played, and nothing is saved over it.
TEST_F(SaveFolderTest, ADamagedFileThatCannotBeMovedAsideIsStillReadAndNeverOverwritten)
{
    // Only level 2's line is spoiled, so levels 1, 3, 4 and 5 can still be read and the run
    // reports level 1's gold as status 4.
    const std::string damaged = good_with("9000 455", "9000 4x5");
    write_file(file(), damaged);
    // The child needs to pass through `root`, list `folder` and read the file, but may write to
    // none of them. The file comes last, which works because changing its mode takes ownership,
    // not a writable folder.
    fs::permissions(root, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::others_read);

    const ChildRun run = child_run(true, saving_run);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[RUN] init 0 load 1 write 0 0 status1 4\n"), std::string::npos) << run.output;
    // Two messages share one notice: the sentence about the folder from the start-up, followed by
    // what loading found. The second must not replace the first.
    EXPECT_NE(run.output.find("[RUN] notice: Progress will not be saved: its folder cannot be used. Some saved progress "
                              "could not be read; levels 1, 3, 4 and 5 were kept. The old file could not be moved "
                              "aside, so progress will not be saved.\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(read_file(file()), damaged);
    // No ".bad" copy and no temporary file may appear beside the untouched original.
    EXPECT_EQ(folder_names(folder), std::vector<std::string>{SAVE_FILE_NAME});
}

} // namespace
} // namespace pondwick
