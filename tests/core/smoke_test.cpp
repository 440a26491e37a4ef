#include <gtest/gtest.h>

#include "ecs/ecs_component.h"

namespace pondwick {

TEST(ComponentTable, EntryIHasTypeI)
{
    for (u32 i = 0; i < COMPONENT_COUNT; i++) {
        EXPECT_EQ(COMPONENT_INFO[i].type, static_cast<ComponentType>(i));
        EXPECT_GE(COMPONENT_INFO[i].size, sizeof(Component));
    }
}

} // namespace pondwick
