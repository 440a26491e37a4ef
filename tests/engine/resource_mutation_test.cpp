// Seeded damage to the game's input files, loaded through the real loading code: every kind of
// resource (picture, sound, music, font, shader source) and the progress file get bytes flipped,
// a cut, a chunk doubled, a range zeroed, a forged picture size or Ogg page length, a file of
// another kind in their place, or a file that cannot be read. Each case must end in a clean
// success or a clean, logged failure, within a time limit; under the sanitizers any report fails it.
//
// Every case prints "[MUTATION] seed S case N: ..." before it runs, so a crash, a hang or a
// sanitizer report names the case; it is repeated alone with
//   PONDWICK_MUTATION_SEED=S PONDWICK_MUTATION_FIRST=N PONDWICK_MUTATION_CASES=1 tests/engine_tests --gtest_filter='ResourceMutationTest.*'
// More cases: PONDWICK_MUTATION_CASES=1000 (and another seed with PONDWICK_MUTATION_SEED).

#include "support/output_capture.h"
#include "gl_test_context.h"

#include "engine/image_header.h"
#include "engine/music.h"
#include "engine/resource_font.h"
#include "engine/resource_music.h"
#include "engine/resource_paths.h"
#include "engine/resource_shader.h"
#include "engine/resource_sound.h"
#include "engine/resource_texture.h"
#include "game/save.h"
#include "support/damage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>

namespace pondwick::test {
namespace {

namespace fs = std::filesystem;

// The same seed every run.
constexpr u32 MUTATION_SEED = 20;
// Seconds one case may take before it counts as hung (a sanitizer build loads several times slower).
constexpr u32 MUTATION_CASE_SECONDS = 60;

enum MutationKind : u32 { KIND_PICTURE,
                          KIND_SOUND,
                          KIND_MUSIC,
                          KIND_FONT,
                          KIND_SHADER,
                          KIND_SAVE,
                          KIND_COUNT };
constexpr const char* KIND_NAMES[KIND_COUNT] = {"picture", "sound", "music", "font", "shader", "save"};

enum MutationDamage : u32 {
    DAMAGE_FLIP,
    DAMAGE_TRUNCATE,
    DAMAGE_DOUBLE,
    DAMAGE_ZERO,
    DAMAGE_PNG_SIZE,
    DAMAGE_OGG_PAGE_LENGTH,
    DAMAGE_SWAP,
    DAMAGE_UNREADABLE,
    DAMAGE_COUNT
};
constexpr const char* DAMAGE_NAMES[DAMAGE_COUNT] = {"bytes flipped", "truncated", "chunk doubled", "range zeroed",
                                                    "PNG size forged", "Ogg page length forged", "other kind swapped in",
                                                    "unreadable"};

struct MutationPlan {
    MutationKind kind;
    MutationDamage damage;
};

// Every damage that applies to each kind; case N takes entry N modulo the table's length, so the
// first cases try each pair once.
constexpr MutationPlan MUTATION_PLANS[] = {
    {KIND_PICTURE, DAMAGE_FLIP},
    {KIND_SOUND, DAMAGE_FLIP},
    {KIND_MUSIC, DAMAGE_FLIP},
    {KIND_FONT, DAMAGE_FLIP},
    {KIND_SHADER, DAMAGE_FLIP},
    {KIND_SAVE, DAMAGE_FLIP},
    {KIND_PICTURE, DAMAGE_TRUNCATE},
    {KIND_SOUND, DAMAGE_TRUNCATE},
    {KIND_MUSIC, DAMAGE_TRUNCATE},
    {KIND_FONT, DAMAGE_TRUNCATE},
    {KIND_SHADER, DAMAGE_TRUNCATE},
    {KIND_SAVE, DAMAGE_TRUNCATE},
    {KIND_PICTURE, DAMAGE_DOUBLE},
    {KIND_SOUND, DAMAGE_DOUBLE},
    {KIND_MUSIC, DAMAGE_DOUBLE},
    {KIND_FONT, DAMAGE_DOUBLE},
    {KIND_SHADER, DAMAGE_DOUBLE},
    {KIND_SAVE, DAMAGE_DOUBLE},
    {KIND_PICTURE, DAMAGE_ZERO},
    {KIND_SOUND, DAMAGE_ZERO},
    {KIND_MUSIC, DAMAGE_ZERO},
    {KIND_FONT, DAMAGE_ZERO},
    {KIND_SHADER, DAMAGE_ZERO},
    {KIND_SAVE, DAMAGE_ZERO},
    {KIND_PICTURE, DAMAGE_PNG_SIZE},
    {KIND_SOUND, DAMAGE_OGG_PAGE_LENGTH},
    {KIND_MUSIC, DAMAGE_OGG_PAGE_LENGTH},
    {KIND_PICTURE, DAMAGE_SWAP},
    {KIND_SOUND, DAMAGE_SWAP},
    {KIND_MUSIC, DAMAGE_SWAP},
    {KIND_FONT, DAMAGE_SWAP},
    {KIND_SHADER, DAMAGE_SWAP},
    {KIND_SAVE, DAMAGE_SWAP},
    {KIND_PICTURE, DAMAGE_UNREADABLE},
    {KIND_SOUND, DAMAGE_UNREADABLE},
    {KIND_MUSIC, DAMAGE_UNREADABLE},
    {KIND_FONT, DAMAGE_UNREADABLE},
    {KIND_SHADER, DAMAGE_UNREADABLE},
    {KIND_SAVE, DAMAGE_UNREADABLE},
    {KIND_PICTURE, DAMAGE_PNG_SIZE},
    {KIND_MUSIC, DAMAGE_OGG_PAGE_LENGTH},
};
constexpr u32 MUTATION_PLAN_COUNT = sizeof(MUTATION_PLANS) / sizeof(MUTATION_PLANS[0]);
// The sanitizer build, several times slower, runs each pair once.
#if defined(__SANITIZE_ADDRESS__)
constexpr u32 MUTATION_CASES = MUTATION_PLAN_COUNT;
#else
constexpr u32 MUTATION_CASES = 160;
#endif

// Sizes a forged picture header claims: far beyond any texture, just beyond the limits, and
// plausible sizes that do not match the pixel data.
constexpr u32 FORGED_SIZES[][2] = {{1000000, 128}, {32768, 32768}, {0x7FFFFFFF, 1}, {16385, 1}, {4097, 4096}, {1, 1}, {4096, 4096}, {0, 16}};

// A small generator of its own, so that a case depends only on the seed and its number.
struct MutationRandom {
    u64 state;
};

u32 mutation_random_get(MutationRandom* random)
{
    // SplitMix64.
    u64 z = (random->state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return (u32)((z ^ (z >> 31)) >> 32);
}

// A number in [0, count), count > 0.
u64 mutation_random_below(MutationRandom* random, u64 count)
{
    const u64 value = ((u64)mutation_random_get(random) << 32) | mutation_random_get(random);
    return value % count;
}

u32 mutation_env_get(const char* name, u32 fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? (u32)std::strtoul(text, nullptr, 10) : fallback;
}

// What the case in hand is, for the hang alarm (async-signal-safe: a fixed buffer).
char hangMessage[256];

void mutation_hang_handle(int)
{
    const ssize_t ignored = write(STDERR_FILENO, hangMessage, std::strlen(hangMessage));
    (void)ignored;
    _exit(1);
}

class ResourceMutationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl_test_context_get();
        buildDir = fs::current_path();
        ASSERT_TRUE(fs::exists("res/music/title.ogg")) << "run from the build directory";
        char pattern[] = "/tmp/pondwick_mutation_XXXXXX";
        caseRoot = mkdtemp(pattern);
        // Progress files only ever in the test's own folder.
        setenv(SAVE_DATA_DIR_VARIABLE, (caseRoot / "data").c_str(), 1);
        save_data_fresh_set(&saveData);
        saveData.levelData[0].status = LEVEL_STATUS_SILVER;
        saveData.levelData[0].time = 5010;
        saveData.levelData[0].score = 412;
        saveData.levelData[1].status = LEVEL_STATUS_UNLOCKED;
        saveData.isMuted = true;
    }
    void TearDown() override
    {
        fs::current_path(buildDir);
        fs::remove_all(caseRoot);
        unsetenv(SAVE_DATA_DIR_VARIABLE);
        resource_shader_read();
    }

    // The real file's bytes (read once).
    const std::vector<u8>& original_get(const std::string& path)
    {
        auto found = originals.find(path);
        if (found != originals.end())
            return found->second;
        std::vector<u8> bytes;
        if (path == std::string("data/") + SAVE_FILE_NAME) {
            char text[SAVE_SIZE_MAX];
            const u64 size = save_format(&saveData, text, sizeof(text));
            bytes.assign(text, text + size);
        } else {
            bytes = damage_file_read((buildDir / path).string());
        }
        return originals[path] = bytes;
    }

    std::string path_pick(MutationKind kind, MutationRandom* random, u32* id)
    {
        switch (kind) {
        case KIND_PICTURE:
            *id = (u32)mutation_random_below(random, TEXTURE_COUNT);
            return TEXTURE_PATHS[*id];
        case KIND_SOUND:
            *id = (u32)mutation_random_below(random, SOUND_COUNT);
            return SOUND_PATHS[*id];
        case KIND_MUSIC:
            *id = (u32)mutation_random_below(random, MUSIC_COUNT);
            return MUSIC_PATHS[*id];
        case KIND_FONT:
            *id = (u32)mutation_random_below(random, FONT_COUNT);
            return FONT_PATHS[*id];
        case KIND_SHADER:
            *id = (u32)mutation_random_below(random, 2);
            return SHADER_PATHS[SHADER_TEXTURE_QUAD][*id];
        default:
            *id = 0;
            return std::string("data/") + SAVE_FILE_NAME;
        }
    }

    // Damages `bytes` in place; returns a few words saying how, for the case line.
    std::string damage_apply(MutationPlan plan, MutationRandom* random, std::vector<u8>* bytes)
    {
        const u64 size = bytes->size();
        std::string how;
        switch (plan.damage) {
        case DAMAGE_FLIP: {
            const u32 count = 1 + (u32)mutation_random_below(random, 32);
            for (u32 i = 0; i < count; i++) {
                const u64 at = mutation_random_below(random, size);
                (*bytes)[at] ^= (u8)(1 + mutation_random_below(random, 255));
                if (i == 0)
                    how = std::to_string(count) + " from byte " + std::to_string(at);
            }
            break;
        }
        case DAMAGE_TRUNCATE: {
            const u64 length = mutation_random_below(random, size);
            bytes->resize(length);
            how = "to " + std::to_string(length) + " of " + std::to_string(size) + " bytes";
            break;
        }
        case DAMAGE_DOUBLE: {
            const u64 at = mutation_random_below(random, size);
            const u64 length = 1 + mutation_random_below(random, std::min<u64>(size - at, 4096));
            std::vector<u8> chunk(bytes->begin() + (long)at, bytes->begin() + (long)(at + length));
            bytes->insert(bytes->begin() + (long)(at + length), chunk.begin(), chunk.end());
            how = std::to_string(length) + " bytes at " + std::to_string(at);
            break;
        }
        case DAMAGE_ZERO: {
            const u64 at = mutation_random_below(random, size);
            const u64 length = 1 + mutation_random_below(random, std::min<u64>(size - at, 4096));
            std::fill(bytes->begin() + (long)at, bytes->begin() + (long)(at + length), 0);
            how = std::to_string(length) + " bytes at " + std::to_string(at);
            break;
        }
        case DAMAGE_PNG_SIZE: {
            const auto& forged = FORGED_SIZES[mutation_random_below(random, std::size(FORGED_SIZES))];
            damage_png_size_set(bytes, forged[0], forged[1]);
            how = std::to_string(forged[0]) + " x " + std::to_string(forged[1]);
            break;
        }
        case DAMAGE_OGG_PAGE_LENGTH: {
            const std::vector<u64> pages = damage_ogg_pages_get(*bytes);
            const u64 page = pages[mutation_random_below(random, pages.size())];
            const u32 segments = (*bytes)[page + 26];
            // Either the segment count or one lacing value, then the checksum made good again.
            const u32 field = (u32)mutation_random_below(random, segments + 1);
            const u8 value = (u8)mutation_random_below(random, 256);
            (*bytes)[page + 26 + field] = value;
            damage_ogg_crc_set(bytes, page);
            how = (field == 0 ? "segment count " : "lacing value " + std::to_string(field) + " ") + "of the page at " +
                  std::to_string(page) + " set to " + std::to_string(value);
            break;
        }
        case DAMAGE_SWAP: {
            // A file of another kind, whole.
            MutationKind other = plan.kind;
            while (other == plan.kind)
                other = (MutationKind)mutation_random_below(random, KIND_COUNT);
            u32 id = 0;
            const std::string path = path_pick(other, random, &id);
            *bytes = original_get(path);
            how = path;
            break;
        }
        default:
            break;
        }
        return how;
    }

    // Writes the damaged file into the case folder (`path` is relative: "res/gfx/player.png",
    // "data/progress.txt").
    void mutation_file_write(const std::string& path, const std::vector<u8>& bytes, bool isUnreadable,
                             MutationRandom* random, std::string* how)
    {
        const fs::path target = caseDir / path;
        fs::create_directories(target.parent_path());
        if (isUnreadable) {
            // A folder in the file's place cannot be read by anyone; without root, also a file
            // without read permission.
            if (geteuid() != 0 && mutation_random_below(random, 2) == 0) {
                damage_file_write(target.string(), bytes);
                chmod(target.c_str(), 0);
                *how = "no read permission";
            } else {
                fs::create_directories(target);
                *how = "a folder in its place";
            }
        } else {
            damage_file_write(target.string(), bytes);
        }
        // Both shader sources are read together; the other one stays whole.
        for (u32 stage = 0; stage < 2; stage++)
            if (path == SHADER_PATHS[SHADER_TEXTURE_QUAD][1 - stage]) {
                const char* other = SHADER_PATHS[SHADER_TEXTURE_QUAD][stage];
                damage_file_write((caseDir / other).string(), original_get(other));
            }
    }

    // Loads the case folder's file of `kind` through the game's own function for it, then frees
    // what was loaded; returns whether it loaded, with the lines each step logged (and a
    // picture's size and whether a record was left to free, before it is freed).
    bool case_load(MutationKind kind, u32 id, std::string* log, std::string* freeLog, ivec2* pictureSize = nullptr,
                   bool* isHeld = nullptr)
    {
        fs::current_path(caseDir);
        auto resources = std::make_unique<Resources>();
        OutputCapture capture;
        capture.start();
        bool isLoaded = false;
        switch (kind) {
        case KIND_PICTURE:
            isLoaded = resource_texture_init(resources.get(), id);
            // Story pictures are only checked at start-up and decoded when shown: decode it now.
            if (isLoaded && resource_texture_deferred_check(id))
                isLoaded = resource_texture_resident_set(resources.get(), id);
            if (pictureSize) {
                (*pictureSize)[0] = resources->textures[id].width;
                (*pictureSize)[1] = resources->textures[id].height;
            }
            break;
        case KIND_SOUND:
            isLoaded = resource_sound_init(resources.get(), id);
            break;
        case KIND_MUSIC:
            isLoaded = resource_music_init(resources.get(), id);
            break;
        case KIND_FONT:
            isLoaded = resource_font_init(resources.get(), id);
            break;
        case KIND_SHADER:
            resource_shader_read();
            isLoaded = resource_shader_init(resources.get(), SHADER_TEXTURE_QUAD);
            break;
        default: {
            setenv(SAVE_DATA_DIR_VARIABLE, (caseDir / "data").c_str(), 1);
            Save save{};
            SaveData data{};
            if (save_init(&save))
                isLoaded = save_load(&save, &data);
            save_free(&save);
            break;
        }
        }
        *log = capture.text_take();
        if (isHeld)
            *isHeld = kind == KIND_PICTURE ? resources->textures[id].isInitialized : isLoaded;
        capture.start();
        resources_free(resources.get());
        *freeLog = capture.text_take();
        fs::current_path(buildDir);
        return isLoaded;
    }

    fs::path buildDir;
    fs::path caseRoot;
    fs::path caseDir;
    SaveData saveData{};
    std::map<std::string, std::vector<u8>> originals;
};

// What the loader of each kind logs as its last line on success and on failure.
std::string resource_line_get(MutationKind kind, const std::string& path, bool isSuccess)
{
    const char* verb = isSuccess ? "[INFO] Initialized " : "[ERROR] Unable to initialize ";
    switch (kind) {
    case KIND_PICTURE:
        return verb + std::string("texture resource: ") + path;
    case KIND_SOUND:
        return verb + std::string("sound resource: ") + path;
    case KIND_MUSIC:
        return verb + std::string("music resource: ") + path;
    case KIND_FONT:
        return verb + std::string("font resource: ") + path;
    default:
        return verb + std::string("shader resource: ") + SHADER_PATHS[SHADER_TEXTURE_QUAD][0] + " & " +
               SHADER_PATHS[SHADER_TEXTURE_QUAD][1];
    }
}

std::string last_line_get(const std::string& log)
{
    if (log.empty())
        return "";
    const size_t end = log.back() == '\n' ? log.size() - 1 : log.size();
    const size_t start = log.rfind('\n', end - 1);
    return log.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

} // namespace

TEST_F(ResourceMutationTest, DamagedInputsLoadCleanlyOrFailCleanly)
{
    const u32 seed = mutation_env_get("PONDWICK_MUTATION_SEED", MUTATION_SEED);
    const u32 first = mutation_env_get("PONDWICK_MUTATION_FIRST", 0);
    const u32 count = mutation_env_get("PONDWICK_MUTATION_CASES", MUTATION_CASES);
    const bool isVerbose = mutation_env_get("PONDWICK_MUTATION_VERBOSE", 0) != 0;
    std::signal(SIGALRM, mutation_hang_handle);
    u32 outcomes[KIND_COUNT][2] = {};

    // Whole files of every kind load through the same steps: a failure below is the damage's.
    for (u32 kind = 0; kind < KIND_COUNT; kind++) {
        MutationRandom random = {kind};
        u32 id = 0;
        const std::string path = path_pick((MutationKind)kind, &random, &id);
        caseDir = caseRoot / ("whole" + std::to_string(kind));
        std::string how;
        mutation_file_write(path, original_get(path), false, &random, &how);
        std::string log;
        std::string freeLog;
        EXPECT_TRUE(case_load((MutationKind)kind, id, &log, &freeLog)) << path << ":\n"
                                                                       << log;
        EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << path << ":\n"
                                                            << log;
        fs::remove_all(caseDir);
    }

    for (u32 number = first; number < first + count; number++) {
        const MutationPlan plan = MUTATION_PLANS[number % MUTATION_PLAN_COUNT];
        MutationRandom random = {((u64)seed << 32) ^ (u64)number * 0x2545F4914F6CDD1Dull};
        u32 id = 0;
        const std::string path = path_pick(plan.kind, &random, &id);
        const std::vector<u8>& original = original_get(path);
        ASSERT_FALSE(original.empty()) << path;
        std::vector<u8> bytes = original;
        std::string how = damage_apply(plan, &random, &bytes);

        caseDir = caseRoot / ("case" + std::to_string(number));
        fs::create_directories(caseDir / "data");
        const bool isUnreadable = plan.damage == DAMAGE_UNREADABLE;
        mutation_file_write(path, bytes, isUnreadable, &random, &how);
        const bool isChanged = isUnreadable || bytes != original;

        const std::string name = "seed " + std::to_string(seed) + " case " + std::to_string(number) + ": " +
                                 KIND_NAMES[plan.kind] + " " + path + ", " + DAMAGE_NAMES[plan.damage] + " (" + how + ")";
        std::printf("[MUTATION] %s\n", name.c_str());
        std::fflush(stdout);
        std::snprintf(hangMessage, sizeof(hangMessage), "[MUTATION] hung for %u s: %s\n", MUTATION_CASE_SECONDS,
                      name.c_str());
        SCOPED_TRACE(name);

        std::string log;
        std::string freeLog;
        alarm(MUTATION_CASE_SECONDS);
        ivec2 pictureSize = {0, 0};
        bool isHeld = false;
        const bool isLoaded = case_load(plan.kind, id, &log, &freeLog, &pictureSize, &isHeld);
        alarm(0);
        if (isVerbose)
            std::printf("%s%s", log.c_str(), freeLog.c_str());
        outcomes[plan.kind][isLoaded ? 1 : 0]++;

        if (plan.kind == KIND_SAVE) {
            // A file that is not used whole is set aside with a warning; what of it reads is kept.
            if (!isLoaded) {
                EXPECT_NE(log.find("[WARNING] "), std::string::npos) << log;
            }
            if (!isChanged) {
                EXPECT_TRUE(isLoaded) << log;
            }
            fs::remove_all(caseDir);
            continue;
        }
        // A failure ends with the resource's own line, after the loader's; a success logs the
        // resource's line (a story picture then its decoding when shown).
        if (isLoaded) {
            EXPECT_NE(log.find(resource_line_get(plan.kind, path, true) + "\n"), std::string::npos) << log;
        } else {
            EXPECT_EQ(last_line_get(log), resource_line_get(plan.kind, path, false)) << log;
            EXPECT_NE(log.find("[ERROR] "), log.rfind("[ERROR] ")) << "no loader line before the resource's:\n"
                                                                   << log;
        }
        if (!isChanged) {
            EXPECT_TRUE(isLoaded) << log;
        }
        if (plan.kind == KIND_PICTURE && isLoaded) {
            GLint sideMax = 0;
            glGetIntegerv(GL_MAX_TEXTURE_SIZE, &sideMax);
            EXPECT_TRUE(image_size_check(&pictureSize, sideMax)) << pictureSize[0] << " x " << pictureSize[1];
        }
        // Music damaged anywhere is found at load: it fails to open, or it is kept as silence.
        // (A sound swapped in is a whole Ogg file and plays.)
        if (plan.kind == KIND_MUSIC && isChanged && isLoaded && plan.damage != DAMAGE_SWAP) {
            EXPECT_NE(log.find("[WARNING] Damaged music, played as silence: " + path + " | "), std::string::npos)
                << log;
        }
        // What was loaded is freed, with its line; nothing else is. (A story picture that fails
        // when shown keeps its record, for the quit path to free like every other.)
        EXPECT_EQ(freeLog.empty(), !isHeld) << freeLog;
        fs::remove_all(caseDir);
    }

    std::printf("[MUTATION] seed %u, cases %u to %u: loaded / failed cleanly:", seed, first, first + count - 1);
    for (u32 kind = 0; kind < KIND_COUNT; kind++)
        std::printf(" %s %u/%u", KIND_NAMES[kind], outcomes[kind][1], outcomes[kind][0]);
    std::printf("\n");
}

} // namespace pondwick::test
