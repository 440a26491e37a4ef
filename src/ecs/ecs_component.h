#pragma once
// Component ids, the header every component record begins with, and the callback table.

#include "core/types.h"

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
};

// One entry per component type, indexed by ComponentType.
extern const ComponentInfo COMPONENT_INFO[COMPONENT_COUNT];

// The registry copies records as bytes, so every record must be trivially copyable.
#define PONDWICK_COMPONENT_CHECK(T) \
    static_assert(std::is_trivially_copyable_v<T>, #T " must be trivially copyable"); \
    static_assert(std::is_standard_layout_v<T>, #T " must begin with its Component header")

} // namespace pondwick
