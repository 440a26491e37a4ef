// Checks the synthesised sound effects and music in res/: every file decodes
// through the same SDL_mixer path the game uses, at 44 100 Hz, audible and
// without clipping; effects start at once; looped pieces meet at their seam;
// and the generator gives the same bytes on every run.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/asset_list.h"
#include "engine/limiter.h"
#include "engine/music.h"
#include "engine/sdl.h"
#include "engine/sound.h"
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int RATE = 44100;

// Every sound of the game's asset list.
constexpr const auto& EFFECT_NAMES = pondwick::SOUND_NAMES;

struct MusicCase {
    const char* name;
    bool isLoop;
    double minSeconds;
    double maxSeconds;
};

// The title and the game piece run one to two minutes; the others have no
// fixed length but must be long enough to be music.
const MusicCase MUSIC_CASES[] = {
    {"title", false, 60, 120},
    {"cutscene", true, 20, 180},
    {"wind", true, 10, 180},
    {"game", true, 60, 120},
    {"victory", false, 2, 30},
};

// Decoded audio as floats in -1..1, one vector per channel.
struct Decoded {
    int channels = 0;
    int fileRate = 0;
    std::vector<float> left;
    std::vector<float> right;
};

std::vector<unsigned char> file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads channel count and sample rate from the Vorbis identification header,
// which sits in the first Ogg page: 27-byte page header, a one-entry segment
// table, then "\x01vorbis", version (4), channels (1), rate (4, little-endian).
bool vorbis_header_read(const std::vector<unsigned char>& bytes, int* channels, int* rate)
{
    if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "OggS")
        return false;
    size_t packet = 27 + bytes[26];
    if (bytes.size() < packet + 16 || bytes[packet] != 1 || std::string(bytes.begin() + packet + 1, bytes.begin() + packet + 7) != "vorbis")
        return false;
    *channels = bytes[packet + 11];
    *rate = bytes[packet + 12] | bytes[packet + 13] << 8 | bytes[packet + 14] << 16 | bytes[packet + 15] << 24;
    return true;
}

class SfxAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(RATE, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, RATE);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
    }
    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // Decodes with Mix_LoadWAV, as the game loads its effects.
    static bool decode(const std::string& path, Decoded* out)
    {
        std::vector<unsigned char> bytes = file_bytes(path);
        if (!vorbis_header_read(bytes, &out->channels, &out->fileRate))
            return false;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            return false;
        const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        size_t frames = chunk->alen / 4;
        out->left.resize(frames);
        out->right.resize(frames);
        for (size_t i = 0; i < frames; ++i) {
            out->left[i] = s[2 * i] / 32768.0f;
            out->right[i] = s[2 * i + 1] / 32768.0f;
        }
        Mix_FreeChunk(chunk);
        return true;
    }
};

double peak_db(const Decoded& d)
{
    float p = 0;
    for (float v : d.left)
        p = std::max(p, std::fabs(v));
    for (float v : d.right)
        p = std::max(p, std::fabs(v));
    return 20 * std::log10(p + 1e-9);
}

// RMS of the loudest window, in dBFS.
double loudest_rms_db(const std::vector<float>& x, double seconds)
{
    size_t w = (size_t)(seconds * RATE);
    double sum = 0, best = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += (double)x[i] * x[i];
        if (i >= w)
            sum -= (double)x[i - w] * x[i - w];
        best = std::max(best, sum);
    }
    return 10 * std::log10(best / (double)w + 1e-12);
}

double rms_db(const std::vector<float>& x, size_t from, size_t count)
{
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += (double)x[i] * x[i];
    return 10 * std::log10(sum / (double)count + 1e-12);
}

// Mean square of the sample-to-sample difference over mean square of the
// signal: grows with the share of high frequencies.
double brightness(const std::vector<float>& x)
{
    double e = 0, d = 0;
    for (size_t i = 1; i < x.size(); ++i) {
        e += (double)x[i] * x[i];
        d += (double)(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
    }
    return d / e;
}

std::string sound_path(const char* name)
{
    return std::string("res/sound/") + name + ".ogg";
}
std::string music_path(const char* name)
{
    return std::string("res/music/") + name + ".ogg";
}

TEST_F(SfxAssets, EveryEffectDecodesMonoAt44100AudibleAndBelowMinusOneDbfs)
{
    for (const char* name : EFFECT_NAMES) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(decode(sound_path(name), &d));
        EXPECT_EQ(d.fileRate, RATE);
        EXPECT_EQ(d.channels, 1);
        EXPECT_GT(d.left.size(), (size_t)(0.01 * RATE));
        EXPECT_LT(d.left.size(), (size_t)(4.0 * RATE));
        double peak = peak_db(d);
        EXPECT_LT(peak, -1.0);
        EXPECT_GT(peak, -20.0);
    }
}

TEST_F(SfxAssets, EffectsStartWithinFiveMilliseconds)
{
    for (const char* name : EFFECT_NAMES) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(decode(sound_path(name), &d));
        size_t first = 0;
        while (first < d.left.size() && std::fabs(d.left[first]) < 0.01f)
            ++first; // -40 dBFS
        EXPECT_LE(first, (size_t)(0.005 * RATE));
    }
}

// Balance: no effect startles (loud short-term level) and none vanishes.
// The blip repeats every 45 ms under narration, so it must also be short and
// the softest of all.
TEST_F(SfxAssets, EffectLevelsStayInOneBandWithTheBlipSoftestAndShort)
{
    double blip = 0, softest_other = 0;
    for (const char* name : EFFECT_NAMES) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(decode(sound_path(name), &d));
        double level = loudest_rms_db(d.left, std::min(0.1, d.left.size() / (double)RATE));
        EXPECT_LT(level, -10.0);
        EXPECT_GT(level, -36.0);
        if (std::string(name) == "blip") {
            blip = level;
            EXPECT_LT(d.left.size(), (size_t)(0.045 * RATE));
        } else {
            softest_other = std::min(softest_other, level);
        }
    }
    EXPECT_LT(blip, softest_other);
}

TEST_F(SfxAssets, MedalsGetBrighterFromBronzeToGold)
{
    double b[3];
    const char* medals[3] = {"bronze", "silver", "gold"};
    for (int i = 0; i < 3; ++i) {
        Decoded d;
        ASSERT_TRUE(decode(sound_path(medals[i]), &d));
        b[i] = brightness(d.left);
    }
    EXPECT_LT(b[0], b[1]);
    EXPECT_LT(b[1], b[2]);
}

TEST_F(SfxAssets, EveryPieceDecodesStereoAt44100WithItsLengthAndHeadroom)
{
    for (const MusicCase& c : MUSIC_CASES) {
        SCOPED_TRACE(c.name);
        Decoded d;
        ASSERT_TRUE(decode(music_path(c.name), &d));
        EXPECT_EQ(d.fileRate, RATE);
        EXPECT_EQ(d.channels, 2);
        double seconds = d.left.size() / (double)RATE;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        double peak = peak_db(d);
        EXPECT_LT(peak, -1.0);
        EXPECT_GT(peak, -20.0);
        EXPECT_GT(loudest_rms_db(d.left, 3.0), -40.0);
    }
}

// At the seam of a looped piece the step from the last sample to the first
// must look like any other step of the piece (no click), and neither the end
// nor the start may fade towards silence (no gap when it wraps round).
TEST_F(SfxAssets, LoopedPiecesMeetAtTheirSeam)
{
    for (const MusicCase& c : MUSIC_CASES) {
        if (!c.isLoop)
            continue;
        SCOPED_TRACE(c.name);
        Decoded d;
        ASSERT_TRUE(decode(music_path(c.name), &d));
        for (const std::vector<float>* ch : {&d.left, &d.right}) {
            const std::vector<float>& x = *ch;
            size_t n = x.size();
            std::vector<float> steps(n - 1);
            for (size_t i = 1; i < n; ++i)
                steps[i - 1] = std::fabs(x[i] - x[i - 1]);
            size_t at = steps.size() * 999 / 1000;
            std::nth_element(steps.begin(), steps.begin() + at, steps.end());
            float p999 = steps[at];
            float seam = std::fabs(x[0] - x[n - 1]);
            EXPECT_LE(seam, p999) << "seam step " << seam << ", 99.9th percentile " << p999;
            double mean = rms_db(x, 0, n);
            size_t window = RATE / 20;
            EXPECT_GT(rms_db(x, n - window, window), mean - 12.0);
            EXPECT_GT(rms_db(x, 0, window), mean - 12.0);
        }
    }
}

// Runs the generator for a few effects and pieces (randomised noise among
// them) into two fresh folders and compares the files byte for byte.
TEST(SfxGenerator, TwoRunsWriteIdenticalBytes)
{
    const char* const names[] = {"blip", "gold", "lunge2", "gurgle2", "appear", "foresight", "wind", "victory"};
    namespace fs = std::filesystem;
    fs::path base = fs::temp_directory_path() / ("sfxgen_test_" + std::to_string(::getpid()));
    fs::path dirs[2] = {base / "a", base / "b"};
    for (const fs::path& dir : dirs) {
        std::string cmd = "tools/sfxgen/sfxgen " + dir.string();
        for (const char* n : names)
            cmd += std::string(" ") + n;
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    for (const char* n : names) {
        SCOPED_TRACE(n);
        bool isMusic = std::string(n) == "wind" || std::string(n) == "victory";
        std::string rel = std::string(isMusic ? "music/" : "sound/") + n + ".ogg";
        std::vector<unsigned char> a = file_bytes((dirs[0] / rel).string());
        std::vector<unsigned char> b = file_bytes((dirs[1] / rel).string());
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == b);
    }
    fs::remove_all(base);
}

// ---------------------------------------------------------------- the game's mix

// The mix as the game plays it: every channel at its volume, summed and clipped to 16 bits as
// SDL_mixer does, then the game's limiter. Figures are printed for the record.
double volume_db(int volume)
{
    return 20 * std::log10(volume / (double)MIX_MAX_VOLUME);
}

struct MixInput {
    const Decoded* decoded;
    size_t from; // first frame used
    int volume;
};

// Peak of the mix in dBFS, before (clipped sum) and after the limiter, over `frames` frames.
void mix_peaks_get(const std::vector<MixInput>& inputs, size_t frames, double* before, double* after)
{
    std::vector<int16_t> mix(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            double sum = 0;
            for (const MixInput& in : inputs) {
                const std::vector<float>& x = c == 0 ? in.decoded->left : in.decoded->right;
                if (in.from + i < x.size())
                    sum += x[in.from + i] * 32768.0 * in.volume / MIX_MAX_VOLUME;
            }
            mix[2 * i + c] = (int16_t)std::clamp(sum, -32768.0, 32767.0);
        }
    }
    int peak = 0;
    for (int16_t v : mix)
        peak = std::max(peak, std::abs((int)v));
    *before = 20 * std::log10(peak / 32768.0 + 1e-9);
    pondwick::Limiter limiter;
    pondwick::limiter_init(&limiter, pondwick::LIMITER_RATE_DEFAULT);
    pondwick::limiter_process(&limiter, mix.data(), (pondwick::u32)frames, 2);
    peak = 0;
    for (int16_t v : mix)
        peak = std::max(peak, std::abs((int)v));
    *after = 20 * std::log10(peak / 32768.0 + 1e-9);
}

// Frame where the loudest `seconds` window of the piece begins.
size_t loudest_window_start(const std::vector<float>& x, double seconds)
{
    size_t w = (size_t)(seconds * RATE), best = 0;
    double sum = 0, bestSum = -1;
    for (size_t i = 0; i < x.size(); ++i) {
        sum += (double)x[i] * x[i];
        if (i >= w)
            sum -= (double)x[i - w] * x[i - w];
        if (i + 1 >= w && sum > bestSum)
            bestSum = sum, best = i + 1 - w;
    }
    return best;
}

// Time up starts the tick, a gurgle, the finish and the appear together over the game music
// at its loudest; a magnet burst fills every channel with pickups. Neither may pass -1 dBFS.
TEST_F(SfxAssets, TheWorstMixesStayAtOrUnderMinusOneDbfs)
{
    Decoded game, tick, gurgle, finish, appear, pickup;
    ASSERT_TRUE(decode(music_path("game"), &game));
    ASSERT_TRUE(decode(sound_path("lowTimerTick"), &tick));
    ASSERT_TRUE(decode(sound_path("gurgle"), &gurgle));
    ASSERT_TRUE(decode(sound_path("finish"), &finish));
    ASSERT_TRUE(decode(sound_path("appear"), &appear));
    ASSERT_TRUE(decode(sound_path("foodCollect"), &pickup));
    const size_t musicFrom = loudest_window_start(game.left, 0.5);
    const size_t frames = RATE / 2;
    struct Case {
        const char* name;
        std::vector<MixInput> inputs;
    };
    std::vector<MixInput> magnet = {{&game, musicFrom, pondwick::MUSIC_VOLUME}};
    for (int channel = 0; channel < 8; ++channel)
        magnet.push_back({&pickup, 0, pondwick::SOUND_VOLUME});
    const Case cases[] = {
        {"time up",
         {{&game, musicFrom, pondwick::MUSIC_VOLUME},
          {&tick, 0, pondwick::SOUND_VOLUME},
          {&gurgle, 0, pondwick::SOUND_VOLUME},
          {&finish, 0, pondwick::SOUND_VOLUME},
          {&appear, 0, pondwick::SOUND_VOLUME}}},
        {"magnet burst, eight pickups at once", magnet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double before = 0, after = 0;
        mix_peaks_get(c.inputs, frames, &before, &after);
        std::printf("[MIX] %s: peak %.2f dBFS before the limiter, %.2f dBFS out\n", c.name, before, after);
        EXPECT_LE(after, -1.0);
    }
}

// Food pickup and lunge, the effects a player acts on, stand clearly over the game music at
// the game's volumes: their loudest tenth of a second over the music's loudest three seconds.
TEST_F(SfxAssets, PickupAndLungeStandClearlyOverTheGameMusic)
{
    Decoded game;
    ASSERT_TRUE(decode(music_path("game"), &game));
    const double music = loudest_rms_db(game.left, 3.0) + volume_db(pondwick::MUSIC_VOLUME);
    for (const char* name : {"foodCollect", "lunge", "lunge2", "lunge3"}) {
        SCOPED_TRACE(name);
        Decoded d;
        ASSERT_TRUE(decode(sound_path(name), &d));
        const double effect = loudest_rms_db(d.left, 0.1) + volume_db(pondwick::SOUND_VOLUME);
        std::printf("[MIX] %s %.1f dBFS RMS over the game music at %.1f dBFS RMS: %+.1f dB\n", name, effect, music,
                    effect - music);
        EXPECT_GE(effect - music, 5.0);
    }
}

// What a stereo device receives of the music over the first `seconds` of a piece: the piece at
// the game's music volume, widened by SDL to the game's output channels as the mixer plays it,
// then taken back to two as SDL gives it to a stereo device, clipped to 16 bits and limited.
std::vector<int16_t> stereo_device_music_get(const Decoded& piece, double seconds)
{
    const size_t frames = std::min(piece.left.size(), (size_t)(seconds * RATE));
    const int channels = pondwick::SDL_AUDIO_CHANNELS;
    std::vector<int16_t> wide(frames * (size_t)channels);
    SDL_AudioCVT up;
    EXPECT_GE(SDL_BuildAudioCVT(&up, AUDIO_S16SYS, 2, RATE, AUDIO_S16SYS, (Uint8)channels, RATE), 0);
    std::vector<int16_t> buffer(frames * 2 * (size_t)std::max(1, up.len_mult) * (size_t)channels);
    for (size_t i = 0; i < frames; ++i) {
        buffer[2 * i] = (int16_t)std::clamp(piece.left[i] * 32768.0 * pondwick::MUSIC_VOLUME / MIX_MAX_VOLUME, -32768.0, 32767.0);
        buffer[2 * i + 1] = (int16_t)std::clamp(piece.right[i] * 32768.0 * pondwick::MUSIC_VOLUME / MIX_MAX_VOLUME, -32768.0, 32767.0);
    }
    up.buf = reinterpret_cast<Uint8*>(buffer.data());
    up.len = (int)(frames * 2 * sizeof(int16_t));
    if (up.needed)
        SDL_ConvertAudio(&up);
    SDL_AudioCVT down;
    EXPECT_GE(SDL_BuildAudioCVT(&down, AUDIO_S16SYS, (Uint8)channels, RATE, AUDIO_S16SYS, 2, RATE), 0);
    down.buf = up.buf;
    down.len = (int)(frames * (size_t)channels * sizeof(int16_t));
    if (down.needed)
        SDL_ConvertAudio(&down);
    std::vector<int16_t> out(buffer.begin(), buffer.begin() + (std::ptrdiff_t)(frames * 2));
    pondwick::Limiter limiter;
    pondwick::limiter_init(&limiter, pondwick::LIMITER_RATE_DEFAULT);
    pondwick::limiter_process(&limiter, out.data(), (pondwick::u32)frames, 2);
    return out;
}

double samples_rms_db(const std::vector<int16_t>& x)
{
    double sum = 0;
    for (int16_t v : x)
        sum += (double)v * v;
    return 10 * std::log10(sum / (32768.0 * 32768.0 * (double)std::max<size_t>(x.size(), 1)) + 1e-12);
}

double samples_peak_db(const std::vector<int16_t>& x)
{
    int peak = 0;
    for (int16_t v : x)
        peak = std::max(peak, std::abs((int)v));
    return 20 * std::log10(peak / 32768.0 + 1e-9);
}

// The music is heard: as a stereo device receives it from the game, the level music's first half
// minute has an RMS of at least -26 dBFS, and every other piece's first half minute (or the whole
// of a shorter one) is within 3 dB of it, without passing -1 dBFS.
TEST_F(SfxAssets, EveryPieceIsHeardAsLoudAsTheLevelMusicOnAStereoDevice)
{
    Decoded game;
    ASSERT_TRUE(decode(music_path("game"), &game));
    const double level = samples_rms_db(stereo_device_music_get(game, 30.0));
    std::printf("[MIX] level music on a stereo device (%d output channels), first 30 s: %.1f dBFS RMS\n",
                pondwick::SDL_AUDIO_CHANNELS, level);
    EXPECT_GE(level, -26.0);
    for (const MusicCase& c : MUSIC_CASES) {
        SCOPED_TRACE(c.name);
        Decoded d;
        ASSERT_TRUE(decode(music_path(c.name), &d));
        const std::vector<int16_t> heard = stereo_device_music_get(d, 30.0);
        const double rms = samples_rms_db(heard);
        const double peak = samples_peak_db(heard);
        std::printf("[MIX] %s music on a stereo device, first 30 s: %.1f dBFS RMS (%+.1f dB from the level "
                    "music), peak %.1f dBFS\n",
                    c.name, rms, rms - level, peak);
        EXPECT_NEAR(rms, level, 3.0);
        EXPECT_LE(peak, -1.0);
    }
}

// The title screen is not silent at first: its music is heard within the first second.
TEST_F(SfxAssets, TheTitleMusicIsHeardWithinASecond)
{
    Decoded title;
    ASSERT_TRUE(decode(music_path("title"), &title));
    const double first = rms_db(title.left, RATE / 2, RATE / 2); // from 0.5 s to 1 s
    const double loudest = loudest_rms_db(title.left, 3.0);
    std::printf("[MIX] title music from 0.5 s to 1 s: %.1f dBFS RMS (loudest 3 s: %.1f)\n", first, loudest);
    EXPECT_GT(first, loudest - 12.0);
}

} // namespace
