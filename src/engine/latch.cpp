#include "engine/latch.h"

namespace pondwick {

void latch_change(Latch* latch, bool isDown)
{
    if (latch->isDown == isDown)
        return;
    latch->isDown = isDown;
    latch->pending++;
    if (latch->pending > LATCH_PENDING_MAX)
        latch->pending -= 2;
}

bool latch_sample(Latch* latch, bool wasDown, bool isStateDown)
{
    bool isDown = isStateDown;
    if (latch->pending > 0) {
        // Changes alternate, and the last one left the latch in isDown: with an odd count
        // waiting, the oldest one went to isDown as well.
        isDown = latch->pending % 2 == 1 ? latch->isDown : !latch->isDown;
        if (!isDown && wasDown && latch->downSteps < LATCH_DOWN_STEPS_MIN)
            isDown = true;
        else
            latch->pending--;
    }
    if (!isDown)
        latch->downSteps = 0;
    else if (!wasDown)
        latch->downSteps = 1;
    else if (latch->downSteps < LATCH_DOWN_STEPS_MIN)
        latch->downSteps++;
    return isDown;
}

} // namespace pondwick
