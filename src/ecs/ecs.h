#pragma once
// The entity-component registry: one record list per component type and the
// tick, update and draw passes over them in type order.

#include "ecs/ecs_component.h"
#include "ecs/ecs_component_list.h"
#include "ecs/ecs_entity.h"

namespace pondwick {

struct Input;
struct Control;
struct Renderer;
struct Resources;
struct Postprocessing;

// Borrowed pointers into the Game record; the registry never frees them.
struct Ecs {
    Input* input;
    Control* control;
    Renderer* renderer;
    Resources* resources;
    Postprocessing* postprocessing; // the first of the seven per-buffer records
    ComponentList lists[COMPONENT_COUNT];
    bool isFunctionDisabled[ECS_FUNCTION_COUNT]; // a true entry switches that pass off
    bool isLog;                                  // false mutes the missing-component lines
    EntityID nextID;
};

// Stores the pointers, sets isLog and builds the 38 lists from COMPONENT_INFO.
// The disable flags and nextID keep the zero of the freshly zeroed record.
void ecs_init(Ecs* ecs, Renderer* renderer, Control* control, Input* input, Resources* resources, Postprocessing* postprocessing);
// Empties every list (no delete callback runs) and restarts ids at 0.
void ecs_clear(Ecs* ecs);
// Frees every list and zeroes the record (no delete callback runs).
void ecs_free(Ecs* ecs);
// The tick pass: once per fixed step.
void ecs_tick(Ecs* ecs);
// The update pass: once per drawn frame.
void ecs_update(Ecs* ecs);
// Sorts the texture quads back to front (always), then the draw pass.
void ecs_draw(Ecs* ecs);
// Turns the missing-component lines on or off and returns the setting it replaced, so that a
// caller muting them for a while puts back what it found, not "on".
bool ecs_log_set(Ecs* ecs, bool isLog);

} // namespace pondwick
