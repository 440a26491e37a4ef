/*
 * Binds each component type to its callbacks and record size, and finds, creates and removes the
 * records of an entity. The typed templates in the header end up in these functions, which work on
 * the one list that belongs to the type. Each list keeps its records in one block plus a lookup
 * from id to position, and adding or deleting must change both together. Add callbacks pull in
 * further components through the same add function, and delete callbacks run while their record is
 * still in place. Record pointers last only until their list changes.
 */
#include "ecs/ecs_component.h"

#include "ecs/ecs.h"
#include "engine/log.h"

#include "ecs/components/component_timer.h"
#include "ecs/components/component_counter.h"
#include "ecs/components/component_delete_on_timer.h"
#include "ecs/components/component_physics.h"
#include "ecs/components/component_copy_mouse_position.h"
#include "ecs/components/component_circle_collider.h"
#include "ecs/components/component_game_object.h"
#include "ecs/components/component_plane_object.h"
#include "ecs/components/component_world_object.h"
#include "ecs/components/component_solid.h"
#include "ecs/components/component_levitate.h"
#include "ecs/components/component_collide_slow.h"
#include "ecs/components/component_collectible.h"
#include "ecs/components/component_collect.h"
#include "ecs/components/component_homing.h"
#include "ecs/components/component_food.h"
#include "ecs/components/component_threshold.h"
#include "ecs/components/component_take_food.h"
#include "ecs/components/component_stage.h"
#include "ecs/components/component_pool.h"
#include "ecs/components/component_player_control.h"
#include "ecs/components/component_animation.h"
#include "ecs/components/component_animation_player.h"
#include "ecs/components/component_animation_target.h"
#include "ecs/components/component_button.h"
#include "ecs/components/component_drop_shadow.h"
#include "ecs/components/component_texture_quad.h"
#include "ecs/components/component_text.h"
#include "ecs/components/component_dialogue.h"
#include "ecs/components/component_value_text.h"
#include "ecs/components/component_atlas.h"
#include "ecs/components/component_color_change.h"
#include "ecs/components/component_color_match.h"
#include "ecs/components/component_scale_value.h"
#include "ecs/components/component_rotate.h"
#include "ecs/components/component_pulsate.h"
#include "ecs/components/component_load.h"

namespace pondwick {

// add, delete, tick, update, draw, type, record size, release; entry i has type i. Each row names
// its record once: the type comes from the record's binding.
constexpr ComponentInfo COMPONENT_INFO[COMPONENT_COUNT] = {
    {nullptr, nullptr, component_timer_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentTimer>, sizeof(ComponentTimer), nullptr},
    {nullptr, nullptr, component_counter_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentCounter>, sizeof(ComponentCounter), nullptr},
    {component_delete_on_timer_add, component_delete_on_timer_delete, component_delete_on_timer_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentDeleteOnTimer>, sizeof(ComponentDeleteOnTimer), nullptr},
    {component_physics_add, nullptr, component_physics_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentPhysics>, sizeof(ComponentPhysics), nullptr},
    {component_copy_mouse_position_add, nullptr, component_copy_mouse_position_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentCopyMousePosition>, sizeof(ComponentCopyMousePosition), nullptr},
    {component_circle_collider_add, component_circle_collider_delete, component_circle_collider_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentCircleCollider>, sizeof(ComponentCircleCollider), component_circle_collider_release},
    {component_game_object_add, nullptr, component_game_object_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentGameObject>, sizeof(ComponentGameObject), nullptr},
    {component_plane_object_add, nullptr, component_plane_object_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentPlaneObject>, sizeof(ComponentPlaneObject), nullptr},
    {component_world_object_add, component_world_object_delete, component_world_object_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentWorldObject>, sizeof(ComponentWorldObject), nullptr},
    {nullptr, nullptr, component_solid_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentSolid>, sizeof(ComponentSolid), nullptr},
    {component_levitate_add, component_levitate_delete, component_levitate_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentLevitate>, sizeof(ComponentLevitate), nullptr},
    {nullptr, nullptr, component_collide_slow_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentCollideSlow>, sizeof(ComponentCollideSlow), nullptr},
    {component_collectible_add, nullptr, component_collectible_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentCollectible>, sizeof(ComponentCollectible), nullptr},
    {nullptr, nullptr, component_collect_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentCollect>, sizeof(ComponentCollect), nullptr},
    {nullptr, nullptr, component_homing_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentHoming>, sizeof(ComponentHoming), nullptr},
    {nullptr, nullptr, component_food_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentFood>, sizeof(ComponentFood), nullptr},
    {nullptr, nullptr, component_threshold_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentThreshold>, sizeof(ComponentThreshold), nullptr},
    {nullptr, nullptr, component_take_food_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentTakeFood>, sizeof(ComponentTakeFood), nullptr},
    {nullptr, nullptr, component_stage_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentStage>, sizeof(ComponentStage), nullptr},
    {nullptr, nullptr, component_stamina_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentStamina>, sizeof(ComponentStamina), nullptr},
    {nullptr, nullptr, component_power_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentPower>, sizeof(ComponentPower), nullptr},
    {component_player_control_add, component_player_control_delete, component_player_control_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentPlayerControl>, sizeof(ComponentPlayerControl), nullptr},
    {component_animation_add, component_animation_delete, component_animation_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentAnimation>, sizeof(ComponentAnimation), nullptr},
    {nullptr, nullptr, component_animation_player_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentAnimationPlayer>, sizeof(ComponentAnimationPlayer), nullptr},
    {nullptr, nullptr, component_animation_target_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentAnimationTarget>, sizeof(ComponentAnimationTarget), nullptr},
    {component_button_add, nullptr, component_button_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentButton>, sizeof(ComponentButton), nullptr},
    {component_drop_shadow_add, component_drop_shadow_delete, component_drop_shadow_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentDropShadow>, sizeof(ComponentDropShadow), nullptr},
    {nullptr, nullptr, nullptr, nullptr, component_texture_quad_draw, COMPONENT_TYPE_OF<ComponentTextureQuad>, sizeof(ComponentTextureQuad), nullptr},
    {component_text_add, component_text_delete, component_text_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentText>, sizeof(ComponentText), component_text_release},
    {component_dialogue_add, component_dialogue_delete, component_dialogue_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentDialogue>, sizeof(ComponentDialogue), nullptr},
    {component_value_text_add, nullptr, component_value_text_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentValueText>, sizeof(ComponentValueText), nullptr},
    {nullptr, nullptr, component_atlas_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentAtlas>, sizeof(ComponentAtlas), nullptr},
    {component_color_change_add, component_color_change_delete, component_color_change_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentColorChange>, sizeof(ComponentColorChange), nullptr},
    {nullptr, nullptr, component_color_match_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentColorMatch>, sizeof(ComponentColorMatch), nullptr},
    {nullptr, nullptr, component_scale_value_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentScaleValue>, sizeof(ComponentScaleValue), nullptr},
    {nullptr, nullptr, component_rotate_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentRotate>, sizeof(ComponentRotate), nullptr},
    {component_pulsate_add, component_pulsate_delete, component_pulsate_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentPulsate>, sizeof(ComponentPulsate), nullptr},
    {nullptr, nullptr, component_load_tick, nullptr, nullptr, COMPONENT_TYPE_OF<ComponentLoad>, sizeof(ComponentLoad), nullptr},
};

// The registry builds list i from entry i, so two swapped rows would run one component's callbacks
// over another's records. The check runs at compile time. It also catches a missing row: the array
// has a fixed length, so without the row for COMPONENT_LOAD entry 37 would be zero-filled, and its
// type 0 would differ from 37.
static constexpr bool _ecs_component_info_order_check()
{
    for (u32 type = 0; type < COMPONENT_COUNT; type++)
        if (COMPONENT_INFO[type].type != type)
            return false;
    return true;
}
static_assert(_ecs_component_info_order_check(), "COMPONENT_INFO must list the records in ComponentType order");

// One flag for the whole program, not one per registry. It is back to false before an add callback
// runs, so a failed lookup inside that callback is still reported.
bool isFirstTimeComponentAdded = false;

static constexpr const char* ECS_ERROR_INVALID_ID = "[ERROR] ECS component get failed! Invalid entity ID! |";
static constexpr const char* ECS_ERROR_INVALID_INDEX = "[ERROR] ECS component get failed! Invalid index! |";

// Two separate mutes meet here: isLog belongs to the callers, the global flag to
// ecs_component_add. Either one alone silences the line.
static bool _ecs_log_check(const Ecs* ecs)
{
    return ecs->isLog && !isFirstTimeComponentAdded;
}

Component* ecs_component_get(Ecs* ecs, ComponentType type, EntityID id)
{
    Component* component = ecs_component_list_get(&ecs->lists[type], id);
    if (!component && _ecs_log_check(ecs))
        log_print("%s Type: %i, ID: %u\n", ECS_ERROR_INVALID_ID, static_cast<int>(type), id);
    // Points into the list's own storage, so it must be fetched again after a record of this type
    // is added or deleted, and for quads after a draw, which sorts them.
    return component;
}

Component* ecs_component_check(Ecs* ecs, ComponentType type, EntityID id)
{
    // The old setting is put back rather than true, so a check made while a caller has muted the
    // registry leaves it muted. The plain lookup does the work, with its line switched off for
    // this one call.
    bool isLog = ecs->isLog;
    ecs->isLog = false;
    Component* component = ecs_component_get(ecs, type, id);
    ecs->isLog = isLog;
    return component;
}

Component* ecs_component_from_index_get(Ecs* ecs, ComponentType type, s32 index)
{
    ComponentList* list = &ecs->lists[type];
    if (list->components.length == 0) {
        // The number printed after ID is the position asked for, not an entity id.
        if (_ecs_log_check(ecs))
            log_print("%s Type: %i, ID: %i\n", ECS_ERROR_INVALID_INDEX, static_cast<int>(type), index);
        return nullptr;
    }
    // The caller keeps the index from 0 to length - 1. A position is no lasting name for a record:
    // drawing re-sorts the quads, and a removal changes the list.
    return static_cast<Component*>(vector_get(&list->components, index));
}

Component* ecs_component_records_get(Ecs* ecs, ComponentType type, u32* count)
{
    ComponentList* list = &ecs->lists[type];
    *count = list->components.length;
    // Cast this to the record type before stepping on: adding 1 to the header pointer moves by the
    // size of a header, not of a whole record.
    return static_cast<Component*>(list->components.elements);
}

Component* ecs_component_add(Ecs* ecs, ComponentType type, EntityID id)
{
    // The existence check must not report the (expected) absence.
    isFirstTimeComponentAdded = true;
    Component* component = ecs_component_get(ecs, type, id);
    isFirstTimeComponentAdded = false;
    // An existing record comes back as it stands, settings included, and its add callback does not
    // run again. Several components can therefore name the same dependency, and a caller may ask
    // for one that is already there.
    if (component)
        return component;

    ComponentList* list = &ecs->lists[type];
    // The push may move the whole list to larger storage, so pointers to other records of this
    // type taken before the call must not be used after it.
    component = static_cast<Component*>(vector_push(&list->components, nullptr));
    // The lookup push below receives only the list, so the id has to be in the new last record by
    // then.
    component->id = id;
    ecs_component_list_lookup_push(list);
    // By now the record can be found by its id, so the callback may look itself up, and two types
    // that depend on each other do not recurse for ever: the second request finds the first
    // record. A world object, for example, adds its game object and circle collider here through
    // this same function.
    if (list->add) {
        // The position survives a move of the storage, which the pointer does not.
        s32 index = static_cast<s32>(list->components.length) - 1;
        void* storage = list->components.elements;
        list->add(component, ecs);
        // Add callbacks only create components of other types, so the record stays
        // put; should this list ever move, hand back the record at its new address.
        if (list->components.elements != storage)
            component = static_cast<Component*>(vector_get(&list->components, index));
    }
    return component;
}

void ecs_components_add(Ecs* ecs, std::span<const ComponentType> types, EntityID id)
{
    // Each type is finished, with everything its add callback brings in, before the next one
    // starts. A later type that has already arrived that way is left unchanged.
    for (ComponentType type : types)
        ecs_component_add(ecs, type, id);
}

void ecs_component_delete(Ecs* ecs, ComponentType type, EntityID id)
{
    ComponentList* list = &ecs->lists[type];
    // By index with the count re-read: the delete callback may delete other entities.
    for (s32 i = 0; i < static_cast<s32>(list->components.length); i++) {
        Component* component = static_cast<Component*>(vector_get(&list->components, i));
        if (component->id != id)
            continue;
        // The callback sees the record intact, which it needs to read the ids of helper entities
        // such as a shadow. The removal below still uses i, so a delete callback must leave the
        // records of its own type in place.
        if (list->delete_)
            list->delete_(component, ecs);
        vector_remove(&list->components, i);
        // The record is already gone from position i, so the lookup is told the id separately.
        ecs_component_list_lookup_remove(list, i, id);
    }
}

void ecs_components_delete(Ecs* ecs, std::span<const ComponentType> types, EntityID id)
{
    // A type the entity lacks is passed over without a line, since deleting scans the list itself
    // and does not go through the reporting lookup.
    for (ComponentType type : types)
        ecs_component_delete(ecs, type, id);
}

} // namespace pondwick
