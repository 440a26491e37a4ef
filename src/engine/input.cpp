/*
 * Samples the devices before draining events, so a key latched here shows next step.
 */
#include "engine/input.h"

namespace pondwick {

void input_tick(Input* input)
{
    keyboard_update(&input->keyboard);
    mouse_update(&input->mouse);
    pad_update(&input->pad);
    event_update(&input->event, &input->keyboard, &input->mouse, &input->pad);
}

} // namespace pondwick
