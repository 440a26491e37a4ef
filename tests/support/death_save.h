#pragma once
// A progress folder for a death test whose dying game saves: gtest runs the test body again in a
// new process up to the death test, and that process must save where the parent reads. Ending,
// the game also removes the fixture's progress folder, which death_save_take makes again.
//
//   const std::string folder = death_save_folder_get("PONDWICK_TEST_QUIT_DIR");
//   EXPECT_EXIT(quit_in(folder), ::testing::ExitedWithCode(0), "");
//   SaveData saved;
//   ASSERT_TRUE(death_save_take(folder, "PONDWICK_TEST_QUIT_DIR", &saved));

#include "game/save.h"

#include <string>

namespace pondwick {

// The folder named by `variable`; made (and `variable` set) when there is none yet. Empty when
// no folder could be made.
std::string death_save_folder_get(const char* variable);
// Reads and parses the save file the dying game wrote in `folder`, then removes the folder,
// forgets `variable` and makes the fixture's progress folder again. False (with the file's text
// printed) when there was no file or it did not parse.
bool death_save_take(const std::string& folder, const char* variable, SaveData* out);

} // namespace pondwick
