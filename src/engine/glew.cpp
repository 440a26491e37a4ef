#include "engine/glew.h"

#include "engine/log.h"

#include <GL/glew.h>

namespace pondwick {

bool glew_init()
{
    const GLenum result = glewInit();
    if (result != GLEW_OK) {
        // GLEW is built for GLX: a context made through EGL (SDL's offscreen or Wayland drivers) has
        // no GLX display, and GLEW names that code only "Unknown error".
        const char* reason = result == GLEW_ERROR_NO_GLX_DISPLAY
                                 ? "no GLX display (this GLEW loads GL through GLX only)"
                                 : reinterpret_cast<const char*>(glewGetErrorString(result));
        log_error("Unable to initialize GLEW | %s", reason);
        return false;
    }
    log_print("[INFO] Initialized GLEW\n");
    return true;
}

} // namespace pondwick
