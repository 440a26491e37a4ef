#include "effects.h"

namespace sfx {

static Mono _tone(double hz, double seconds) {
    Mono m(samples_of(seconds));
    Phase ph;
    for (size_t i = 0; i < m.size(); ++i) {
        double t = (double)i / RATE;
        ph.step(hz);
        m[i] = (float)(osc_sine(ph.p) * env_perc(t, 0.003, seconds / 4));
    }
    return m;
}

#define PLACEHOLDER(fn, hz, sec) \
    static Mono fn(Rng*) { return _tone(hz, sec); }
PLACEHOLDER(_blip, 1800, 0.03)
PLACEHOLDER(_select, 880, 0.15)
PLACEHOLDER(_pause, 440, 0.2)
PLACEHOLDER(_unpause, 660, 0.2)
PLACEHOLDER(_bronze, 523, 0.6)
PLACEHOLDER(_silver, 659, 0.7)
PLACEHOLDER(_gold, 784, 0.8)
PLACEHOLDER(_event, 392, 0.6)
PLACEHOLDER(_low_timer_tick, 1000, 0.08)
PLACEHOLDER(_finish, 330, 1.0)
PLACEHOLDER(_lunge, 300, 0.2)
PLACEHOLDER(_lunge2, 320, 0.2)
PLACEHOLDER(_lunge3, 340, 0.2)
PLACEHOLDER(_gulp, 150, 0.3)
PLACEHOLDER(_gulp2, 160, 0.3)
PLACEHOLDER(_gulp3, 170, 0.3)
PLACEHOLDER(_burp, 90, 0.5)
PLACEHOLDER(_burp2, 95, 0.5)
PLACEHOLDER(_burp3, 100, 0.5)
PLACEHOLDER(_gurgle, 200, 0.6)
PLACEHOLDER(_gurgle2, 210, 0.6)
PLACEHOLDER(_gurgle3, 220, 0.6)
PLACEHOLDER(_appear, 1200, 0.3)
PLACEHOLDER(_sticky, 250, 0.3)
PLACEHOLDER(_food_collect, 1046, 0.15)
PLACEHOLDER(_cant_carry, 220, 0.3)
PLACEHOLDER(_bleh, 180, 0.4)
PLACEHOLDER(_power, 1318, 0.4)
PLACEHOLDER(_stamina, 988, 0.4)
PLACEHOLDER(_magnet, 110, 0.8)
PLACEHOLDER(_extend, 440, 0.8)
PLACEHOLDER(_foresight, 587, 1.0)
PLACEHOLDER(_invigorate, 740, 0.8)
PLACEHOLDER(_cancel, 370, 0.6)

const EffectDef EFFECTS[] = {
    {"blip", _blip, -32},
    {"select", _select, -20},
    {"pause", _pause, -20},
    {"unpause", _unpause, -20},
    {"bronze", _bronze, -18},
    {"silver", _silver, -17},
    {"gold", _gold, -16},
    {"event", _event, -18},
    {"lowTimerTick", _low_timer_tick, -22},
    {"finish", _finish, -17},
    {"lunge", _lunge, -22},
    {"lunge2", _lunge2, -22},
    {"lunge3", _lunge3, -22},
    {"gulp", _gulp, -19},
    {"gulp2", _gulp2, -19},
    {"gulp3", _gulp3, -19},
    {"burp", _burp, -18},
    {"burp2", _burp2, -18},
    {"burp3", _burp3, -18},
    {"gurgle", _gurgle, -19},
    {"gurgle2", _gurgle2, -19},
    {"gurgle3", _gurgle3, -19},
    {"appear", _appear, -21},
    {"sticky", _sticky, -20},
    {"foodCollect", _food_collect, -22},
    {"cantCarry", _cant_carry, -20},
    {"bleh", _bleh, -19},
    {"power", _power, -20},
    {"stamina", _stamina, -20},
    {"magnet", _magnet, -18},
    {"extend", _extend, -18},
    {"foresight", _foresight, -18},
    {"invigorate", _invigorate, -18},
    {"cancel", _cancel, -18},
};
const int EFFECT_COUNT = (int)(sizeof(EFFECTS) / sizeof(EFFECTS[0]));

}  // namespace sfx
