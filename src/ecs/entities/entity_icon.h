#pragma once
// Icon prefab: one picture of the interface kit's icon sheet (uiIcons.png), one of its large
// medals (uiMedals.png) or one of the pieces that celebrate a medal (uiPieces.png).

#include "ecs/ecs_component.h"
#include "engine/renderer.h" // BufferType
#include "engine/ui_kit_layout.h"

namespace pondwick {

// Adds icon `icon` centred on `position`, `size` units square (UI_ICON_SIZE shows it at 1:1 on
// an interface buffer). Its cut is set at once, so it shows even while the tick pass stands
// still. Returns its id; change the picture later with entity_icon_set.
EntityID entity_icon_add(Ecs* ecs, BufferType buffer, UiIcon icon, const vec3* position, f32 size);
// Shows another icon of the same sheet (for example the speaker on or off).
void entity_icon_set(Ecs* ecs, EntityID id, UiIcon icon);
// Adds a large medal centred on `position`, `size` units square: `medal` 0 none (an empty ring),
// 1 bronze, 2 silver, 3 gold (UI_MEDAL_SIZE shows it at 1:1).
EntityID entity_icon_medal_add(Ecs* ecs, BufferType buffer, u32 medal, const vec3* position, f32 size);
// Adds piece `piece` centred on `position` at 1:1 (UI_PIECE_SIZE units square on an interface buffer).
EntityID entity_icon_piece_add(Ecs* ecs, BufferType buffer, UiPiece piece, const vec3* position);

} // namespace pondwick
