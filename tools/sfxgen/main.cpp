// sfxgen: synthesises every sound effect and music piece of the game and
// writes them as Ogg Vorbis files.
//
//   sfxgen <res_dir> [--report] [name ...]
//
// Writes <res_dir>/sound/<effect>.ogg and <res_dir>/music/<piece>.ogg; with
// names, only those files. The output depends on nothing but this program,
// so two runs give identical bytes.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "effects.h"
#include "encode.h"
#include "music.h"

using namespace sfx;

// No effect or piece may peak above this after levelling; Vorbis adds a
// little overshoot on top, which stays well below -1 dBFS.
static constexpr double EFFECT_PEAK_LIMIT_DB = -3.0;
static constexpr double MUSIC_PEAK_LIMIT_DB = -3.5;
// Effects are levelled by loudness over one short gesture. Music is levelled by its plain RMS
// over the first half minute, so every piece starts as loud as the others; a piece whose
// peaks would pass the limit has them brought down instead.
static constexpr double EFFECT_WINDOW = 0.3;
static constexpr double MUSIC_START_SECONDS = 30.0;
static constexpr float EFFECT_QUALITY = 0.4f;
static constexpr float MUSIC_QUALITY = 0.3f;

struct Job {
    const EffectDef* effect;
    const MusicDef* music;
};

static bool _level(double loud, double peak, double target, double limit_db, double* gain, bool report,
                   const char* name)
{
    double g = db_gain(target - loud);
    double limit = db_gain(limit_db);
    bool capped = peak * g > limit;
    if (capped)
        g = limit / peak;
    *gain = g;
    if (report)
        printf("%-14s loud %6.1f dB -> %6.1f  peak %6.1f dBFS%s\n", name, loud + 20 * std::log10(g), target,
               20 * std::log10(peak * g + 1e-12), capped ? "  (peak-limited)" : "");
    return capped;
}

static bool _run(const Job& job, const std::string& res, bool report)
{
    if (job.effect) {
        Rng rng(name_seed(job.effect->name));
        Mono m = job.effect->make(&rng);
        double gain;
        _level(loudness_db(m, EFFECT_WINDOW), peak_of(m), job.effect->loudness, EFFECT_PEAK_LIMIT_DB, &gain,
               report, job.effect->name);
        scale(&m, gain);
        return ogg_write(res + "/sound/" + job.effect->name + ".ogg", {&m}, EFFECT_QUALITY);
    }
    Stereo s = job.music->make();
    // Limiting takes a little off the RMS, so the gain is found again a few times.
    const double limit = db_gain(MUSIC_PEAK_LIMIT_DB);
    for (int pass = 0; pass < 4; ++pass) {
        scale(&s, db_gain(job.music->loudness - rms_start_db(s, MUSIC_START_SECONDS)));
        if (peak_of(s) > limit)
            peaks_limit(&s, limit, job.music->isLoop);
    }
    if (report)
        printf("%-14s RMS of the first %.0f s %6.1f dBFS -> %6.1f  peak %6.1f dBFS\n", job.music->name,
               MUSIC_START_SECONDS, rms_start_db(s, MUSIC_START_SECONDS), job.music->loudness,
               20 * std::log10(peak_of(s) + 1e-12));
    // For inspecting a mix before encoding: SFXGEN_RAW=1 also writes the left
    // channel as raw 32-bit floats beside the music folder.
    if (getenv("SFXGEN_RAW")) {
        FILE* f = fopen((res + "/" + job.music->name + ".raw").c_str(), "wb");
        if (f) {
            fwrite(s.l.data(), 4, s.l.size(), f);
            fclose(f);
        }
    }
    return ogg_write(res + "/music/" + job.music->name + ".ogg", {&s.l, &s.r}, MUSIC_QUALITY);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: sfxgen <res_dir> [--report] [name ...]\n");
        return 2;
    }
    std::string res = argv[1];
    bool report = false;
    std::vector<std::string> only;
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "--report") == 0)
            report = true;
        else
            only.push_back(argv[i]);
    }
    auto wanted = [&](const char* name) {
        if (only.empty())
            return true;
        for (const std::string& o : only)
            if (o == name)
                return true;
        return false;
    };
    // Longest jobs first, so the two workers finish together.
    std::vector<Job> jobs;
    for (int i = 0; i < MUSIC_COUNT; ++i)
        if (wanted(MUSICS[i].name))
            jobs.push_back({nullptr, &MUSICS[i]});
    for (int i = 0; i < EFFECT_COUNT; ++i)
        if (wanted(EFFECTS[i].name))
            jobs.push_back({&EFFECTS[i], nullptr});
    if (jobs.size() != (only.empty() ? (size_t)(MUSIC_COUNT + EFFECT_COUNT) : only.size())) {
        fprintf(stderr, "sfxgen: unknown name among the arguments\n");
        return 2;
    }

    std::error_code ec;
    std::filesystem::create_directories(res + "/sound", ec);
    std::filesystem::create_directories(res + "/music", ec);

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
            if (!_run(jobs[i], res, report))
                failed = true;
    };
    // The build machine has two cores; each job is independent and
    // deterministic, so the order in which they finish does not matter.
    std::thread helper(worker);
    worker();
    helper.join();
    return failed ? 1 : 0;
}
