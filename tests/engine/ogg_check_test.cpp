// The Ogg container check of music files, and what a player gets from a piece damaged past its
// first page: silence for that piece and one warning line, the game going on.

#include "support/output_capture.h"
#include "gl_test_context.h"

#include "engine/music.h"
#include "engine/ogg_check.h"
#include "engine/resource_music.h"
#include "support/damage.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace pondwick::test {
namespace {

namespace fs = std::filesystem;

std::string _reason_get(const std::vector<u8>& bytes)
{
    char reason[OGG_CHECK_REASON_SIZE] = {};
    return ogg_check(bytes.data(), bytes.size(), reason) ? "" : reason;
}

} // namespace

TEST(OggCheck, EveryGeneratedSoundAndMusicFileIsWhole)
{
    u32 files = 0;
    for (const char* folder : {"res/music", "res/sound"})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            char reason[OGG_CHECK_REASON_SIZE] = {};
            EXPECT_TRUE(ogg_file_check(entry.path().c_str(), reason)) << entry.path() << ": " << reason;
            files++;
        }
    EXPECT_EQ(files, 39u) << "run from the build directory";
}

// Damage in the middle of the title music, where the mixer would only meet it while playing.
TEST(OggCheck, DamagePastTheFirstPageIsFound)
{
    const std::vector<u8> original = damage_file_read("res/music/title.ogg");
    const std::vector<u64> pages = damage_ogg_pages_get(original);
    ASSERT_GT(pages.size(), 10u);
    ASSERT_EQ(_reason_get(original), "");
    const u64 middle = pages[pages.size() / 2];
    const u64 middleBytes = pages[pages.size() / 2 + 1] - middle;
    const std::string middlePage = "page " + std::to_string(pages.size() / 2) + " ";

    struct Case {
        const char* name;
        std::vector<u8> bytes;
        std::string reason; // "" when the file passes
    };
    std::vector<Case> cases;
    auto add = [&](const char* name, const std::string& reason, auto damage) {
        Case c = {name, original, reason};
        damage(&c.bytes);
        cases.push_back(c);
    };
    add("one byte flipped", middlePage + "at byte " + std::to_string(middle) + ": checksum does not match",
        [&](std::vector<u8>* b) { (*b)[middle + middleBytes / 2] ^= 0x20; });
    add("64 bytes zeroed across two pages", "checksum does not match", [&](std::vector<u8>* b) {
        std::fill(b->begin() + (long)(middle + middleBytes - 32), b->begin() + (long)(middle + middleBytes + 32), 0);
    });
    add("cut inside a page", "page cut short", [&](std::vector<u8>* b) { b->resize(middle + middleBytes / 2); });
    add("cut after a whole page", "stream never ends", [&](std::vector<u8>* b) { b->resize(middle); });
    add("a page doubled", "page out of sequence", [&](std::vector<u8>* b) {
        b->insert(b->begin() + (long)middle, original.begin() + (long)middle,
                  original.begin() + (long)(middle + middleBytes));
    });
    add("a page lost", "page out of sequence", [&](std::vector<u8>* b) {
        b->erase(b->begin() + (long)middle, b->begin() + (long)(middle + middleBytes));
    });
    add("a page length forged, checksum made good", "no page begins here", [&](std::vector<u8>* b) {
        (*b)[middle + 27] -= 1; // its first lacing value: the page ends a byte early
        damage_ogg_crc_set(b, middle);
    });
    add("bytes after the last page", "page header cut short", [&](std::vector<u8>* b) { b->push_back('x'); });
    // Changed audio with the page's checksum made good is a valid file: nothing in it tells
    // damage from music, and the piece plays as it now is.
    add("bytes changed with the checksum made good", "", [&](std::vector<u8>* b) {
        for (u64 i = 0; i < 32; i++)
            (*b)[middle + middleBytes / 2 + i] ^= 0xFF;
        damage_ogg_crc_set(b, middle);
    });

    for (const Case& c : cases) {
        const std::string reason = _reason_get(c.bytes);
        if (c.reason.empty())
            EXPECT_EQ(reason, "") << c.name;
        else
            EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
        EXPECT_EQ(reason.rfind("page 0 ", 0), std::string::npos) << c.name << ": blamed the first page";
    }
}

// A damaged piece: one warning, its resource still loads (start-up goes on), and playing it
// stops whatever music played before, leaving silence.
TEST(OggCheck, ADamagedPieceIsSilenceWithOneWarningLine)
{
    OutputCapture capture;
    gl_test_sdl_start();
    std::vector<u8> title = damage_file_read("res/music/title.ogg");
    const std::vector<u8> wind = damage_file_read("res/music/wind.ogg");
    const std::vector<u64> pages = damage_ogg_pages_get(title);
    ASSERT_GT(pages.size(), 10u);
    title[pages[pages.size() / 2] + 100] ^= 0x01;

    char pattern[] = "/tmp/pondwick_ogg_check_XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    const fs::path previous = fs::current_path();
    fs::create_directories(dir / "res/music");
    fs::current_path(dir);
    ASSERT_TRUE(damage_file_write("res/music/title.ogg", title));
    ASSERT_TRUE(damage_file_write("res/music/wind.ogg", wind));

    auto resources = std::make_unique<Resources>();
    capture.start();
    EXPECT_TRUE(resource_music_init(resources.get(), MUSIC_TITLE));
    EXPECT_TRUE(resource_music_init(resources.get(), MUSIC_WIND));
    const std::string log = capture.text_take();
    const std::string warning = "[WARNING] Damaged music, played as silence: res/music/title.ogg | page ";
    EXPECT_EQ(log.rfind(warning, 0), 0u) << log;
    EXPECT_EQ(log.find("[WARNING]", 1), std::string::npos) << log;
    EXPECT_NE(log.find(": checksum does not match\n[INFO] Initialized music resource: res/music/title.ogg\n"
                       "[INFO] Loaded music: res/music/wind.ogg\n"),
              std::string::npos)
        << log;
    EXPECT_TRUE(resources->musics[MUSIC_TITLE].isInitialized);
    EXPECT_EQ(resources->musics[MUSIC_TITLE].handle, nullptr);

    music_play(&resources->musics[MUSIC_WIND], true);
    EXPECT_TRUE(music_is_playing_check());
    music_play(&resources->musics[MUSIC_TITLE], false);
    EXPECT_FALSE(music_is_playing_check());

    capture.start();
    resource_music_free(resources.get(), MUSIC_TITLE);
    resource_music_free(resources.get(), MUSIC_WIND);
    EXPECT_EQ(capture.text_take(),
              "[INFO] Freed music resource: res/music/title.ogg\n[INFO] Freed music resource: res/music/wind.ogg\n");
    fs::current_path(previous);
    fs::remove_all(dir);
}

} // namespace pondwick::test
