#pragma once
// FieldFixture: a registry on the play field for the gameplay components and world prefabs.
//
// Builds on DisplayEcsFixture (hidden window, so the mouse maps into the render buffers, and a dummy
// audio device). Every sound id gets its own long silent chunk, so a step can report which sounds it
// played; the world textures get their sheet sizes so atlases compute real coordinates.

#include "support/ecs_fixture.h"

#include <vector>

namespace pondwick::test {

class FieldFixture : public DisplayEcsFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the cursor at a play-field position (BUFFER_WORLD units; one window pixel is 5 units,
    // so positions are taken to the nearest multiple of 5 below).
    void cursor_set(f32 x, f32 y);
    // One game step: the controls advance (the right button down or up in this step), the channels
    // are stopped, and one tick pass runs. played() then lists the sounds of this step.
    void step(bool isLungeDown = false);
    // Runs n steps with the right button up.
    void steps(u32 n);
    // Sound ids started in the last step, in channel order.
    std::vector<s32> played() const;
    // How many times the sound started in the last step.
    s32 played_count(SoundType sound) const;
    // Number of entity ids that still own at least one component.
    u32 entity_count() const;
};

} // namespace pondwick::test
