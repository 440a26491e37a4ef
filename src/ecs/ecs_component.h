#pragma once
// Component ids, the header every component record begins with, and the callback table.

#include "base/types.h"

#include <type_traits>

namespace pondwick {

struct Ecs;

using EntityID = u32;

enum ComponentType : u32 {
    COMPONENT_TIMER = 0,
    COMPONENT_COUNTER,
    COMPONENT_DELETE_ON_TIMER,
    COMPONENT_PHYSICS,
    COMPONENT_COPY_MOUSE_POSITION,
    COMPONENT_CIRCLE_COLLIDER,
    COMPONENT_GAME_OBJECT,
    COMPONENT_PLANE_OBJECT,
    COMPONENT_WORLD_OBJECT,
    COMPONENT_SOLID,
    COMPONENT_LEVITATE,
    COMPONENT_COLLIDE_SLOW,
    COMPONENT_COLLECTIBLE,
    COMPONENT_COLLECT,
    COMPONENT_HOMING,
    COMPONENT_FOOD,
    COMPONENT_THRESHOLD,
    COMPONENT_TAKE_FOOD,
    COMPONENT_STAGE,
    COMPONENT_STAMINA,
    COMPONENT_POWER,
    COMPONENT_PLAYER_CONTROL,
    COMPONENT_ANIMATION,
    COMPONENT_ANIMATION_PLAYER,
    COMPONENT_ANIMATION_TARGET,
    COMPONENT_BUTTON,
    COMPONENT_DROP_SHADOW,
    COMPONENT_TEXTURE_QUAD,
    COMPONENT_TEXT,
    COMPONENT_DIALOGUE,
    COMPONENT_VALUE_TEXT,
    COMPONENT_ATLAS,
    COMPONENT_COLOR_CHANGE,
    COMPONENT_COLOR_MATCH,
    COMPONENT_SCALE_VALUE,
    COMPONENT_ROTATE,
    COMPONENT_PULSATE,
    COMPONENT_LOAD, // last: it reads where every other component has put the carrier
    COMPONENT_COUNT
};

enum EcsFunctionType : u32 {
    ECS_FUNCTION_ADD = 0,
    ECS_FUNCTION_DELETE,
    ECS_FUNCTION_TICK,
    ECS_FUNCTION_UPDATE,
    ECS_FUNCTION_DRAW,
    ECS_FUNCTION_COUNT
};

// The header at the start of every component record; a record pointer is a header pointer.
struct Component {
    EntityID id;
    bool isDisabled;
    bool isFunctionDisabled[ECS_FUNCTION_COUNT];
};

// A callback receives one record (through its header) and the registry.
using EcsFunction = void (*)(Component* component, Ecs* ecs);

struct ComponentInfo {
    EcsFunction add;
    EcsFunction delete_;
    EcsFunction tick;
    EcsFunction update;
    EcsFunction draw;
    ComponentType type;
    u64 size;
    // Releases heap storage the record owns (never other entities). The registry calls it
    // when it empties its lists without running delete callbacks, so nothing leaks at a
    // scene change or at shut-down. Null for records that own nothing.
    EcsFunction release;
};

// One entry per component type, indexed by ComponentType.
extern const ComponentInfo COMPONENT_INFO[COMPONENT_COUNT];

// While true, lookups print no missing-component line; the add operations set it
// only around their own existence check.
extern bool isFirstTimeComponentAdded;

// The entity's record of that type, or null (printing one error line unless the
// registry's isLog is false).
Component* ecs_component_get(Ecs* ecs, ComponentType type, EntityID id);
// The record at position index of the type's list; null (with an error line unless
// muted) only when the list is empty. The index is not compared with the count.
Component* ecs_component_from_index_get(Ecs* ecs, ComponentType type, s32 index);
// The entity's record of that type, created (zero-filled, then the add callback) if missing.
Component* ecs_component_add(Ecs* ecs, ComponentType type, EntityID id);
// ecs_component_add for each of count types, in array order.
void ecs_components_add(Ecs* ecs, const ComponentType* types, u32 count, EntityID id);
// Removes the entity's record of that type, if any, after its delete callback.
void ecs_component_delete(Ecs* ecs, ComponentType type, EntityID id);
// ecs_component_delete for each of count types, in array order.
void ecs_components_delete(Ecs* ecs, const ComponentType* types, u32 count, EntityID id);

// The registry copies records as bytes, so every record must be trivially copyable.
#define PONDWICK_COMPONENT_CHECK(T)                                                   \
    static_assert(std::is_trivially_copyable_v<T>, #T " must be trivially copyable"); \
    static_assert(std::is_standard_layout_v<T>, #T " must begin with its Component header")

} // namespace pondwick
