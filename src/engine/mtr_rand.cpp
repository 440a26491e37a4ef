/*
 * Produces pseudo-random 32-bit numbers from one state table shared by all callers. mtr_seed has
 * to run first, as a table of zeros yields only zeros; mtr_rand then tempers one word per call and
 * renews the whole table once its 624 words are used up.
 */
#include "engine/mtr_rand.h"

#include <ctime>

namespace pondwick {

static u32 x[MTR_STATE_SIZE];
static s32 next;

void mtr_seed(u32 seed)
{
    x[0] = seed;
    for (u32 i = 1; i < MTR_STATE_SIZE; i++)
        x[i] = 1812433253u * (x[i - 1] ^ (x[i - 1] >> 30)) + i;
    // Unlike the published generator, the first outputs are the seeding words themselves.
    next = 0;
}

u32 mtr_rand()
{
    if (next >= MTR_STATE_SIZE) {
        for (s32 i = 0; i < MTR_STATE_SIZE; i++) {
            // The table is renewed in place, in rising order: from i = 227 on, the word 397 places
            // ahead wraps round to one already renewed in this pass.
            u32 y = (x[i] & 0x80000000u) | (x[(i + 1) % MTR_STATE_SIZE] & 0x7FFFFFFFu);
            x[i] = x[(i + 397) % MTR_STATE_SIZE] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
        }
        next = 0;
    }
    u32 y = x[next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

u32 mtr_time_seed()
{
    u64 seconds = static_cast<u64>(std::time(nullptr));
    u32 h = 0;
    for (u32 i = 0; i < sizeof(seconds); i++)
        h = h * 257u + static_cast<u8>(seconds >> (8 * i));
    return h;
}

} // namespace pondwick
