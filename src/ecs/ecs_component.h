#pragma once
// Component ids, the header every component record begins with, and the callback table.

#include "base/types.h"

#include <cstddef>
#include <span>
#include <type_traits>

namespace pondwick {

struct Ecs;

using EntityID = u32;

// "No entity": ids count up from 0 (a real entity, often the scene's background) and the registry
// never hands this one out.
inline constexpr EntityID ENTITY_NONE = 0xFFFFFFFFu;

// The registry runs each pass over the lists in this order, and gameplay relies on it: a list sees
// what the lists above it wrote in this tick and what the lists below it wrote in the last one.
// Only the quads draw; no list uses the update pass; all the rest happens in the tick pass.
//
//   TIMER                first: every reader below sees this tick's value
//   COUNTER              the clock of levitate and pulsate
//   DELETE_ON_TIMER      deletes its entity in the tick its timer finishes
//   PHYSICS              moves the bodies; everything below reads this tick's position
//   COPY_MOUSE_POSITION  puts the cursor on the mouse after physics, before its quad copies it
//   CIRCLE_COLLIDER      overlaps of the circles as the last tick left them (the objects below move
//                        them afterwards), so every pair is listed both ways
//   GAME_OBJECT          copies the body's position into its quad
//   PLANE_OBJECT         bounds, depth, collider (traps)
//   WORLD_OBJECT         depth, shadow, height, bounds, facing, collider; the height and the shadow
//                        show in this tick, a clamp or a new depth in the next (GAME_OBJECT ran)
//   SOLID                shoves whatever this tick's list says it touches (the mistress)
//   LEVITATE             sets the height; it shows a tick later, WORLD_OBJECT having run
//   COLLIDE_SLOW         slows the grounded bodies on a trap
//   COLLECTIBLE          pickups test the collect circles of the last tick and add to food,
//                        stamina or power before those clamp
//   COLLECT              moves the collect circle onto the collider, after the pickups
//   HOMING               pulls a pickup in flight towards its collector (physics moves it next tick)
//   FOOD                 clamps after the pickups: the full sound comes in the tick that filled it
//   THRESHOLD, STAGE     values only: no tick work
//   TAKE_FOOD            the mistress takes the load, before her animation reads hasTaken
//   STAMINA, POWER       refill and clamp after the pickups, before the lunge spends
//   PLAYER_CONTROL       after the world object, so airborne is this tick's; isLunging lasts one tick
//   ANIMATION            the next frame once its timer ran out
//   ANIMATION_PLAYER     after PLAYER_CONTROL, to see isLunging
//   ANIMATION_TARGET     after TAKE_FOOD: a delivery shows as a gulp in the same tick
//   BUTTON               hover, press and click, and their colours on its quad
//   DROP_SHADOW          copies its caster's quad; before TEXT, so a glyph's shadow follows a tick late
//   TEXTURE_QUAD         draws only, sorted back to front before the draw pass
//   TEXT                 lays out its glyphs and gives them its colours
//   DIALOGUE             one more character whenever its timer ran out
//   VALUE_TEXT           rewrites its text when the watched value changed
//   ATLAS                after every animation: a frame chosen in this tick shows in this tick
//   COLOR_CHANGE         after TEXT, so a fading text reaches its glyphs a tick late
//   COLOR_MATCH          copies its target's colours after BUTTON set them (level-select icons)
//   SCALE_VALUE          meters, after the pools they show
//   ROTATE, PULSATE      turn and scale quads
//   LOAD                 last: the carrier's quad already shows this tick's place, height and facing
//
// Helper entities, made by a component's add (or init) and deleted with it:
//   timer    DELETE_ON_TIMER, ANIMATION, COLOR_CHANGE, PLAYER_CONTROL (lunge), DIALOGUE (reveal, skip)
//   counter  LEVITATE, PULSATE
//   shadow   WORLD_OBJECT (a sprite, when asked for one), DROP_SHADOW (a sprite, its id reserved by add)
//   glyph    TEXT: one per character, each a quad with a DROP_SHADOW
// So the prefabs bring: the player a shadow and three timers (lunge, animation, colour change);
// the mistress a shadow and an animation timer; a pickup a shadow, a counter and a smoke puff; a
// smoke puff two timers; the cursor and the logo a counter; a glyph its shadow; a text its glyphs,
// and besides those a disappearing text two timers, a queue entry one, a dialogue two; a meter the
// frame sprite over its fill; a level-select button its status icon. Traps, loads, plain sprites,
// buttons, timers and counters bring none.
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
    COMPONENT_LOAD,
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
// registry's isLog is false). For code that holds the type only at run time and reads
// the header alone; records are read through the typed forms below.
Component* ecs_component_get(Ecs* ecs, ComponentType type, EntityID id);
// The entity's record of that type, or null without a line: for components an entity may lack.
Component* ecs_component_check(Ecs* ecs, ComponentType type, EntityID id);
// The record at position index of the type's list; null (with an error line unless
// muted) only when the list is empty. The index is not compared with the count.
Component* ecs_component_from_index_get(Ecs* ecs, ComponentType type, s32 index);
// The first record of the type's list (null when empty); count receives the list's length.
Component* ecs_component_records_get(Ecs* ecs, ComponentType type, u32* count);
// The entity's record of that type, created (zero-filled, then the add callback) if missing.
Component* ecs_component_add(Ecs* ecs, ComponentType type, EntityID id);
// ecs_component_add for each of the types, in order.
void ecs_components_add(Ecs* ecs, std::span<const ComponentType> types, EntityID id);
// Removes the entity's record of that type, if any, after its delete callback.
void ecs_component_delete(Ecs* ecs, ComponentType type, EntityID id);
// ecs_component_delete for each of the types, in order.
void ecs_components_delete(Ecs* ecs, std::span<const ComponentType> types, EntityID id);

// Binds a record type to its ComponentType. Only PONDWICK_COMPONENT_CHECK beside each record
// specialises it, so a typed lookup names the type once and cannot cast to another record.
template <typename T>
struct ComponentBinding;

// The ComponentType of record T; a type without PONDWICK_COMPONENT_CHECK does not compile.
template <typename T>
inline constexpr ComponentType COMPONENT_TYPE_OF = ComponentBinding<T>::TYPE;

// The registry copies records as bytes, so every record must be trivially copyable, and a
// record pointer is a header pointer, so the header comes first. Binds T to TYPE.
#define PONDWICK_COMPONENT_CHECK(T, TYPE_)                                            \
    static_assert(std::is_trivially_copyable_v<T>, #T " must be trivially copyable"); \
    static_assert(std::is_standard_layout_v<T> && offsetof(T, component) == 0,        \
                  #T " must begin with its Component header");                        \
    template <>                                                                       \
    struct ComponentBinding<T> {                                                      \
        static constexpr ComponentType TYPE = TYPE_;                                  \
    }

// For records read by position rather than by name (value texts, meters): FIELD of T is a TYPE and
// sits SLOT fields of that type after the header.
#define PONDWICK_COMPONENT_FIELD_CHECK(T, FIELD, TYPE, SLOT)                           \
    static_assert(std::is_same_v<decltype(T::FIELD), TYPE> &&                          \
                      offsetof(T, FIELD) == sizeof(Component) + (SLOT) * sizeof(TYPE), \
                  #T "::" #FIELD " must be the " #TYPE " in slot " #SLOT " after the header")

// The entity's record T, or null (printing the registry's missing-component line unless muted).
template <typename T>
T* ecs_component_get(Ecs* ecs, EntityID id)
{
    return reinterpret_cast<T*>(ecs_component_get(ecs, COMPONENT_TYPE_OF<T>, id));
}

// The entity's record T, or null without a line: for components an entity may lack.
template <typename T>
T* ecs_component_check(Ecs* ecs, EntityID id)
{
    return reinterpret_cast<T*>(ecs_component_check(ecs, COMPONENT_TYPE_OF<T>, id));
}

// The record T at position index of its list; null (with a line unless muted) only when the list is empty.
template <typename T>
T* ecs_component_from_index_get(Ecs* ecs, s32 index)
{
    return reinterpret_cast<T*>(ecs_component_from_index_get(ecs, COMPONENT_TYPE_OF<T>, index));
}

// Every record T in list order; valid until a component of type T is added or removed.
template <typename T>
std::span<T> ecs_component_records_get(Ecs* ecs)
{
    u32 count = 0;
    Component* first = ecs_component_records_get(ecs, COMPONENT_TYPE_OF<T>, &count);
    return {reinterpret_cast<T*>(first), count};
}

// The entity's record T, created (zero-filled, then the add callback) if missing.
template <typename T>
T* ecs_component_add(Ecs* ecs, EntityID id)
{
    return reinterpret_cast<T*>(ecs_component_add(ecs, COMPONENT_TYPE_OF<T>, id));
}

// The record T behind a callback's header; the callbacks of T's list receive only T records.
template <typename T>
T* ecs_component_cast(Component* component)
{
    static_assert(COMPONENT_TYPE_OF<T> < COMPONENT_COUNT);
    return reinterpret_cast<T*>(component);
}

} // namespace pondwick
