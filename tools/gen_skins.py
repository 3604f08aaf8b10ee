#!/usr/bin/env python3
"""Paints the ball skins as sphere textures under assets/Resources (skin_<k>.png).

Each picture is an equirectangular map (longitude across, the north pole on the top row),
so the ball's sphere mesh wraps it without seams. Every skin is a function of the point
on the unit sphere, painted to look like its name. Skin 0 wears the colour scheme's ball
material and has no picture. Needs only the standard library; run it after changing a
design, the PNGs are committed.
"""
import math
import os
import random

import png_file

WIDTH, HEIGHT = 256, 128
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Resources")


def write_png(path, rows):
    png_file.write_png(path, WIDTH, HEIGHT,
                       [[(clamp(r), clamp(g), clamp(b), 255) for r, g, b in row] for row in rows])


def clamp(v):
    return max(0, min(255, int(round(v * 255))))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hexc(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (0, 2, 4))


def edge(distance, width=0.02):
    """1 inside a shape whose signed distance is `distance`, with a soft rim."""
    return max(0.0, min(1.0, 0.5 - distance / width))


def angle(a, b):
    dot = max(-1.0, min(1.0, sum(x * y for x, y in zip(a, b))))
    return math.acos(dot)


def unit(x, y, z):
    n = math.sqrt(x * x + y * y + z * z)
    return (x / n, y / n, z / n)


def fibonacci(count):
    golden = math.pi * (3 - math.sqrt(5))
    points = []
    for i in range(count):
        y = 1 - 2 * (i + 0.5) / count
        r = math.sqrt(1 - y * y)
        points.append((r * math.cos(golden * i), y, r * math.sin(golden * i)))
    return points


def value_noise(seed):
    rng = random.Random(seed)
    table = [rng.random() for _ in range(4096)]

    def lattice(i, j, k):
        return table[(i * 73856093 ^ j * 19349663 ^ k * 83492791) & 4095]

    def noise(p, scale):
        x, y, z = (c * scale for c in p)
        i, j, k = math.floor(x), math.floor(y), math.floor(z)
        fx, fy, fz = x - i, y - j, z - k
        sx, sy, sz = (f * f * (3 - 2 * f) for f in (fx, fy, fz))
        total = 0.0
        for di in (0, 1):
            for dj in (0, 1):
                for dk in (0, 1):
                    w = (sx if di else 1 - sx) * (sy if dj else 1 - sy) * (sz if dk else 1 - sz)
                    total += w * lattice(i + di, j + dj, k + dk)
        return total

    def fractal(p, scale=3.0, octaves=3):
        total, amplitude, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += amplitude * noise(p, scale)
            norm += amplitude
            amplitude *= 0.5
            scale *= 2
        return total / norm

    return fractal


# The designs: each takes the point on the unit sphere (y up) with its longitude and
# latitude in radians. The camera sees the ball from -z, so faces look that way.

def tennis(p, lon, lat):
    felt = mix(hexc("c8e63c"), hexc("b4d22a"), value_noise(1)(p, 12, 2))
    seam = lat - 0.55 * math.sin(2 * lon)
    return mix(felt, hexc("f4f4ee"), edge(abs(seam) - 0.05, 0.04))


def beach(p, lon, lat):
    colours = [hexc("e83a3a"), hexc("f6f6f0"), hexc("2f7fe0"), hexc("f8cf2c"),
               hexc("f6f6f0"), hexc("3cb35a")]
    colour = colours[int((lon + math.pi) / (2 * math.pi) * 6) % 6]
    band = edge(abs(lat) - (math.pi / 2 - 0.28), 0.04)
    return mix(hexc("f6f6f0"), colour, band)


def bowling(p, lon, lat):
    swirl = value_noise(3)(p, 2.5, 4)
    base = mix(hexc("1b1f5e"), hexc("5b2a86"), (math.sin(swirl * 14) + 1) / 2)
    holes = [unit(0.25, 0.75, -0.6), unit(-0.25, 0.75, -0.6), unit(0, 0.55, -0.83)]
    for hole in holes:
        base = mix(base, hexc("08080c"), edge(angle(p, hole) - 0.16, 0.03))
    return base


def miner(p, lon, lat):
    helmet = edge(-(lat - 0.15), 0.03)
    body = mix(hexc("8a5a3a"), hexc("6b4226"), value_noise(4)(p, 6, 2))
    colour = mix(body, hexc("f2c22e"), helmet)
    colour = mix(colour, hexc("3a3a3a"), edge(abs(lat - 0.15) - 0.06, 0.02))
    lamp = edge(angle(p, unit(0, 0.55, -0.83)) - 0.22, 0.03)
    return mix(colour, hexc("fff7b0"), lamp)


def lucky_star(p, lon, lat):
    colour = mix(hexc("1e2a8a"), hexc("3347c8"), (p[1] + 1) / 2)
    for centre in fibonacci(14):
        d = angle(p, centre)
        # A five-pointed star in the tangent plane around the centre.
        up = (0.0, 1.0, 0.0) if abs(centre[1]) < 0.9 else (1.0, 0.0, 0.0)
        t1 = unit(*cross(up, centre))
        t2 = cross(centre, t1)
        a = math.atan2(dot(p, t2), dot(p, t1))
        r = 0.2 * (0.55 + 0.45 * math.cos(5 * a)) if d < 0.4 else 0
        colour = mix(colour, hexc("ffd83a"), edge(d - r, 0.03))
    return colour


def frankenstein(p, lon, lat):
    skin = mix(hexc("7fb35a"), hexc("6a9c48"), value_noise(6)(p, 5, 2))
    hair = edge(-(lat - 0.75 - 0.08 * math.sin(9 * lon)), 0.03)
    colour = mix(skin, hexc("1a1a1a"), hair)
    scar = edge(abs(lat - 0.3 - 0.05 * math.sin(2 * lon)) - 0.018, 0.01)
    stitch = edge(abs(math.sin(lon * 18)) - 0.25, 0.2) * edge(abs(lat - 0.3) - 0.08, 0.02)
    colour = mix(colour, hexc("2a2a2a"), max(scar, stitch) * edge(math.pi - 0.9 - abs(lon), 0.05))
    for side in (-1.0, 1.0):
        bolt = edge(angle(p, (side, 0.0, 0.0)) - 0.12, 0.02)
        colour = mix(colour, hexc("b8bcc4"), bolt)
    return colour


def vampire(p, lon, lat):
    colour = mix(hexc("e8e2ea"), hexc("cfc6d6"), value_noise(7)(p, 4, 2))
    cape = edge(-(lat + 0.1 + 0.25 * abs(math.sin(lon * 1.5))), 0.04)
    colour = mix(colour, hexc("2a0d2e"), cape)
    collar = edge(abs(lat + 0.1) - 0.05, 0.02)
    colour = mix(colour, hexc("b3122e"), collar)
    for side in (-0.28, 0.28):
        eye = edge(angle(p, unit(side, 0.35, -0.9)) - 0.09, 0.02)
        colour = mix(colour, hexc("d01830"), eye)
    return colour


def football(p, lon, lat):
    # Pentagons at the twelve vertices of an icosahedron, seams between.
    g = (1 + math.sqrt(5)) / 2
    vertices = [unit(*v) for v in [(0, 1, g), (0, -1, g), (0, 1, -g), (0, -1, -g),
                                   (1, g, 0), (-1, g, 0), (1, -g, 0), (-1, -g, 0),
                                   (g, 0, 1), (-g, 0, 1), (g, 0, -1), (-g, 0, -1)]]
    nearest = min(angle(p, v) for v in vertices)
    colour = mix(hexc("f8f8f4"), hexc("141414"), edge(nearest - 0.33, 0.03))
    return mix(colour, hexc("9a9a9a"), edge(abs(nearest - 0.55) - 0.012, 0.01) * 0.6)


def golden(p, lon, lat):
    shine = (dot(p, unit(-0.4, 0.7, 0.6)) + 1) / 2
    grain = value_noise(9)(p, 10, 2)
    colour = mix(hexc("8a5a0c"), hexc("f6c94a"), shine * 0.8 + grain * 0.2)
    sparkle = max(edge(angle(p, s) - 0.035, 0.02) for s in fibonacci(10))
    return mix(colour, hexc("fffbe0"), sparkle)


def planet(p, lon, lat):
    land = value_noise(10)(p, 2.2, 4)
    ocean = mix(hexc("1a4fa8"), hexc("2f78d0"), (p[1] + 1) / 2)
    ground = mix(hexc("3c9a46"), hexc("9a7a3c"), value_noise(11)(p, 6, 2))
    colour = mix(ocean, ground, edge(0.52 - land, 0.02))
    ice = edge(0.85 - abs(p[1]) + 0.06 * land, 0.02)
    return mix(colour, hexc("f4f8fc"), ice)


def drill(p, lon, lat):
    spiral = math.sin(lon * 3 + lat * 9)
    colour = mix(hexc("6c7078"), hexc("c4c8d0"), (spiral + 1) / 2)
    tip = edge(lat + 1.05, 0.06)
    return mix(colour, hexc("e8a22c"), tip)


def sun(p, lon, lat):
    heat = value_noise(12)(p, 4, 4)
    colour = mix(hexc("f26a12"), hexc("ffd93a"), heat)
    flare = edge(abs(math.sin(lon * 8 + heat * 4)) - 0.12, 0.08) * edge(abs(lat) - 0.9, 0.1)
    return mix(colour, hexc("fff4b8"), flare * 0.7)


def ice(p, lon, lat):
    frost = value_noise(13)(p, 5, 3)
    colour = mix(hexc("8fd6f0"), hexc("e6f8ff"), frost)
    crack = edge(abs(value_noise(14)(p, 3, 2) - 0.5) - 0.012, 0.01)
    return mix(colour, hexc("ffffff"), crack)


def diamond(p, lon, lat):
    u = (lon + math.pi) / (2 * math.pi) * 16
    v = (lat + math.pi / 2) / math.pi * 8
    facet = ((int(math.floor(u + v)) + int(math.floor(u - v))) % 3) / 2
    colour = mix(hexc("7ecbf2"), hexc("f0fbff"), facet)
    lines = min(abs((u + v) % 1 - 0.5), abs((u - v) % 1 - 0.5))
    return mix(colour, hexc("ffffff"), edge(0.47 - lines, 0.02))


def lava(p, lon, lat):
    rock = mix(hexc("1e1412"), hexc("3a2420"), value_noise(15)(p, 6, 2))
    flow = abs(value_noise(16)(p, 3, 3) - 0.5)
    glow = edge(flow - 0.05, 0.04)
    return mix(rock, mix(hexc("ff3a10"), hexc("ffc23a"), glow), glow)


def mole(p, lon, lat):
    fur = mix(hexc("4a3426"), hexc("6b4c38"), value_noise(17)(p, 18, 2))
    nose = edge(angle(p, unit(0, 0.15, -1)) - 0.14, 0.02)
    colour = mix(fur, hexc("f08aa0"), nose)
    for side in (-0.35, 0.35):
        eye = edge(angle(p, unit(side, 0.45, -0.82)) - 0.05, 0.015)
        colour = mix(colour, hexc("0c0c0c"), eye)
    return colour


def moon(p, lon, lat):
    colour = mix(hexc("8c8c94"), hexc("c8c8d0"), value_noise(18)(p, 4, 3))
    rng = random.Random(19)
    for _ in range(22):
        centre = unit(rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1))
        radius = rng.uniform(0.06, 0.22)
        d = angle(p, centre)
        colour = mix(colour, hexc("6e6e78"), edge(d - radius, 0.02) * 0.8)
        colour = mix(colour, hexc("dcdce4"), edge(abs(d - radius) - 0.012, 0.01) * 0.6)
    return colour


def rainbow(p, lon, lat):
    bands = [hexc(c) for c in ("e8333a", "f58a24", "f6d32c", "4cc25a", "2f8fe8", "6a4ccf",
                               "b04cc4")]
    t = (lat + math.pi / 2) / math.pi * len(bands)
    i = min(int(t), len(bands) - 1)
    j = min(i + 1, len(bands) - 1)
    return mix(bands[len(bands) - 1 - i], bands[len(bands) - 1 - j], max(0.0, (t - i) * 4 - 3))


def mystery(p, lon, lat):
    colour = mix(hexc("3a1a6e"), hexc("6a34b8"), (p[1] + 1) / 2)
    marks = 0.0
    for centre in fibonacci(8):
        d = angle(p, centre)
        up = (0.0, 1.0, 0.0) if abs(centre[1]) < 0.9 else (1.0, 0.0, 0.0)
        t1 = unit(*cross(up, centre))
        t2 = cross(centre, t1)
        x, y = dot(p, t1) / 0.2, dot(p, t2) / 0.2
        if d > 0.5:
            continue
        # A question mark: an arc, a stem and a dot.
        arc = abs(math.hypot(x, y - 0.35) - 0.4) - 0.12
        arc = arc if (y > 0.1 or x > 0) else 1
        stem = max(abs(x) - 0.12, abs(y + 0.2) - 0.2)
        dot_mark = math.hypot(x, y + 0.75) - 0.15
        marks = max(marks, edge(min(arc, stem, dot_mark), 0.08))
    return mix(colour, hexc("ffd84a"), marks)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


DESIGNS = {1: tennis, 2: beach, 3: bowling, 4: miner, 5: lucky_star, 6: frankenstein,
           7: vampire, 8: football, 9: golden, 10: planet, 11: drill, 12: sun, 13: ice,
           14: diamond, 15: lava, 16: mole, 17: moon, 18: rainbow, 19: mystery}


def paint(design):
    rows = []
    for row in range(HEIGHT):
        lat = math.pi / 2 - (row + 0.5) / HEIGHT * math.pi
        line = []
        for col in range(WIDTH):
            # The mesh's longitude: u = 0 faces +z and grows towards +x.
            lon = (col + 0.5) / WIDTH * 2 * math.pi
            p = (math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon))
            line.append(design(p, math.atan2(p[0], p[2]), lat))
        rows.append(line)
    return rows


def main():
    for k, design in DESIGNS.items():
        write_png(os.path.join(OUT, f"skin_{k}.png"), paint(design))
        print(f"skin_{k}.png: {design.__name__}")


if __name__ == "__main__":
    main()
