#include "engine/input.h"

namespace pondwick {

void input_tick(Input* input)
{
    keyboard_update(&input->keyboard);
    mouse_update(&input->mouse);
    event_update(&input->event, &input->keyboard, &input->mouse);
}

} // namespace pondwick
