#pragma once
// What the process settles before the game starts: where the resources are and what the
// command line asks for.

namespace pondwick {

// The one command-line option: delete the saved progress, then start afresh.
inline constexpr const char* LAUNCH_RESET_PROGRESS = "--reset-progress";

// True when `option` is among the arguments (argv[1] onwards).
bool launch_argument_check(int argc, char** argv, const char* option);
// When the working directory has no res/, moves into the folder that has one: the
// executable's own (a build folder) or the installed share folder beside it. A relative
// PONDWICK_DATA_DIR is made absolute first, so it still names the folder the player meant.
// Returns false when no res/ was found (start-up then fails on the first resource).
bool launch_resources_find();

} // namespace pondwick
