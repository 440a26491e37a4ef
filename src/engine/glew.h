#pragma once
// GLEW start-up; the GL context must be current.

namespace pondwick {

// Loads the GL entry points and logs. Returns false after an error line with GLEW's reason.
bool glew_init();

} // namespace pondwick
