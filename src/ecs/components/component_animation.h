#pragma once
// ComponentAnimation: steps an atlas frame through a list of frame indices.

#include "ecs/ecs_component.h"

namespace pondwick {

enum SoundType : u32; // engine/resources.h

// A static description of one animation; the frame list is static data of its user.
struct Animation {
    const u32* frameIndices; // atlas frames in playing order
    u32 frameCount;
    u32 frameLength; // each frame is held for frameLength + 1 ticks
    bool isLoop;
};

struct ComponentAnimation {
    Component component;
    EntityID timerID; // owned timer pacing the frames
    u32 frameIndex;   // position in frameIndices of the next frame to show
    bool isFinished;  // a non-looping animation has shown its last frame for its full length
    Animation animation;
};
PONDWICK_COMPONENT_CHECK(ComponentAnimation, COMPONENT_ANIMATION);

// Add callback: creates the owned timer, disabled; the animation is inert until set or init.
void component_animation_add(Component* component, Ecs* ecs);
// Starts playing a copy of source from its first frame; the first frame shows at once.
void component_animation_set(ComponentAnimation* animation, Ecs* ecs, const Animation* source);
// Same as component_animation_set; prefabs call this one.
void component_animation_init(ComponentAnimation* animation, Ecs* ecs, const Animation* source);
// For the characters' pickers: unless *row is index already, sets *row to index and starts row
// index of table on the entity's animation (when it has one).
void component_animation_row_set(Ecs* ecs, EntityID id, s32* row, const Animation* table, s32 index);
// For the characters' sounds: one of the first two variants of the family that begins at first, at random.
void component_animation_sound_family_play(Ecs* ecs, SoundType first);
// Tick callback: one frame step.
void component_animation_tick(Component* component, Ecs* ecs);
// Delete callback: deletes the owned timer entity.
void component_animation_delete(Component* component, Ecs* ecs);

} // namespace pondwick
