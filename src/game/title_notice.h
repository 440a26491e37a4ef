#pragma once
// The title's notice about saved progress: when it could not be read whole, or will not be
// saved, a few plain sentences on a panel in the middle of the screen until the first click.

#include "base/types.h"

namespace pondwick {

struct Ecs;
struct Title;

// Shows the notice of the title's save module, when it has one, on a panel; otherwise adds nothing.
void title_notice_init(Title* title, Ecs* ecs);
// While the notice shows, the first click (either button, or Enter) removes it for good and is used up:
// returns true in every step the title's buttons must not be read.
bool title_notice_tick(Title* title);
// True while the notice shows.
bool title_notice_check(const Title* title);

} // namespace pondwick
