#include "engine/glew.h"

#include "engine/log.h"

#include <GL/glew.h>

namespace pondwick {

void glew_init()
{
    glewInit();
    log_print("[INFO] Initialized GLEW\n");
}

} // namespace pondwick
