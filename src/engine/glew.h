#pragma once
// GLEW start-up; the GL context must be current.

namespace pondwick {

// Loads the GL entry points and logs; the result is ignored.
void glew_init();

} // namespace pondwick
