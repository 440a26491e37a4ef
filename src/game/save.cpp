#include "game/save.h"

#include "engine/log.h"

#include <SDL2/SDL.h> // SDL_GetPrefPath

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>    // open: the temporary file and the folder to flush
#include <sys/stat.h> // stat: is the data folder a folder
#include <unistd.h>   // fsync, link, unlink, close

namespace pondwick {

static constexpr const char* SAVE_HEADER = "pondwick-progress";
static constexpr const char* SAVE_END = "end";
static constexpr const char* SAVE_TEMPORARY_SUFFIX = ".tmp";
// Indexed by LevelStatus.
static constexpr const char* SAVE_STATUS_NAMES[] = {"unlocked", "locked", "bronze", "silver", "gold"};
static constexpr u32 SAVE_STATUS_COUNT = sizeof(SAVE_STATUS_NAMES) / sizeof(SAVE_STATUS_NAMES[0]);
static_assert(SAVE_STATUS_COUNT == LEVEL_STATUS_COUNT, "one name per level status");
static constexpr const char* SAVE_PARSE_RESULT_TEXTS[SAVE_PARSE_COUNT] = {
    "whole", "empty", "garbled", "cut short", "of an unknown version", "out of range", "too large"};
// A damaged file goes to ".bad", then ".bad.2" up to this many, never over an earlier one.
static constexpr u32 SAVE_BAD_COPIES_MAX = 99;
// The longest line has five words; one more tells a line with too many.
static constexpr u32 SAVE_WORDS_MAX = 6;
// Ten digits hold every value up to the limits with room to refuse larger ones.
static constexpr u64 SAVE_DIGITS_MAX = 10;

// The notice when saving stops: at start-up for want of a folder, or when a write failed.
static constexpr const char* SAVE_NOTICE_NO_FOLDER = "Progress will not be saved: its folder cannot be used.";
static constexpr const char* SAVE_NOTICE_WRITE_FAILED =
    "Progress could not be saved, and will not be saved for the rest of this run.";

static const char SAVE_COMMENT[] =
    "# Pondwick progress. Delete this file, or start the game with --reset-progress, to begin afresh.\n"
    "# Each level: its number, status (locked, unlocked, bronze, silver, gold), medal time in ticks\n"
    "# (60 to the second shown; 0 without medal, -1 before any attempt) and score (-1 before any attempt).\n";

struct SaveWord {
    const char* start;
    u64 length;
};

// What the parser has seen so far.
struct SaveParser {
    SaveData data;
    SaveParseReport report;
    bool isHeader; // a header line was read, or the first line that should have been one is behind
    bool isMuted;
    bool isEnd;
    bool isLevel[LEVEL_COUNT];
};

static bool _save_is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into words; returns how many (SAVE_WORDS_MAX means "too many").
static u32 _save_words_split(const char* line, u64 length, SaveWord* words)
{
    u32 count = 0;
    u64 i = 0;
    while (i < length && count < SAVE_WORDS_MAX) {
        while (i < length && _save_is_blank(line[i]))
            i++;
        if (i == length)
            break;
        const u64 start = i;
        while (i < length && !_save_is_blank(line[i]))
            i++;
        words[count++] = {line + start, i - start};
    }
    return count;
}

// Words compare without regard to case: "Silver" and "END" read as "silver" and "end".
static bool _save_word_is(const SaveWord* word, const char* text)
{
    const u64 length = std::strlen(text);
    if (word->length != length)
        return false;
    for (u64 i = 0; i < length; i++) {
        char c = word->start[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != text[i])
            return false;
    }
    return true;
}

// An optional minus and one to SAVE_DIGITS_MAX digits, nothing else.
static bool _save_word_number_get(const SaveWord* word, s64* value)
{
    u64 i = 0;
    const bool isNegative = word->length > 0 && word->start[0] == '-';
    if (isNegative)
        i++;
    const u64 digits = word->length - i;
    if (digits == 0 || digits > SAVE_DIGITS_MAX)
        return false;
    s64 result = 0;
    for (; i < word->length; i++) {
        const char c = word->start[i];
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    *value = isNegative ? -result : result;
    return true;
}

// Control characters never appear in a file the game wrote (tabs and CR are taken as blanks).
static bool _save_line_is_text(const char* line, u64 length)
{
    for (u64 i = 0; i < length; i++) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
            return false;
    }
    return true;
}

// "level N status time score"
static SaveParseResult _save_level_parse(SaveParser* parser, const SaveWord* words, u32 count)
{
    if (count != 5)
        return SAVE_PARSE_GARBLED;
    s64 number = 0;
    s64 time = 0;
    s64 score = 0;
    if (!_save_word_number_get(&words[1], &number) || !_save_word_number_get(&words[3], &time) ||
        !_save_word_number_get(&words[4], &score))
        return SAVE_PARSE_GARBLED;
    u32 status = SAVE_STATUS_COUNT;
    for (u32 i = 0; i < SAVE_STATUS_COUNT; i++) {
        if (_save_word_is(&words[2], SAVE_STATUS_NAMES[i]))
            status = i;
    }
    if (status == SAVE_STATUS_COUNT)
        return SAVE_PARSE_GARBLED;
    if (number < 1 || number > LEVEL_COUNT)
        return SAVE_PARSE_RANGE;
    const u32 index = static_cast<u32>(number - 1);
    // A level is kept once: a second line for it is not ours, and the first one stands.
    if (parser->isLevel[index])
        return SAVE_PARSE_GARBLED;
    if (time < -1 || time > SAVE_TIME_MAX || score < -1 || score > SAVE_SCORE_MAX)
        return SAVE_PARSE_RANGE;
    // Time and score are written together: both -1 before the first attempt, both set after it.
    if ((time == -1) != (score == -1))
        return SAVE_PARSE_RANGE;
    // The first level is always open; a locked one would leave nothing to play.
    if (index == 0 && status == LEVEL_STATUS_LOCKED)
        return SAVE_PARSE_RANGE;
    parser->isLevel[index] = true;
    parser->data.levelData[index] = {static_cast<LevelStatus>(status), static_cast<s32>(time), static_cast<s32>(score)};
    return SAVE_PARSE_OK;
}

// "pondwick-progress VERSION"
static SaveParseResult _save_header_parse(SaveParser* parser, const SaveWord* words, u32 count)
{
    s64 version = 0;
    if (count != 2 || !_save_word_number_get(&words[1], &version))
        return SAVE_PARSE_GARBLED;
    if (version != SAVE_VERSION)
        return SAVE_PARSE_VERSION;
    if (parser->isHeader)
        return SAVE_PARSE_GARBLED;
    parser->isHeader = true;
    return SAVE_PARSE_OK;
}

static SaveParseResult _save_line_parse(SaveParser* parser, const SaveWord* words, u32 count)
{
    // A header wherever it stands: one naming another version refuses the whole file.
    if (_save_word_is(&words[0], SAVE_HEADER))
        return _save_header_parse(parser, words, count);
    if (parser->isEnd)
        return SAVE_PARSE_GARBLED;
    if (_save_word_is(&words[0], "level"))
        return _save_level_parse(parser, words, count);
    if (_save_word_is(&words[0], "muted")) {
        if (count != 2 || parser->isMuted)
            return SAVE_PARSE_GARBLED;
        if (_save_word_is(&words[1], "yes"))
            parser->data.isMuted = true;
        else if (_save_word_is(&words[1], "no"))
            parser->data.isMuted = false;
        else
            return SAVE_PARSE_GARBLED;
        parser->isMuted = true;
        return SAVE_PARSE_OK;
    }
    if (_save_word_is(&words[0], SAVE_END) && count == 1) {
        // Whatever follows the end is not ours, even when the end came too early.
        parser->isEnd = true;
        for (u32 i = 0; i < LEVEL_COUNT; i++) {
            if (!parser->isLevel[i])
                return SAVE_PARSE_GARBLED;
        }
        if (!parser->isMuted)
            return SAVE_PARSE_GARBLED;
        return SAVE_PARSE_OK;
    }
    return SAVE_PARSE_GARBLED;
}

// The first fault is the one reported; later ones only add to what is dropped.
static void _save_fault_set(SaveParser* parser, SaveParseResult result, u32 line)
{
    if (parser->report.result != SAVE_PARSE_OK)
        return;
    parser->report.result = result;
    parser->report.line = line;
}

// Levels without a kept line (only in a damaged text) start afresh, locked but for level 1;
// one opens only when the kept line before it holds a medal, as passing that level would
// have opened it. Nothing is opened on a guess.
static void _save_salvage_finish(SaveParser* parser)
{
    LevelData* levelData = parser->data.levelData;
    for (u32 i = 1; i < LEVEL_COUNT; i++) {
        if (!parser->isLevel[i] && parser->isLevel[i - 1] && levelData[i - 1].status >= LEVEL_STATUS_BRONZE)
            levelData[i].status = LEVEL_STATUS_UNLOCKED;
    }
    for (u32 i = 0; i < LEVEL_COUNT; i++) {
        parser->report.isLevelKept[i] = parser->isLevel[i];
        parser->report.keptLevelCount += parser->isLevel[i] ? 1 : 0;
    }
}

static bool _save_path_join(char* out, const char* first, const char* second)
{
    const int length = std::snprintf(out, SAVE_PATH_SIZE, "%s%s", first, second);
    return length >= 0 && static_cast<u64>(length) < SAVE_PATH_SIZE;
}

// Finds the folder and the file's path without touching the disk (SDL_GetPrefPath may
// create the user's data folder). False, with `reason` set, when there is none.
static bool _save_location_set(Save* save, const char** reason)
{
    const char* variable = std::getenv(SAVE_DATA_DIR_VARIABLE);
    if (variable != nullptr && variable[0] != '\0') {
        if (!_save_path_join(save->directory, variable, "")) {
            *reason = "the folder's name is too long";
            return false;
        }
    } else {
        char* pref = SDL_GetPrefPath(SAVE_PREF_ORG, SAVE_PREF_APP);
        if (pref == nullptr) {
            *reason = SDL_GetError();
            return false;
        }
        const bool isJoined = _save_path_join(save->directory, pref, "");
        SDL_free(pref);
        if (!isJoined) {
            *reason = "the folder's name is too long";
            return false;
        }
    }
    // One slash between folder and file, whether or not the folder's name ends in one.
    u64 length = std::strlen(save->directory);
    while (length > 1 && save->directory[length - 1] == '/')
        save->directory[--length] = '\0';
    const char* separator = save->directory[length - 1] == '/' ? "" : "/";
    char file[SAVE_PATH_SIZE];
    if (!_save_path_join(file, separator, SAVE_FILE_NAME) || !_save_path_join(save->path, save->directory, file)) {
        *reason = "the folder's name is too long";
        return false;
    }
    return true;
}

static void _save_temporary_path_get(const Save* save, char* out)
{
    if (!_save_path_join(out, save->path, SAVE_TEMPORARY_SUFFIX))
        out[0] = '\0';
}

// Adds a sentence or two to the player's notice (after any not yet shown).
static void _save_notice_add(Save* save, const char* text)
{
    const u64 length = std::strlen(save->notice);
    std::snprintf(save->notice + length, sizeof(save->notice) - length, "%s%s", length > 0 ? " " : "", text);
}

// "level 3", "levels 1 and 2", "levels 1, 2 and 4".
static void _save_kept_levels_text(const SaveParseReport* report, char* out, u64 size)
{
    u64 length = static_cast<u64>(std::snprintf(out, size, "%s", report->keptLevelCount == 1 ? "level" : "levels"));
    u32 written = 0;
    for (u32 i = 0; i < LEVEL_COUNT && length < size; i++) {
        if (!report->isLevelKept[i])
            continue;
        written++;
        const char* separator = written == 1 ? " " : written == report->keptLevelCount ? " and "
                                                                                       : ", ";
        length += static_cast<u64>(std::snprintf(out + length, size - length, "%s%u", separator, i + 1));
    }
}

// Moves a progress file that could not be read whole aside under the first free ".bad" name.
// A file that cannot be moved must not be overwritten either, so saving stops for this run.
// `report` says what of it was kept (null: nothing).
static void _save_set_aside(Save* save, const char* what, u32 line, const SaveParseReport* report)
{
    char why[128];
    if (line > 0)
        std::snprintf(why, sizeof(why), "%s at line %u", what, line);
    else
        std::snprintf(why, sizeof(why), "%s", what);
    char kept[64] = "";
    const bool isKept = report != nullptr && report->keptLevelCount > 0;
    if (isKept)
        _save_kept_levels_text(report, kept, sizeof(kept));
    // What the log says was done with the progress, and the notice's first sentence.
    char outcome[96];
    char notice[SAVE_NOTICE_SIZE];
    if (isKept) {
        std::snprintf(outcome, sizeof(outcome), "keeping %s", kept);
        std::snprintf(notice, sizeof(notice), "Some saved progress could not be read; %s %s kept.", kept,
                      report->keptLevelCount == 1 ? "was" : "were");
    } else {
        std::snprintf(outcome, sizeof(outcome), "starting afresh");
        std::snprintf(notice, sizeof(notice), "%s",
                      report != nullptr && report->result == SAVE_PARSE_VERSION
                          ? "Saved progress is from another version of the game, so the game starts afresh."
                          : "Saved progress could not be read, so the game starts afresh.");
    }

    const char* failure = "no free name";
    for (u32 copy = 1; copy <= SAVE_BAD_COPIES_MAX; copy++) {
        char suffix[16];
        if (copy == 1)
            std::snprintf(suffix, sizeof(suffix), ".bad");
        else
            std::snprintf(suffix, sizeof(suffix), ".bad.%u", copy);
        char bad[SAVE_PATH_SIZE];
        if (!_save_path_join(bad, save->path, suffix)) {
            failure = "the folder's name is too long";
            break;
        }
        // link refuses to replace an existing name, so an earlier copy is never lost.
        bool isMoved = false;
        if (link(save->path, bad) == 0) {
            isMoved = unlink(save->path) == 0;
        } else if (errno == EEXIST) {
            continue;
        } else {
            // Folders and file systems without hard links: rename, once the name is known to be free.
            if (access(bad, F_OK) == 0)
                continue;
            isMoved = rename(save->path, bad) == 0;
        }
        if (isMoved) {
            log_print("[WARNING] Saved progress is %s, %s; the file is kept as %s\n", why, outcome, bad);
            const char* slash = std::strrchr(bad, '/');
            char where[SAVE_NOTICE_SIZE];
            std::snprintf(where, sizeof(where), "The old file is kept as %.128s.", slash != nullptr ? slash + 1 : bad);
            _save_notice_add(save, notice);
            _save_notice_add(save, where);
            return;
        }
        failure = std::strerror(errno);
        break;
    }
    save->isEnabled = false;
    log_print("[WARNING] Saved progress is %s, %s; it cannot be moved aside (%s), so progress will not be saved: %s\n",
              why, outcome, failure, save->path);
    _save_notice_add(save, notice);
    _save_notice_add(save, "The old file could not be moved aside, so progress will not be saved.");
}

// A file the system refuses to read (a folder in its place, an I/O error) is set aside too,
// with the system's reason: "Saved progress is unreadable (Is a directory), ...".
static void _save_set_aside_unreadable(Save* save, const char* reason)
{
    char what[96];
    std::snprintf(what, sizeof(what), "unreadable (%s)", reason);
    _save_set_aside(save, what, 0, nullptr);
}

static void _save_write_fail(Save* save, const char* temporary, const char* reason)
{
    if (temporary[0] != '\0')
        unlink(temporary);
    save->isEnabled = false;
    log_print("[WARNING] Unable to save progress, the game goes on without saving: %s | %s\n", save->path, reason);
    _save_notice_add(save, SAVE_NOTICE_WRITE_FAILED);
}

void save_data_fresh_set(SaveData* data)
{
    std::memset(data, 0, sizeof(*data));
    for (u32 i = 0; i < LEVEL_COUNT; i++)
        data->levelData[i] = {i == 0 ? LEVEL_STATUS_UNLOCKED : LEVEL_STATUS_LOCKED, -1, -1};
    data->isMuted = false;
}

SaveParseResult save_parse(const char* text, u64 size, SaveData* data, SaveParseReport* report)
{
    SaveParser parser;
    std::memset(&parser, 0, sizeof(parser));
    save_data_fresh_set(&parser.data);
    if (text == nullptr)
        size = 0;

    // Refused whole: nothing of the text is kept.
    auto refuse = [&](SaveParseResult result, u32 line) {
        std::memset(&parser.report, 0, sizeof(parser.report));
        parser.report.result = result;
        parser.report.line = line;
        parser.report.isRefused = true;
        save_data_fresh_set(data);
        if (report != nullptr)
            *report = parser.report;
        return result;
    };
    if (size > SAVE_SIZE_MAX)
        return refuse(SAVE_PARSE_TOO_LARGE, 0);

    u32 number = 0;
    u64 position = 0;
    while (position < size) {
        const char* start = text + position;
        const void* newline = std::memchr(start, '\n', size - position);
        const u64 length = newline ? static_cast<u64>(static_cast<const char*>(newline) - start) : size - position;
        position += length + (newline ? 1 : 0);
        number++;

        SaveWord words[SAVE_WORDS_MAX];
        const u32 count = _save_words_split(start, length, words);
        if (!_save_line_is_text(start, length)) {
            _save_fault_set(&parser, SAVE_PARSE_GARBLED, number);
            continue;
        }
        if (count == 0 || words[0].start[0] == '#')
            continue;
        // A last line without its line break may have been cut anywhere ("412" to "41"), so only
        // the closing word is taken from it.
        if (newline == nullptr && !(count == 1 && _save_word_is(&words[0], SAVE_END))) {
            _save_fault_set(&parser, SAVE_PARSE_TRUNCATED, number);
            continue;
        }
        // The first line must be the header; without it the lines are still read for what they hold.
        if (!parser.isHeader && !_save_word_is(&words[0], SAVE_HEADER)) {
            _save_fault_set(&parser, SAVE_PARSE_GARBLED, number);
            parser.isHeader = true;
        }
        const SaveParseResult result = _save_line_parse(&parser, words, count);
        if (result == SAVE_PARSE_VERSION)
            return refuse(result, number);
        if (result != SAVE_PARSE_OK)
            _save_fault_set(&parser, result, number);
    }

    if (number == 0 || (!parser.isHeader && parser.report.result == SAVE_PARSE_OK))
        return refuse(SAVE_PARSE_EMPTY, 0);
    if (!parser.isEnd)
        _save_fault_set(&parser, SAVE_PARSE_TRUNCATED, number);
    // A whole text has every level's line, so this only counts them.
    _save_salvage_finish(&parser);
    *data = parser.data;
    if (report != nullptr)
        *report = parser.report;
    return parser.report.result;
}

const char* save_parse_result_text(SaveParseResult result)
{
    return result < SAVE_PARSE_COUNT ? SAVE_PARSE_RESULT_TEXTS[result] : "unreadable";
}

u64 save_format(const SaveData* data, char* buffer, u64 capacity)
{
    u64 length = 0;
    // Appends one formatted piece; false once the buffer is full.
    auto append = [&](const char* format, auto... values) {
        if (length >= capacity)
            return false;
        const int written = std::snprintf(buffer + length, capacity - length, format, values...);
        if (written < 0 || static_cast<u64>(written) >= capacity - length)
            return false;
        length += static_cast<u64>(written);
        return true;
    };
    if (capacity > 0)
        buffer[0] = '\0';
    bool isWritten = append("%s", SAVE_COMMENT) && append("%s %u\n", SAVE_HEADER, SAVE_VERSION) &&
                     append("muted %s\n", data->isMuted ? "yes" : "no");
    for (u32 i = 0; i < LEVEL_COUNT && isWritten; i++) {
        const LevelData* level = &data->levelData[i];
        if (level->status >= SAVE_STATUS_COUNT)
            return 0;
        isWritten = append("level %u %s %d %d\n", i + 1, SAVE_STATUS_NAMES[level->status], level->time, level->score);
    }
    isWritten = isWritten && append("%s\n", SAVE_END);
    return isWritten ? length : 0;
}

bool save_init(Save* save)
{
    std::memset(save, 0, sizeof(*save));
    save->isInitialized = true;

    const char* reason = nullptr;
    if (!_save_location_set(save, &reason)) {
        log_print("[WARNING] Progress will not be saved: no data folder | %s\n", reason);
        _save_notice_add(save, SAVE_NOTICE_NO_FOLDER);
        return false;
    }
    struct stat status;
    if (stat(save->directory, &status) != 0) {
        log_print("[WARNING] Progress will not be saved: %s | %s\n", save->directory, std::strerror(errno));
        _save_notice_add(save, SAVE_NOTICE_NO_FOLDER);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        log_print("[WARNING] Progress will not be saved: %s | not a folder\n", save->directory);
        _save_notice_add(save, SAVE_NOTICE_NO_FOLDER);
        return false;
    }
    save->isLocated = true;
    // Writing is the only sure test of a folder's permissions (an administrator ignores the mode bits).
    char temporary[SAVE_PATH_SIZE];
    _save_temporary_path_get(save, temporary);
    const int file = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        log_print("[WARNING] Progress will not be saved: %s | %s\n", save->directory, std::strerror(errno));
        _save_notice_add(save, SAVE_NOTICE_NO_FOLDER);
        return false;
    }
    close(file);
    unlink(temporary);
    save->isEnabled = true;
    return true;
}

bool save_load(Save* save, SaveData* data)
{
    save_data_fresh_set(data);
    if (!save->isLocated)
        return false;

    const int file = open(save->path, O_RDONLY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) {
        log_print("[INFO] No saved progress yet: %s\n", save->path);
        return false;
    }
    if (file < 0) {
        _save_set_aside_unreadable(save, std::strerror(errno));
        return false;
    }
    // One byte more than the limit tells a file that is too large.
    char text[SAVE_SIZE_MAX + 1];
    u64 size = 0;
    const char* failure = nullptr;
    while (size < sizeof(text)) {
        const ssize_t got = read(file, text + size, sizeof(text) - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        size += static_cast<u64>(got);
    }
    close(file);
    if (failure != nullptr) {
        _save_set_aside_unreadable(save, failure);
        return false;
    }

    SaveParseReport report;
    const SaveParseResult result = save_parse(text, size, data, &report);
    if (result != SAVE_PARSE_OK) {
        _save_set_aside(save, save_parse_result_text(result), report.line, &report);
        if (report.keptLevelCount == 0)
            return false;
        // What was kept goes into a whole file at once, beside the old one.
        save_write(save, data);
        return true;
    }
    log_print("[INFO] Loaded progress: %s\n", save->path);
    return true;
}

bool save_write(Save* save, const SaveData* data)
{
    if (!save->isEnabled)
        return false;

    char temporary[SAVE_PATH_SIZE];
    _save_temporary_path_get(save, temporary);
    char text[SAVE_SIZE_MAX];
    const u64 size = save_format(data, text, sizeof(text));
    if (size == 0 || temporary[0] == '\0') {
        _save_write_fail(save, temporary, "the progress cannot be written as text");
        return false;
    }

    const int file = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        _save_write_fail(save, "", std::strerror(errno));
        return false;
    }
    u64 written = 0;
    while (written < size) {
        const ssize_t put = write(file, text + written, size - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            const char* reason = put < 0 ? std::strerror(errno) : "nothing written";
            close(file);
            _save_write_fail(save, temporary, reason);
            return false;
        }
        written += static_cast<u64>(put);
    }
    // The text must be on the disk before the rename makes it the progress file.
    if (fsync(file) != 0 || close(file) != 0) {
        _save_write_fail(save, temporary, std::strerror(errno));
        return false;
    }
    if (rename(temporary, save->path) != 0) {
        _save_write_fail(save, temporary, std::strerror(errno));
        return false;
    }
    // And the rename itself: flush the folder (a failure here leaves a whole file, old or new).
    const int folder = open(save->directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    log_print("[INFO] Saved progress: %s\n", save->path);
    return true;
}

const char* save_notice_get(const Save* save)
{
    return save->notice[0] != '\0' ? save->notice : nullptr;
}

void save_notice_clear(Save* save)
{
    save->notice[0] = '\0';
}

bool save_reset(Save* save)
{
    const char* reason = nullptr;
    if (!save->isInitialized && !_save_location_set(save, &reason)) {
        log_print("[WARNING] Unable to reset progress: no data folder | %s\n", reason);
        return false;
    }
    if (unlink(save->path) != 0 && errno != ENOENT) {
        log_print("[WARNING] Unable to reset progress: %s | %s\n", save->path, std::strerror(errno));
        return false;
    }
    log_print("[INFO] Progress reset: %s\n", save->path);
    return true;
}

void save_free(Save* save)
{
    std::memset(save, 0, sizeof(*save));
}

} // namespace pondwick
