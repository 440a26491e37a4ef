#pragma once
// What the scenes work with, handed to the state machine by the program that runs the game. The
// registry also carries the input, the controls, the renderer, the resources and the
// post-processing records, so a scene that only builds, draws and reads controls takes it alone.

namespace pondwick {

struct Ecs;
struct Save;

struct SceneContext {
    Ecs* ecs;   // the registry
    Save* save; // where progress is kept: written after each level and on quit; the title tells of one it lost
};

} // namespace pondwick
