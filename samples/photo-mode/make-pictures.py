#!/usr/bin/env python3
# Paints the two still pictures of the sample picture camera (camera/back.png, a landscape
# seen by the back camera, and camera/front.png, a face seen by the front one), so the photo
# mode can be tried and scripted on a machine without a camera. Standard library only.
import math
import struct
import zlib
from pathlib import Path


def png(path, width, height, pixel):
    rows = b"".join(
        b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
                           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def landscape(x, y):
    w, h = 640, 480
    sun = math.hypot(x - 470, y - 120) < 60
    hill = y > 300 + 40 * math.sin(x / 90.0)
    if sun:
        return (255, 214, 90)
    if hill:
        return (70 + y // 8, 150 - y // 10, 70)
    t = y / h
    return (int(120 + 100 * t), int(180 + 50 * t), 250)


def face(x, y):
    cx, cy = 240, 300
    d = math.hypot((x - cx) / 1.0, (y - cy) / 1.2)
    if d < 170:
        if math.hypot(x - 180, y - 260) < 22 or math.hypot(x - 300, y - 260) < 22:
            return (40, 40, 60)
        if abs(y - 380) < 12 and abs(x - cx) < 70:
            return (200, 60, 70)
        return (246, 200, 170)
    if y < 150 and d < 220:
        return (90, 60, 40)
    return (120 + x // 8, 200, 190)


here = Path(__file__).resolve().parent
png(here / "camera" / "back.png", 640, 480, landscape)
png(here / "camera" / "front.png", 480, 640, face)
