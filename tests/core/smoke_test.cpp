// The component table against the records themselves: a row that names the wrong record size would
// make the registry copy too few or too many bytes of every record of that type.

#include <gtest/gtest.h>

#include "ecs/ecs_component.h"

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

#include <array>

namespace pondwick {
namespace {

// Every component record; each is looked up through its own binding, not by its place in this list.
template <typename... T>
struct RecordList {
};

using Records = RecordList<
    ComponentTimer,
    ComponentCounter,
    ComponentDeleteOnTimer,
    ComponentPhysics,
    ComponentCopyMousePosition,
    ComponentCircleCollider,
    ComponentGameObject,
    ComponentPlaneObject,
    ComponentWorldObject,
    ComponentSolid,
    ComponentLevitate,
    ComponentCollideSlow,
    ComponentCollectible,
    ComponentCollect,
    ComponentHoming,
    ComponentFood,
    ComponentThreshold,
    ComponentTakeFood,
    ComponentStage,
    ComponentStamina,
    ComponentPower,
    ComponentPlayerControl,
    ComponentAnimation,
    ComponentAnimationPlayer,
    ComponentAnimationTarget,
    ComponentButton,
    ComponentDropShadow,
    ComponentTextureQuad,
    ComponentText,
    ComponentDialogue,
    ComponentValueText,
    ComponentAtlas,
    ComponentColorChange,
    ComponentColorMatch,
    ComponentScaleValue,
    ComponentRotate,
    ComponentPulsate,
    ComponentLoad>;

// The unnamed first parameter only lets the compiler deduce T..., and the fold over the comma
// operator then runs the lambda once for each record, in list order. Each run adds one to the slot
// of the type its record is bound to, so the caller must pass an array of zeros and read the
// counts afterwards.
template <typename... T>
void record_sizes_check(RecordList<T...>, std::array<u32, COMPONENT_COUNT>* seen)
{
    (
        [&] {
            // The index comes from the record's binding, so reordering the list changes nothing
            // but the order of any failure messages.
            const ComponentType type = COMPONENT_TYPE_OF<T>;
            // A failed ASSERT returns from the enclosing function, which here is the lambda: the
            // bad record is skipped before it can index past the end of COMPONENT_INFO or seen,
            // and the records after it are still checked.
            ASSERT_LT(type, COMPONENT_COUNT);
            // EXPECT lets the run go on to the count below, so a wrong size is reported without
            // also showing up as a missing type.
            EXPECT_EQ(COMPONENT_INFO[type].size, sizeof(T)) << "type " << type;
            (*seen)[type] += 1;
        }(),
        ...);
}

} // namespace

// The counts close the gap that the size check leaves open. A type whose record is not in the list
// ends at 0, and two records bound to one type leave it at 2, so only a one-to-one match gives 1
// everywhere. A new component type therefore needs its record added to Records.
TEST(ComponentTable, EachRowHasTheSizeOfItsRecordAndEveryTypeOneRecord)
{
    // The empty braces zero every slot; without them the counts would start from indeterminate
    // values.
    std::array<u32, COMPONENT_COUNT> seen = {};
    record_sizes_check(Records{}, &seen);
    for (u32 type = 0; type < COMPONENT_COUNT; type++)
        EXPECT_EQ(seen[type], 1u) << "type " << type;
}

} // namespace pondwick
