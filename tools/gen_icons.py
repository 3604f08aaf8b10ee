#!/usr/bin/env python3
"""Draws the menu icons as white-on-transparent PNGs under assets/Resources (icon_<name>.png).

The UI tints them with each image's colour. Shapes are signed distance fields with a
one-pixel antialiased edge, so the script needs only the standard library. Run it after
changing a shape; the PNGs are committed.
"""
import math
import os

import png_file

SIZE = 96
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Resources")


def write_png(path, width, height, alpha_rows):
    png_file.write_png(path, width, height, [[(255, 255, 255, a) for a in row] for row in alpha_rows])


# Distances in pixels, negative inside; y grows downwards as in the image.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def rounded_box(cx, cy, hw, hh, r):
    def d(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - r
    return d


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        h = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * h, py - vy * h) - r
    return d


def polygon(points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            h = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * h, wy - ey * h))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return d


def ring(cx, cy, r, width):
    c = circle(cx, cy, r)
    return lambda x, y: abs(c(x, y)) - width / 2


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def clip(shape, keep):
    return lambda x, y: max(shape(x, y), keep(x, y))


def render(shape, width=SIZE, height=SIZE):
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            coverage = max(0.0, min(1.0, 0.5 - shape(i + 0.5, j + 0.5)))
            row.append(int(round(coverage * 255)))
        rows.append(row)
    return rows


def star(cx, cy, outer, inner, points=5):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = -math.pi / 2 + k * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def gear():
    teeth = [rounded_box(48, 48, 0, 0, 0)]
    body = circle(48, 48, 28)
    for k in range(8):
        a = k * math.pi / 4
        teeth.append(capsule(48, 48, 48 + 36 * math.cos(a), 48 + 36 * math.sin(a), 7))
    return cut(union(body, *teeth), circle(48, 48, 12))


ICONS = {
    "play": polygon([(34, 22), (34, 74), (76, 48)]),
    "settings": gear(),
    "skin": cut(circle(48, 48, 38), union(ring(48, 48, 24, 6), circle(34, 34, 7))),
    "shop": union(rounded_box(48, 58, 32, 26, 8), clip(ring(48, 32, 16, 7), lambda x, y: y - 34)),
    "hell": union(circle(48, 62, 24), polygon([(26, 58), (48, 10), (70, 58)]),
                  polygon([(60, 50), (74, 24), (72, 58)])),
    "energy": polygon([(56, 8), (22, 54), (46, 54), (38, 88), (74, 40), (50, 40)]),
    "token": union(circle(34, 38, 18), circle(62, 38, 18), polygon([(17, 44), (79, 44), (48, 80)])),
    "coin": union(ring(48, 48, 36, 8), circle(48, 48, 24)),
    "plus": union(capsule(48, 20, 48, 76, 9), capsule(20, 48, 76, 48, 9)),
    "close": union(capsule(26, 26, 70, 70, 8), capsule(70, 26, 26, 70, 8)),
    "check": union(capsule(20, 50, 40, 70, 8), capsule(40, 70, 76, 28, 8)),
    "lock": union(rounded_box(48, 62, 30, 24, 6), clip(ring(48, 38, 18, 8), lambda x, y: y - 46)),
    "sound": union(polygon([(16, 36), (34, 36), (54, 18), (54, 78), (34, 60), (16, 60)]),
                   clip(ring(54, 48, 18, 6), lambda x, y: 60 - x),
                   clip(ring(54, 48, 32, 6), lambda x, y: 60 - x)),
    "vibrate": union(cut(rounded_box(48, 48, 18, 32, 6), rounded_box(48, 46, 11, 22, 2)),
                     capsule(14, 32, 14, 64, 4), capsule(82, 32, 82, 64, 4)),
    "leaderboard": union(rounded_box(24, 62, 10, 18, 3), rounded_box(48, 50, 10, 30, 3),
                         rounded_box(72, 70, 10, 10, 3)),
    "star": star(48, 50, 42, 18),
    "gift": union(rounded_box(48, 62, 32, 22, 4), rounded_box(48, 34, 38, 8, 3),
                  ring(36, 18, 9, 5), ring(60, 18, 9, 5)),
    "back": union(capsule(58, 20, 30, 48, 8), capsule(30, 48, 58, 76, 8)),
    "crown": union(polygon([(14, 30), (32, 50), (48, 20), (64, 50), (82, 30), (74, 72), (22, 72)]),
                   rounded_box(48, 80, 28, 6, 3)),
    "video": cut(rounded_box(48, 48, 40, 30, 10), polygon([(38, 32), (38, 64), (64, 48)])),
    "ticket": cut(rounded_box(48, 48, 40, 26, 6),
                  union(circle(8, 48, 10), circle(88, 48, 10), capsule(62, 28, 62, 68, 2))),
    "infinite": union(ring(30, 48, 16, 8), ring(66, 48, 16, 8)),
    "boost": union(capsule(22, 22, 48, 46, 8), capsule(48, 46, 74, 22, 8),
                   capsule(22, 50, 48, 74, 8), capsule(48, 74, 74, 50, 8)),
}

# A rounded panel for 9-slice drawing: 64 × 64 with 24-pixel corners.
PANEL = ("panel", 64, rounded_box(32, 32, 32, 32, 24))
DISC = ("disc", 64, circle(32, 32, 32))


def main():
    for name, shape in ICONS.items():
        write_png(os.path.join(OUT, "icon_" + name + ".png"), SIZE, SIZE, render(shape))
    for name, size, shape in (PANEL, DISC):
        write_png(os.path.join(OUT, "ui_" + name + ".png"), size, size,
                  render(shape, size, size))


if __name__ == "__main__":
    main()
