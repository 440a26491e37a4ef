// Registry costs: the linear lookup behind every ecs_component_get, and a whole tick
// pass over about a thousand components spread over several lists.

#include <benchmark/benchmark.h>

#include "ecs/ecs.h"

namespace pondwick {

namespace {

u64 ticks = 0;

void bench_tick(Component* component, Ecs*)
{
    ticks += component->id;
}

// A registry without the game: lists keep their record sizes, callbacks are replaced by a
// trivial tick so the figure is the registry's own walking cost.
void bench_registry_build(Ecs* ecs, u32 entityCount, const ComponentType* types, u32 typeCount)
{
    *ecs = {};
    ecs_init(ecs, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (ComponentList& list : ecs->lists) {
        list.add = list.delete_ = list.update = list.draw = nullptr;
        list.tick = bench_tick;
    }
    for (u32 i = 0; i < entityCount; i++) {
        EntityID id = ecs_entity_add(ecs);
        ecs_component_add(ecs, types[i % typeCount], id);
    }
}

Ecs benchEcs;

} // namespace

// Lookup of a component in a list of `range` records, the wanted one at a random-ish place.
static void BM_EcsComponentGet(benchmark::State& state)
{
    const u32 count = static_cast<u32>(state.range(0));
    const ComponentType types[] = {COMPONENT_PHYSICS};
    bench_registry_build(&benchEcs, count, types, 1);
    EntityID id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ecs_component_get(&benchEcs, COMPONENT_PHYSICS, id));
        id = (id + 7919) % count;
    }
    state.SetItemsProcessed(state.iterations());
    ecs_free(&benchEcs);
}
BENCHMARK(BM_EcsComponentGet)->Arg(10)->Arg(100)->Arg(1000);

// One tick pass over 1000 components in eight lists (all 37 lists are walked).
static void BM_EcsTickPass(benchmark::State& state)
{
    const ComponentType types[] = {COMPONENT_TIMER, COMPONENT_PHYSICS, COMPONENT_CIRCLE_COLLIDER, COMPONENT_GAME_OBJECT,
                                   COMPONENT_WORLD_OBJECT, COMPONENT_ANIMATION, COMPONENT_TEXT, COMPONENT_PULSATE};
    bench_registry_build(&benchEcs, 1000, types, 8);
    for (auto _ : state)
        ecs_tick(&benchEcs);
    benchmark::DoNotOptimize(ticks);
    state.SetItemsProcessed(state.iterations() * 1000);
    ecs_free(&benchEcs);
}
BENCHMARK(BM_EcsTickPass);

// Creating and deleting entities: every change reallocates the list exactly.
static void BM_EcsAddDelete(benchmark::State& state)
{
    const ComponentType types[] = {COMPONENT_TIMER};
    bench_registry_build(&benchEcs, 1000, types, 1);
    for (auto _ : state) {
        EntityID id = ecs_entity_add(&benchEcs);
        ecs_component_add(&benchEcs, COMPONENT_TIMER, id);
        ecs_entity_delete(&benchEcs, id);
    }
    ecs_free(&benchEcs);
}
BENCHMARK(BM_EcsAddDelete);

} // namespace pondwick

BENCHMARK_MAIN();
