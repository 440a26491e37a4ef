#pragma once
// The player's progress on disk: each level's status, medal time and score, and the mute
// setting, kept in one small text file that a person can read and edit:
//
//   # Pondwick progress. ...
//   pondwick-progress 1
//   muted no
//   level 1 silver 5010 412
//   level 2 unlocked -1 -1
//   ...
//   level 5 locked -1 -1
//   end
//
// A level line holds the level's number (1 to 5), its status (locked, unlocked, bronze,
// silver, gold), the medal time in ticks (-1 before any attempt, 0 for an attempt without
// medal) and the score (-1 before any attempt). Lines starting with '#' and blank lines are
// ignored; words are read without regard to case. The closing "end" line tells a whole file
// from one cut short.
//
// A damaged file is not thrown away: every level line in it that reads is kept, the rest
// starts afresh, and a level whose line is lost opens only when the kept line before it holds
// a medal. A file of another version, or one too large to be ours, is refused whole.
//
// The file lives in the folder named by PONDWICK_DATA_DIR when that is set (tests always
// set it), otherwise in the user's data folder (SDL_GetPrefPath). It is replaced
// atomically: the new text goes to a temporary file beside it, is flushed to the disk,
// and is renamed over the old one, so a crash or a full disk never leaves half a file.
// A file that cannot be read whole is moved aside (".bad", ".bad.2", ...) and never overwritten.
// What went wrong is also kept as a short notice in plain words, which the title shows.

#include "base/types.h"
#include "game/progress.h" // LevelData, LEVEL_COUNT

namespace pondwick {

inline constexpr u32 SAVE_VERSION = 1;
inline constexpr const char* SAVE_FILE_NAME = "progress.txt";
inline constexpr const char* SAVE_DATA_DIR_VARIABLE = "PONDWICK_DATA_DIR";
// Names for SDL_GetPrefPath: no organisation, so the folder is ~/.local/share/pondwick/ on Linux.
inline constexpr const char* SAVE_PREF_ORG = "";
inline constexpr const char* SAVE_PREF_APP = "pondwick";
// A written file is a few hundred bytes; anything much larger is not ours.
inline constexpr u64 SAVE_SIZE_MAX = 16384;
inline constexpr u64 SAVE_PATH_SIZE = 4096;
// Limits of the values a file may hold: an hour of ticks, a six-digit score.
inline constexpr s32 SAVE_TIME_MAX = 216000;
inline constexpr s32 SAVE_SCORE_MAX = 999999;
// The notice for the player: a few sentences.
inline constexpr u64 SAVE_NOTICE_SIZE = 512;

// What is kept between runs.
struct SaveData {
    LevelData levelData[LEVEL_COUNT];
    bool isMuted;
};

// Why a saved text was refused.
enum SaveParseResult : u32 {
    SAVE_PARSE_OK = 0,
    SAVE_PARSE_EMPTY,     // no text at all, or only blanks and comments
    SAVE_PARSE_GARBLED,   // a line that is not ours, a bad number, a repeated or missing entry
    SAVE_PARSE_TRUNCATED, // the closing "end" line is missing: the file was cut short
    SAVE_PARSE_VERSION,   // written by a version of the game this one does not know
    SAVE_PARSE_RANGE,     // a value outside what the game can produce
    SAVE_PARSE_TOO_LARGE, // longer than SAVE_SIZE_MAX
    SAVE_PARSE_COUNT
};

// What a read of saved text found besides the progress.
struct SaveParseReport {
    SaveParseResult result;        // SAVE_PARSE_OK for a whole text, otherwise the first fault found
    u32 line;                      // the line of that fault, from 1; 0 when no line is to blame
    bool isRefused;                // refused whole (another version, too large): nothing was kept
    bool isLevelKept[LEVEL_COUNT]; // levels whose line read and was kept
    u32 keptLevelCount;
};

// Where progress goes and whether it can be written.
struct Save {
    char path[SAVE_PATH_SIZE];      // the progress file
    char directory[SAVE_PATH_SIZE]; // its folder
    char notice[SAVE_NOTICE_SIZE];  // for the player, when progress could not be read whole or will not be saved; empty otherwise
    bool isLocated;                 // the folder exists: a file in it can be read
    bool isEnabled;                 // it can be written; false: the game runs without saving (already said so)
    bool isInitialized;
};

// Fills `data` with a fresh start: level 1 open, the rest locked, nothing attempted, sound on.
void save_data_fresh_set(SaveData* data);
// Parses a saved text of `size` bytes (need not be terminated). On SAVE_PARSE_OK `data` holds
// the progress. Otherwise it holds what could be kept: every level line that reads, a fresh
// start for the rest (nothing at all when the text is refused whole). `report`, when not
// null, says what was found and kept.
SaveParseResult save_parse(const char* text, u64 size, SaveData* data, SaveParseReport* report);
// A few words naming a parse result, for log lines ("garbled", "cut short", ...).
const char* save_parse_result_text(SaveParseResult result);
// Writes the text of `data` into `buffer`, terminated; returns its length without the
// terminator, or 0 when `capacity` is too small.
u64 save_format(const SaveData* data, char* buffer, u64 capacity);

// Finds the folder (PONDWICK_DATA_DIR, else SDL_GetPrefPath) and checks it can be written.
// Returns false, after one "[WARNING]" line, when the game must run without saving.
bool save_init(Save* save);
// Reads the progress file into `data` (also from a folder that cannot be written). A
// missing file or folder gives a fresh start. A file that cannot be read whole gives what of it
// reads (or a fresh start), a "[WARNING]" line and a notice, and is moved aside; what was kept
// is written at once into a new file. Returns true when any progress came from the file.
bool save_load(Save* save, SaveData* data);
// Replaces the progress file atomically. On failure logs one "[WARNING]" line and stops
// saving for the rest of the run. Returns false when nothing was written.
bool save_write(Save* save, const SaveData* data);
// The notice for the player, or null when there is nothing to tell.
const char* save_notice_get(const Save* save);
// The player has seen the notice: it is not shown again (a later failure makes a new one).
void save_notice_clear(Save* save);
// Deletes the progress file, so the next start is fresh. False when it exists and cannot be deleted.
bool save_reset(Save* save);
void save_free(Save* save);

} // namespace pondwick
