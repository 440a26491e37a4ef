#pragma once
// Entities are bare ids: they exist only through the components that carry them.

#include "ecs/ecs_component.h"

namespace pondwick {

// Returns nextID and increments it; the caller then adds components. Never ENTITY_NONE: with only
// that id left, logs an error and aborts.
EntityID ecs_entity_add(Ecs* ecs);
// Deletes the entity's component of every type, in type order 0 to 37.
void ecs_entity_delete(Ecs* ecs, EntityID id);

} // namespace pondwick
