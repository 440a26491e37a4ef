#!/usr/bin/env python3
"""What a perfect player could score in each level, from the level's rules alone.

Waves are drawn as the game draws them (rows of the spawn tables until their count passes
the level's spawn value; anchors outside the rectangle around the mistress; lines and
rings laid out the same way), with Python's generator instead of the game's. The player
runs at the creature's top speed (65.7 units a tick), takes every food within its reach
(250) on the way, goes to the nearest food next, and brings the load home when it holds
25 or the field is empty. Two prices for a turn bracket the truth:
  - "ideal": turns are free (an upper bound no player reaches);
  - "clumsy": each turn costs one tick per unit of velocity that changes (the pull adds
    one unit a tick) and no lunge is used (a lower bound for a careful player).
No events, no pickups' effects. Prints, per level, the food per wave, the rate gold
needs, and both players' waves, round trips and scores.

    python3 tools/autopilot/route_model.py
"""
import math
import random

TOP_SPEED = 65.7
REACH = 250.0
HOME_REACH = 300.0
CAPACITY = 25
HOME = (3275.0, 2137.0)  # the mistress's feet
TICKS_PER_MINUTE = 3600
# (number, spawn value, has power, ticks, gold)
LEVELS = [(1, 30, False, 7200, 300), (2, 35, False, 10800, 500), (3, 40, True, 10800, 550),
          (4, 45, True, 10800, 600), (5, 50, True, 18000, 1250)]
# Rows: (count, cumulative chance, is food, pattern).
ROWS_NO_POWER = [(10, .05, True, "ring"), (5, .1, True, "vertical"), (5, .15, True, "horizontal"),
                 (1, .3, False, "single"), (1, 1.0, True, "single")]
ROWS_POWER = ROWS_NO_POWER[:4] + [(1, .45, False, "single"), (1, 1.0, True, "single")]


def anchor(rng):
    while True:
        x, y = rng.uniform(350, 6100), rng.uniform(350, 3000)
        if not (2500 <= x < 4300 and 1400 <= y < 2800):
            return x, y


def wave(rng, spawn_value, has_power):
    rows = ROWS_POWER if has_power else ROWS_NO_POWER
    total, food = 0, []
    while total <= spawn_value:
        r = rng.random()
        count, _, is_food, pattern = next(row for row in rows if row[1] > r)
        total += count
        x, y = anchor(rng)
        if not is_food:
            continue
        span = count * 128
        if pattern == "single":
            food.append((x, y))
        elif pattern == "horizontal":
            x0 = max(350 + span, min(6100 - 2 * span, x - span))
            food += [(x0 + 128 * i, y) for i in range(1, count + 1)]
        elif pattern == "vertical":
            y0 = max(350 + span, min(3000 - 2 * span, y - span))
            food += [(x, y0 + 128 * i) for i in range(1, count + 1)]
        else:
            px, py = min(max(x, 1118), 5332), min(max(y, 1118), 2232)
            for i in range(count):
                angle = i / count * 2 * math.pi
                px, py = px + 256 * math.cos(angle), py + 256 * math.sin(angle)
                food.append((px, py))
    return food


def play(rng, spawn_value, has_power, ticks, turn_price):
    position, heading, t = HOME, None, 0.0
    score, load, waves, trips = 0, 0, 1, 0
    food = wave(rng, spawn_value, has_power)
    while True:
        is_home = load >= CAPACITY or not food
        goal = HOME if is_home else min(food, key=lambda p: math.dist(p, position))
        distance = math.dist(goal, position)
        run = max(0.0, distance - (HOME_REACH if is_home else REACH))
        if run > 0:
            direction = ((goal[0] - position[0]) / distance, (goal[1] - position[1]) / distance)
            if heading is not None:
                change = TOP_SPEED * math.dist(direction, heading)
                t += turn_price * min(change, 0.05 * run + 10)
            t += run / TOP_SPEED
            heading = direction
            position = (position[0] + direction[0] * run, position[1] + direction[1] * run)
        if t > ticks:
            return score, waves, trips
        if is_home:
            score, load, trips = score + load, 0, trips + 1
            continue
        for p in [p for p in food if math.dist(p, position) <= REACH + 1]:
            if load < CAPACITY:
                food.remove(p)
                load += 1
        if not food:
            food, waves = wave(rng, spawn_value, has_power), waves + 1


def main():
    rng = random.Random(1)
    print("| Level | Food per wave | Gold needs per minute | Ideal: waves, round trips, score | Clumsy: waves, round trips, score |")
    print("|---|---|---|---|---|")
    for number, spawn_value, has_power, ticks, gold in LEVELS:
        per_wave = sum(len(wave(rng, spawn_value, has_power)) for _ in range(2000)) / 2000
        cells = []
        for turn_price in (0.0, 1.0):
            runs = [play(rng, spawn_value, has_power, ticks, turn_price) for _ in range(40)]
            score, waves, trips = (sum(r[i] for r in runs) / len(runs) for i in range(3))
            cells.append(f"{waves:.0f}, {trips:.0f}, {score:.0f} ({100 * score / gold:.0f} % of gold)")
        print(f"| {number} | {per_wave:.0f} | {gold * TICKS_PER_MINUTE / ticks:.0f} | {cells[0]} | {cells[1]} |")


if __name__ == "__main__":
    main()
