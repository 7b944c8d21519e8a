#!/usr/bin/python3
"""Draws the pictures shipped in resources/Images.

Run with Debian's Python and Pillow (python3-pil):

    /usr/bin/python3 scripts/draw-pictures.py [--sheet FILE.png]

Writes, deterministically:

  resources/Images/1.gif .. 44.gif   16x16 index-tree pictures; tree picture p
                                     is file (p + 1).gif:
                                       0-7   four folder sets (2s closed, 2s+1 open)
                                       8-41  34 topic pictures
                                       42    plain topic picture
                                       43    plain folder / root picture
  resources/Images/XX_Y.gif          24x24 navigation buttons, seven colour sets
                                     (XX) x previous / contents / next (Y = p, c, n)
  resources/Images/16/XX_Y.gif       the same buttons at 16x16
  resources/ui/*.png                 the window's own pictures: toolbar strips (16
                                     buttons; normal, hot, disabled; 24 and 48 pixels),
                                     folder tree (4), check states (2), processing
                                     indicator (2), program icon (16-256)

All pictures are GIF89a with palette index 0 transparent. The 16x16 pictures are
pixel art written out below; the buttons are drawn at a larger scale with Pillow
primitives and reduced, with a crisp outline so that the binary transparency of
GIF leaves no fringe.

--sheet FILE.png additionally writes an enlarged contact sheet for checking.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
IMAGES = os.path.join(ROOT, "resources", "Images")

TRANSPARENT_RGB = (255, 255, 255)


def rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards colour b by t (0..1)."""
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


# ---------------------------------------------------------------------------
# GIF output


def save_gif(image, path):
    """Saves an RGBA picture as a GIF89a with index 0 transparent.

    Pixels with alpha below 128 become transparent; every other pixel keeps its
    colour. The palette is built from the colours in sorted order, so the same
    picture always gives the same bytes.
    """
    image = image.convert("RGBA")
    width, height = image.size
    pixels = list(image.getdata())
    opaque = [p[:3] for p in pixels if p[3] >= 128]
    colours = sorted(set(opaque))
    if len(colours) > 255:
        raise SystemExit(f"{path}: {len(colours)} colours do not fit a GIF palette")
    index = {c: i + 1 for i, c in enumerate(colours)}
    out = Image.new("P", (width, height), 0)
    out.putdata([index[p[:3]] if p[3] >= 128 else 0 for p in pixels])
    palette = list(TRANSPARENT_RGB)
    for c in colours:
        palette.extend(c)
    entries = 2
    while entries < len(colours) + 1:
        entries *= 2
    palette.extend([0, 0, 0] * (entries - len(colours) - 1))
    out.putpalette(palette)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out.save(path, format="GIF", transparency=0, optimize=False)


# ---------------------------------------------------------------------------
# Pixel art: a picture is a stack of layers; a layer is a list of equal rows of
# characters, a map from character to colour and an offset. "." and space are
# left alone.


def paint(canvas, rows, colours, dx=0, dy=0):
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch in ". ":
                continue
            px, py = x + dx, y + dy
            if 0 <= px < canvas.width and 0 <= py < canvas.height:
                canvas.putpixel((px, py), colours[ch] + (255,))


def check_rows(name, rows, width=None):
    lengths = {len(r) for r in rows}
    if len(lengths) != 1 or (width is not None and lengths != {width}):
        raise SystemExit(f"{name}: ragged rows {sorted(lengths)}")


def blank(size=16):
    return Image.new("RGBA", (size, size), (0, 0, 0, 0))


# ---- folders --------------------------------------------------------------

FOLDER_CLOSED = [
    "................",
    "................",
    "..oooo..........",
    ".ohhhho.........",
    ".ohffffoooooooo.",
    ".ohhhhhhhhhhhho.",
    ".ohffffffffffso.",
    ".ohffffffffffso.",
    ".ohffffffffffso.",
    ".ohffffffffffso.",
    ".ohffffffffffso.",
    ".ohffffffffffso.",
    ".ohffffffffffso.",
    ".osssssssssssso.",
    ".oooooooooooooo.",
    "................",
]

FOLDER_OPEN = [
    "................",
    "................",
    "..oooo..........",
    ".ohhhho.........",
    ".ohddddoooooooo.",
    ".ohdddddddddddo.",
    ".ohdddddddddddo.",
    ".ohdoooooooooooo",
    ".ohdohhhhhhhhhho",
    ".ohofffffffffso.",
    ".ohofffffffffso.",
    ".ooffffffffffso.",
    ".ooffffffffffso.",
    ".osssssssssssso.",
    ".oooooooooooooo.",
    "................",
]

# A sheet of paper showing in an open folder, above its front flap.
FOLDER_PAPER = [
    "................",
    "................",
    "................",
    ".....pppppppp...",
    "....pPPPPPPPPp..",
    "....pPqqqqqqPp..",
    "....pPPPPPPPPp..",
]


def folder_colours(outline, light, fill, shade, back):
    return {"o": rgb(outline), "h": rgb(light), "f": rgb(fill), "s": rgb(shade), "d": rgb(back)}


YELLOW_FOLDER = folder_colours("#7A5A10", "#FFF1A8", "#F7D154", "#D9A92A", "#E2B43C")
BLUE_FOLDER = folder_colours("#1C3F7A", "#CFE2FF", "#6FA3EE", "#3F75C8", "#4F86D6")
PLAIN_FOLDER = folder_colours("#6B6048", "#F2E9D2", "#DCCDA6", "#BFAE82", "#CDBD94")
PAPER = {"p": rgb("#6E7480"), "P": rgb("#FFFFFF"), "q": rgb("#9AA3B5")}


def folder(colours, is_open, paper=False):
    canvas = blank()
    paint(canvas, FOLDER_OPEN if is_open else FOLDER_CLOSED, colours)
    if paper:
        # A sheet standing in the open folder; it ends above the front flap.
        paint(canvas, FOLDER_PAPER, PAPER)
    return canvas


# ---- book -----------------------------------------------------------------

BOOK_CLOSED = [
    "................",
    "..ooooooooooo...",
    "..oDrrrrrrrroo..",
    "..oDrrrrrrrrowo.",
    "..oDrllllllrowo.",
    "..oDrlkkkklrowo.",
    "..oDrllllllrowo.",
    "..oDrrrrrrrrowo.",
    "..oDrrrrrrrrowo.",
    "..oDrrrrrrrrowo.",
    "..oDrrrrrrrrowo.",
    "..oDrrrrrrrrowo.",
    "..oDrrrrrrrrowo.",
    "..ooooooooooowo.",
    "...oooooooooooo.",
    "................",
]

BOOK_OPEN = [
    "................",
    "................",
    "................",
    ".oooo......oooo.",
    ".owwwoo..oowwwo.",
    ".owwwwwoowwwwwo.",
    ".owkkkwoowkkkwo.",
    ".owwwwwoowwwwwo.",
    ".owkkkwoowkkwwo.",
    ".owwwwwoowwwwwo.",
    ".owkkwwoowkkkwo.",
    "oowwwwwoowwwwwoo",
    "orooooooooooooro",
    "orrrrrrrorrrrrro",
    "oooooooooooooooo",
    "................",
]

BOOK = {
    "o": rgb("#4A1414"), "r": rgb("#B8322E"), "D": rgb("#7E1E1C"), "l": rgb("#F3E3B8"),
    "k": rgb("#8A6A3A"), "w": rgb("#FFFDF4"),
}
BOOK_OPEN_COLOURS = dict(BOOK, k=rgb("#8C96A8"))


# ---- box ------------------------------------------------------------------

BOX_CLOSED = [
    "................",
    "................",
    "................",
    ".oooooooooooooo.",
    ".oLLLLLttLLLLLo.",
    ".oLLLLLttLLLLLo.",
    ".oooooooooooooo.",
    "..obbbbttbbbSo..",
    "..obbbbttbbbSo..",
    "..obbbbbbbbbSo..",
    "..obbkkkkbbbSo..",
    "..obbbbbbbbbSo..",
    "..obbbbbbbbbSo..",
    "..oSSSSSSSSSSo..",
    "..oooooooooooo..",
    "................",
]

BOX_OPEN = [
    "oo............oo",
    "oLo..........oLo",
    "oLLo........oLLo",
    ".oLLo......oLLo.",
    ".oLLLo....oLLLo.",
    "..oLLooooooLLo..",
    "..oddddddddddo..",
    "..oddddddddddo..",
    "..oooooooooooo..",
    "..obbbbbbbbbSo..",
    "..obbkkkkbbbSo..",
    "..obbbbbbbbbSo..",
    "..obbbbbbbbbSo..",
    "..oSSSSSSSSSSo..",
    "..oooooooooooo..",
    "................",
]

BOX = {
    "o": rgb("#5A3A18"), "L": rgb("#E8C48A"), "b": rgb("#D2A05E"), "S": rgb("#B07E40"),
    "t": rgb("#F2E2B0"), "d": rgb("#6E4A22"), "k": rgb("#8A6434"),
}


def from_rows(rows, colours):
    check_rows("picture", rows, 16)
    if len(rows) != 16:
        raise SystemExit("picture: expected 16 rows")
    canvas = blank()
    paint(canvas, rows, colours)
    return canvas


# ---- pages ----------------------------------------------------------------

PAGE = [
    "..oooooooo......",
    "..owwwwwwoo.....",
    "..owwwwwwofo....",
    "..owwwwwwoffo...",
    "..owwwwwwoooooo.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..owwwwwwwwwwso.",
    "..ossssssssssso.",
    "..ooooooooooooo.",
]

PAGE_FILLS = {
    "white": ("#FFFFFF", "#DDE2EA"),
    "cream": ("#F7F5EE", "#D8D4C6"),
    "yellow": ("#FFF3A6", "#E2CC62"),
    "green": ("#CFF2C4", "#93CF84"),
    "blue": ("#D2E3FF", "#93B4EA"),
    "pink": ("#FFD6DE", "#E8A0AE"),
    "violet": ("#E6DAFA", "#B9A2E0"),
    "grey": ("#E4E4E4", "#B4B4B4"),
}
PAGE_OUTLINE = "#3C4352"


def page(fill="white", outline=PAGE_OUTLINE):
    face, shade = PAGE_FILLS[fill]
    colours = {"o": rgb(outline), "w": rgb(face), "s": rgb(shade), "f": rgb(shade)}
    canvas = blank()
    paint(canvas, PAGE, colours)
    return canvas


# Colours of the marks drawn on pages.
INK = {
    "k": rgb("#2B2F3A"), "K": rgb("#7A879E"), "b": rgb("#2A62D0"), "B": rgb("#8DB8F5"),
    "g": rgb("#2E9A3C"), "G": rgb("#8ED67A"), "r": rgb("#D42C2C"), "R": rgb("#F6A3A3"),
    "y": rgb("#F5C518"), "Y": rgb("#FFF0A0"), "n": rgb("#7A4E22"), "N": rgb("#C8965E"),
    "w": rgb("#FFFFFF"), "s": rgb("#B8C0CC"), "p": rgb("#7A3CB0"), "c": rgb("#86D4F2"),
    "O": rgb("#EE7A1A"), "d": rgb("#55606E"),
}

LINES = [
    "kkkk....",
    "........",
    "........",
    "kkkkkkkk",
    "........",
    "kkkkkk..",
    "........",
    "kkkkkkkk",
    "........",
    "kkkkk...",
]

# Marks: name -> (rows, x, y). Rows use the INK colours.
MARKS = {
    "question": ([
        "..bbbb..",
        ".bbbbbb.",
        ".bb..bb.",
        ".....bb.",
        "....bbb.",
        "...bbb..",
        "...bb...",
        "........",
        "...bb...",
        "...bb...",
    ], 4, 5),
    "alert": ([
        "..rrrr..",
        ".rrwwrr.",
        "rrrwwrrr",
        "rrrwwrrr",
        "rrrwwrrr",
        "rrrrrrrr",
        ".rrwwrr.",
        "..rrrr..",
    ], 4, 6),
    "info": ([
        "..bbbb..",
        ".bbwwbb.",
        "bbbbbbbb",
        "bbwwwbbb",
        "bbbwwbbb",
        "bbbwwbbb",
        ".bbwwbb.",
        "..bbbb..",
    ], 4, 6),
    "star": ([
        "....n....",
        "...nyn...",
        "nnnyyynnn",
        "nyyyyyyyn",
        ".nyyyyyn.",
        "..nyyyn..",
        ".nyyyyyn.",
        ".nyynyyn.",
        "nyn...nyn",
        "nn.....nn",
    ], 3, 5),
    "globe": ([
        "..kkkk..",
        ".kbGGbk.",
        "kbGGGbbk",
        "kbbGGbbk",
        "kbbbbGGk",
        "kbGbbGGk",
        ".kbbbGk.",
        "..kkkk..",
    ], 4, 6),
    "image": ([
        "dddddddd",
        "dccccyyd",
        "dccccyyd",
        "dcccGccd",
        "dccGgGcd",
        "dGGgggGd",
        "dggggggd",
        "dddddddd",
    ], 4, 6),
    "note": ([
        "...kkkkk",
        "...kkkkk",
        "...k...k",
        "...k...k",
        "...k...k",
        ".kkk.kkk",
        "kkkkkkkk",
        ".kk..kk.",
    ], 4, 6),
    "check": ([
        ".......gg",
        "......ggg",
        ".....ggg.",
        "gg..ggg..",
        "gggggg...",
        ".gggg....",
        "..gg.....",
    ], 3, 7),
    "cross": ([
        "rr....rr",
        "rrr..rrr",
        ".rrrrrr.",
        "..rrrr..",
        "..rrrr..",
        ".rrrrrr.",
        "rrr..rrr",
        "rr....rr",
    ], 4, 6),
    "heart": ([
        ".rr..rr.",
        "rwrrrrrr",
        "rrrrrrrr",
        "rrrrrrrr",
        ".rrrrrr.",
        "..rrrr..",
        "...rr...",
    ], 4, 7),
    "bolt": ([
        "....nnnn",
        "...nyyn.",
        "..nyyn..",
        ".nyyynnn",
        ".nyyyyyn",
        ".nnnyyn.",
        "...nyn..",
        "...nn...",
        "..nn....",
    ], 4, 5),
    "magnifier": ([
        ".kkkk...",
        "kcwcck..",
        "kwccck..",
        "kcccck..",
        ".kkkkn..",
        ".....nn.",
        "......nn",
        ".......n",
    ], 4, 6),
    "clock": ([
        "..bbbb..",
        ".bwwwwb.",
        "bwwkwwwb",
        "bwwkwwwb",
        "bwwkkkwb",
        "bwwwwwwb",
        ".bwwwwb.",
        "..bbbb..",
    ], 4, 6),
    "mail": ([
        "kkkkkkkk",
        "kkYYYYkk",
        "kYkYYkYk",
        "kYYkkYYk",
        "kYYYYYYk",
        "kkkkkkkk",
    ], 4, 7),
    "table": ([
        "ddddddd",
        "dbbdbbd",
        "ddddddd",
        "dwwdwwd",
        "ddddddd",
        "dwwdwwd",
        "ddddddd",
        "dwwdwwd",
        "ddddddd",
    ], 4, 5),
    "chart": ([
        "......rr",
        "......rr",
        "...gg.rr",
        "...gg.rr",
        "bb.gg.rr",
        "bb.gg.rr",
        "bb.gg.rr",
        "kkkkkkkk",
    ], 4, 6),
    "console": ([
        "kkkkkkkk",
        "kddddddk",
        "kGdddddk",
        "kdGddddk",
        "kGdGGGdk",
        "kddddddk",
        "kkkkkkkk",
    ], 4, 7),
    "lock": ([
        "..kkkk..",
        ".k....k.",
        ".k....k.",
        "kkkkkkkk",
        "kyyyyyyk",
        "kyyykyyk",
        "kyyykyyk",
        "kyyyyyyk",
        "kkkkkkkk",
    ], 4, 5),
    "person": ([
        "...kk...",
        "..kNNk..",
        "..kNNk..",
        "...kk...",
        ".kkkkkk.",
        "kbbbbbbk",
        "kbbbbbbk",
        "kbbbbbbk",
        "kkkkkkkk",
    ], 4, 5),
    "pencil": ([
        "......kk",
        ".....kRk",
        "....kyk.",
        "...kyk..",
        "..kyk...",
        ".kNk....",
        ".kk.....",
        "k.......",
    ], 4, 6),
    "flag": ([
        "kk......",
        "krrrrr..",
        "krrrrrrr",
        "krrrrrrr",
        "krr.rrrr",
        "k.....rr",
        "k.......",
        "k.......",
        "k.......",
    ], 4, 5),
    "house": ([
        "...kk...",
        "..krrk..",
        ".krrrrk.",
        "krrrrrrk",
        ".kNNNNk.",
        ".kNkkNk.",
        ".kNkkNk.",
        ".kkkkkk.",
    ], 4, 6),
    "disk": ([
        "kkkkkkk.",
        "kbsssbbk",
        "kbskssbk",
        "kbsssbbk",
        "kbbbbbbk",
        "kbwwwwbk",
        "kbwwwwbk",
        "kkkkkkkk",
    ], 4, 6),
    "speaker": ([
        "...k....",
        "..kk..b.",
        "kkkk...b",
        "kkkk.b.b",
        "kkkk.b.b",
        "kkkk...b",
        "..kk..b.",
        "...k....",
    ], 4, 6),
    "gear": ([
        "...dd...",
        ".dddddd.",
        ".dddddd.",
        "ddd..ddd",
        "ddd..ddd",
        ".dddddd.",
        ".dddddd.",
        "...dd...",
    ], 4, 6),
    "calendar": ([
        ".k...k..",
        "kkkkkkkk",
        "krrrrrrk",
        "kkkkkkkk",
        "kwkwkwkk",
        "kkkkkkkk",
        "kwkwkwkk",
        "kkkkkkkk",
    ], 4, 6),
    "bulb": ([
        "..kkkk..",
        ".kyYYyk.",
        "kyyYyyyk",
        "kyyyyyyk",
        ".kyyyyk.",
        "..kyyk..",
        "..kssk..",
        "..kssk..",
        "...kk...",
    ], 4, 5),
    "arrow": ([
        "....g...",
        "....gg..",
        "ggggggg.",
        "gggggggg",
        "ggggggg.",
        "....gg..",
        "....g...",
    ], 4, 7),
}

# The 34 topic pictures in order: (page colour, mark or None, lines drawn).
TOPICS = [
    ("white", None, False),
    ("white", None, True),
    ("yellow", None, True),
    ("green", None, True),
    ("blue", None, True),
    ("pink", None, True),
    ("white", "question", False),
    ("white", "alert", False),
    ("blue", "info", False),
    ("white", "star", False),
    ("white", "globe", False),
    ("white", "image", False),
    ("violet", "note", False),
    ("green", "check", False),
    ("white", "cross", False),
    ("pink", "heart", False),
    ("white", "bolt", False),
    ("white", "magnifier", False),
    ("white", "clock", False),
    ("white", "mail", False),
    ("white", "table", False),
    ("white", "chart", False),
    ("grey", "console", False),
    ("white", "lock", False),
    ("white", "person", False),
    ("yellow", "pencil", False),
    ("white", "flag", False),
    ("white", "house", False),
    ("white", "disk", False),
    ("white", "speaker", False),
    ("grey", "gear", False),
    ("white", "calendar", False),
    ("white", "bulb", False),
    ("blue", "arrow", False),
]


def topic(fill, mark, lines):
    canvas = page(fill)
    if lines:
        paint(canvas, LINES, {"k": INK["K"]}, 4, 3)
    if mark:
        rows, x, y = MARKS[mark]
        check_rows(mark, rows)
        paint(canvas, rows, INK, x, y)
    return canvas


def tree_pictures():
    """The 44 pictures of the index tree, by tree number."""
    for name, rows in (("closed folder", FOLDER_CLOSED), ("open folder", FOLDER_OPEN), ("page", PAGE)):
        check_rows(name, rows, 16)
    pictures = [
        folder(YELLOW_FOLDER, False), folder(YELLOW_FOLDER, True),
        folder(BLUE_FOLDER, False), folder(BLUE_FOLDER, True, paper=True),
        from_rows(BOOK_CLOSED, BOOK), from_rows(BOOK_OPEN, BOOK_OPEN_COLOURS),
        from_rows(BOX_CLOSED, BOX), from_rows(BOX_OPEN, BOX),
    ]
    if len(TOPICS) != 34:
        raise SystemExit(f"expected 34 topic pictures, have {len(TOPICS)}")
    pictures.extend(topic(*t) for t in TOPICS)
    pictures.append(page("cream", "#6A6F78"))
    pictures.append(folder(PLAIN_FOLDER, False))
    return pictures


# ---------------------------------------------------------------------------
# Navigation buttons

BUTTON_SETS = [
    ("bl", "#0032CB"),
    ("gn", "#007B27"),
    ("gr", "#646487"),
    ("og", "#EB5812"),
    ("ov", "#808000"),
    ("rd", "#ED0000"),
    ("tl", "#007E7E"),
]
BUTTON_KINDS = ("p", "c", "n")

SCALE = 8


def rounded_mask(size, radius):
    """Pixels inside a rounded square filling the picture but its outer ring."""
    lo, hi = 0.5, size - 0.5
    inside = set()
    for y in range(size):
        for x in range(size):
            cx, cy = x + 0.5, y + 0.5
            if not (lo <= cx <= hi and lo <= cy <= hi):
                continue
            qx = min(max(cx, lo + radius), hi - radius)
            qy = min(max(cy, lo + radius), hi - radius)
            if (cx - qx) ** 2 + (cy - qy) ** 2 <= radius ** 2 + 0.25:
                inside.add((x, y))
    return inside


# Glyphs in picture units, corners on whole pixels so straight edges stay sharp;
# only the 45-degree edges are softened by the reduction.
GLYPHS = {
    24: {
        "arrow": [(5, 10), (12, 10), (12, 6), (18, 12), (12, 18), (12, 14), (5, 14)],
        "house": [(12, 4), (20, 12), (17, 12), (17, 19), (7, 19), (7, 12), (4, 12)],
        "door": [(10, 14), (14, 14), (14, 19), (10, 19)],
        "shadow": 1.0,
    },
    16: {
        "arrow": [(3, 7), (8, 7), (8, 4), (12, 8), (8, 12), (8, 9), (3, 9)],
        "house": [(8, 3), (13, 8), (11, 8), (11, 13), (5, 13), (5, 8), (3, 8)],
        "door": [(7, 10), (9, 10), (9, 13), (7, 13)],
        "shadow": 1.0,
    },
}


def glyph_polygons(kind, size):
    """(shapes drawn in white, holes cut back to the body colour, shadow offset)."""
    g = GLYPHS[size]
    if kind == "c":
        return [g["house"]], [g["door"]], g["shadow"]
    arrow = g["arrow"]
    if kind == "p":
        arrow = [(size - x, y) for x, y in arrow]
    return [arrow], [], g["shadow"]


def inside_polygon(px, py, poly):
    """Even-odd test of a point against a polygon."""
    result = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > py) != (y2 > py):
            if px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                result = not result
    return result


def fill_polygon(image, poly, colour):
    """Fills the samples of a SCALE-times enlarged picture whose centres lie in
    poly (given in picture units). Exact at pixel edges, unlike ImageDraw."""
    xs = [x for x, _ in poly]
    ys = [y for _, y in poly]
    x0, x1 = int(min(xs) * SCALE), int(max(xs) * SCALE) + 1
    y0, y1 = int(min(ys) * SCALE), int(max(ys) * SCALE) + 1
    for sy in range(max(0, y0), min(image.height, y1)):
        cy = (sy + 0.5) / SCALE
        for sx in range(max(0, x0), min(image.width, x1)):
            if inside_polygon((sx + 0.5) / SCALE, cy, poly):
                image.putpixel((sx, sy), colour)


def button(colour, kind, size):
    base = rgb(colour)
    light = mix(base, (255, 255, 255), 0.45)
    dark = mix(base, (0, 0, 0), 0.45)
    shadow = mix(base, (0, 0, 0), 0.55)
    big = size * SCALE

    # Body: light at the top, easing into the set's colour and a touch darker
    # at the foot, so the button reads as raised.
    body = Image.new("RGB", (big, big))
    draw = ImageDraw.Draw(body)
    middle = mix(light, base, 0.675)
    foot = mix(base, (0, 0, 0), 0.12)
    for y in range(big):
        t = y / (big - 1)
        c = mix(light, middle, t * 2) if t < 0.5 else mix(middle, foot, (t - 0.5) * 2)
        draw.line([(0, y), (big, y)], fill=c)

    polys, holes, offset = glyph_polygons(kind, size)

    for poly in polys:
        fill_polygon(body, [(x + offset, y + offset) for x, y in poly], shadow)
    for poly in polys:
        fill_polygon(body, poly, (255, 255, 255))
    for poly in holes:
        fill_polygon(body, poly, base)

    small = body.resize((size, size), Image.Resampling.BOX)

    radius = 4 if size >= 24 else 3
    inside = rounded_mask(size, radius)

    def on_edge(x, y):
        return any((x + dx, y + dy) not in inside for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))

    # The outline is drawn at full size, so the shape's border stays one crisp
    # dark pixel against the transparent surround.
    out = blank(size)
    for (x, y) in inside:
        colour = dark if on_edge(x, y) else small.getpixel((x, y))
        out.putpixel((x, y), colour + (255,))
    # A bright line just inside the top edge.
    gloss = mix(light, (255, 255, 255), 0.5)
    for x in range(size):
        if (x, 1) in inside and not on_edge(x, 1):
            out.putpixel((x, 1), gloss + (255,))
    return out



# ---------------------------------------------------------------------------
# The window's pictures (resources/ui, PNG with alpha): toolbar strips, folder
# tree, check states, processing indicator, program icon. One family: flat
# shapes with a dark rounded outline, drawn on a 24-unit grid at 16 times the
# size and reduced, so every size comes from the same drawing.

UI = os.path.join(ROOT, "resources", "ui")
SUPER = 16

UI_INK = rgb("#27344A")
UI_FOLDER_FILL = rgb("#F5C94C")
UI_FOLDER_LIGHT = rgb("#FCE59A")
UI_FOLDER_BACK = rgb("#DDA92E")
UI_BLUE = rgb("#3A78D4")
UI_BLUE_LIGHT = rgb("#9CC2F2")
UI_GREEN = rgb("#2F9E52")
UI_RED = rgb("#D8453B")
UI_PAPER_FILL = rgb("#FFFFFF")
UI_PAPER_LINE = rgb("#8E9AAF")
UI_GREY = rgb("#6B7689")


class Canvas:
    """A square picture drawn in 24-unit coordinates (any unit size)."""

    def __init__(self, units=24):
        self.units = units
        self.image = Image.new("RGBA", (units * SUPER, units * SUPER), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    def p(self, points):
        return [(x * SUPER, y * SUPER) for x, y in points]

    def polygon(self, points, fill, outline=UI_INK, width=1.0):
        self.draw.polygon(self.p(points), fill=fill + (255,))
        if outline is not None:
            pts = self.p(points)
            self.draw.line(pts + [pts[0]], fill=outline + (255,), width=round(width * SUPER),
                           joint="curve")

    def rect(self, x0, y0, x1, y1, fill, outline=UI_INK, radius=1.0, width=1.0):
        box = [x0 * SUPER, y0 * SUPER, x1 * SUPER, y1 * SUPER]
        self.draw.rounded_rectangle(box, radius=round(radius * SUPER), fill=fill + (255,),
                                    outline=None if outline is None else outline + (255,),
                                    width=round(width * SUPER))

    def line(self, points, colour, width=1.5):
        self.draw.line(self.p(points), fill=colour + (255,), width=round(width * SUPER),
                       joint="curve")
        r = width * SUPER / 2
        for x, y in (points[0], points[-1]):
            self.draw.ellipse([x * SUPER - r, y * SUPER - r, x * SUPER + r, y * SUPER + r],
                              fill=colour + (255,))

    def ellipse(self, x0, y0, x1, y1, fill, outline=UI_INK, width=1.0):
        self.draw.ellipse([x0 * SUPER, y0 * SUPER, x1 * SUPER, y1 * SUPER],
                          fill=None if fill is None else fill + (255,),
                          outline=None if outline is None else outline + (255,),
                          width=round(width * SUPER))

    def arc(self, x0, y0, x1, y1, start, end, colour, width=2.0):
        self.draw.arc([x0 * SUPER, y0 * SUPER, x1 * SUPER, y1 * SUPER], start, end,
                      fill=colour + (255,), width=round(width * SUPER))

    def reduced(self, size):
        return self.image.resize((size, size), Image.Resampling.LANCZOS)


def ui_folder(c, is_open=False, x=2, y=4, w=20, h=16):
    c.polygon([(x, y + 1), (x + 1, y), (x + 7, y), (x + 9, y + 2), (x + w, y + 2),
               (x + w, y + h), (x, y + h)], UI_FOLDER_BACK)
    if is_open:
        c.rect(x + 2, y + 3.5, x + w - 2, y + h - 2, UI_PAPER_FILL, radius=0.5, width=0.8)
        c.polygon([(x, y + 6), (x + w + 1, y + 6), (x + w - 1, y + h), (x, y + h)], UI_FOLDER_FILL)
    else:
        c.rect(x, y + 4, x + w, y + h, UI_FOLDER_FILL, radius=1.0)
        c.line([(x + 1.5, y + 5.6), (x + w - 1.5, y + 5.6)], UI_FOLDER_LIGHT, width=1.0)


def ui_page(c, x=5, y=2, w=14, h=20, lines=4):
    fold = 4
    c.polygon([(x, y), (x + w - fold, y), (x + w, y + fold), (x + w, y + h), (x, y + h)],
              UI_PAPER_FILL)
    c.polygon([(x + w - fold, y), (x + w - fold, y + fold), (x + w, y + fold)], UI_PAPER_LINE,
              width=0.8)
    for i in range(lines):
        ly = y + 6 + i * 3.2
        c.line([(x + 3, ly), (x + w - 3 - (i % 2) * 2, ly)], UI_PAPER_LINE, width=1.2)


def ui_arrow(c, direction, colour=UI_BLUE):
    """A thick arrow pointing up, down, right or left."""
    shape = [(12, 3), (20.5, 12), (15, 12), (15, 21), (9, 21), (9, 12), (3.5, 12)]
    turn = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, 24 - y),
            "right": lambda x, y: (24 - y, x), "left": lambda x, y: (y, x)}[direction]
    c.polygon([turn(x, y) for x, y in shape], colour)


def ui_curved_arrow(c, mirrored):
    """Undo (an open bow over the top, its head at the left end pointing down);
    mirrored for Redo."""
    flip = (lambda x: 24 - x) if mirrored else (lambda x: x)
    x0, y0, x1, y1 = 4.5, 5, 20.5, 21
    start, end = (180, 395) if not mirrored else (145, 360)
    c.arc(x0, y0, x1, y1, start, end, UI_INK, width=5.0)
    c.arc(x0 + 1, y0 + 1, x1 - 1, y1 - 1, start + 3, end - 3, UI_BLUE, width=3.0)
    cy = (y0 + y1) / 2
    mid = x0 + 2.5
    head = [(mid - 4.3, cy - 0.5), (mid + 4.3, cy - 0.5), (mid, cy + 5.5)]
    c.polygon([(flip(x), y) for x, y in head], UI_BLUE)


def ui_gear(c, cx=12, cy=12, outer=10, inner=7.2, teeth=8, hole=3.2, fill=UI_GREY):
    import math
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4) + math.pi / (teeth * 4)
        r = outer if (i % 4) in (0, 1) else inner
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    c.polygon(points, fill)
    c.ellipse(cx - hole, cy - hole, cx + hole, cy + hole, UI_PAPER_FILL)


def ui_magnifier(c, x, y, r=4.2):
    c.line([(x + r * 0.7, y + r * 0.7), (x + r * 1.9, y + r * 1.9)], UI_INK, width=2.6)
    c.ellipse(x - r, y - r, x + r, y + r, UI_BLUE_LIGHT, width=1.4)


def ui_badge(c, kind, x=17, y=17, r=5.5):
    colour = {"plus": UI_GREEN, "tick": UI_GREEN, "cross": UI_RED}[kind]
    c.ellipse(x - r, y - r, x + r, y + r, colour)
    white = (255, 255, 255)
    if kind == "plus":
        c.line([(x - 2.6, y), (x + 2.6, y)], white, width=1.7)
        c.line([(x, y - 2.6), (x, y + 2.6)], white, width=1.7)
    elif kind == "tick":
        c.line([(x - 2.8, y + 0.2), (x - 0.8, y + 2.3), (x + 2.9, y - 2.3)], white, width=1.6)
    else:
        c.line([(x - 2.2, y - 2.2), (x + 2.2, y + 2.2)], white, width=1.7)
        c.line([(x - 2.2, y + 2.2), (x + 2.2, y - 2.2)], white, width=1.7)


def ui_list(c, tree):
    for i in range(4):
        y = 4.5 + i * 5
        indent = (i in (1, 2)) * 4 if tree else 0
        c.rect(3 + indent, y - 1.6, 6.2 + indent, y + 1.6, UI_BLUE, radius=0.6, width=0.8)
        c.line([(9 + indent, y), (21, y)], UI_GREY, width=1.8)


def toolbar_glyphs():
    """The 16 toolbar pictures in button order, as 24-unit canvases."""

    def make(draw):
        c = Canvas()
        draw(c)
        return c

    def select_folder(c):
        ui_folder(c, False, x=1, y=3, w=18, h=15)
        ui_magnifier(c, 15.5, 15.5)

    def reopen_folder(c):
        ui_folder(c, False, x=1, y=3, w=18, h=15)
        c.ellipse(11, 11, 23, 23, UI_PAPER_FILL, width=1.0)
        c.arc(13.2, 13.2, 20.8, 20.8, 300, 600, UI_GREEN, width=2.0)
        c.polygon([(18.3, 11.8), (22.4, 13.0), (19.2, 16.0)], UI_GREEN, outline=None)

    def create_project(c):
        ui_page(c, x=3, y=1.5, w=15, h=20, lines=0)
        for i in range(4):
            y = 7.5 + i * 3.4
            indent = 2.5 if i in (1, 2) else 0
            c.rect(5.5 + indent, y - 1.0, 7.5 + indent, y + 1.0, UI_BLUE, outline=None, radius=0.3)
            c.line([(9 + indent, y), (15, y)], UI_PAPER_LINE, width=1.2)
        ui_badge(c, "plus", 17.5, 17.5, 5.2)

    def edit_item(c):
        c.rect(2.5, 15.5, 13.5, 21.5, UI_BLUE_LIGHT, radius=1.0, width=1.0)
        c.polygon([(6, 20), (7, 15.5), (18.5, 4), (22, 7.5), (10.5, 19)], UI_FOLDER_FILL)
        c.polygon([(16.2, 6.3), (18.5, 4), (22, 7.5), (19.7, 9.8)], UI_RED)
        c.polygon([(6, 20), (7, 15.5), (10.5, 19)], UI_PAPER_FILL, width=0.8)

    def delete_item(c):
        c.rect(3, 3, 15, 9, UI_BLUE_LIGHT, radius=1.0)
        c.rect(3, 11, 15, 17, UI_BLUE_LIGHT, radius=1.0)
        ui_badge(c, "cross", 16.5, 16.5, 6.0)

    def transform(c):
        ui_list(c, tree=False)

    def undo(c):
        ui_curved_arrow(c, mirrored=False)

    def redo(c):
        ui_curved_arrow(c, mirrored=True)

    def start(c):
        c.ellipse(2, 2, 22, 22, UI_GREEN)
        c.polygon([(9.5, 7), (17.5, 12), (9.5, 17)], (255, 255, 255), outline=None)

    def stop(c):
        import math
        points = [(12 + 10 * math.cos(math.pi / 8 + i * math.pi / 4),
                   12 + 10 * math.sin(math.pi / 8 + i * math.pi / 4)) for i in range(8)]
        c.polygon(points, UI_RED)
        c.rect(8.2, 8.2, 15.8, 15.8, (255, 255, 255), outline=None, radius=0.8)

    def view_output(c):
        c.rect(1.5, 3, 22.5, 20.5, UI_PAPER_FILL, radius=1.5)
        c.rect(1.5, 3, 22.5, 7.5, UI_BLUE, radius=1.5)
        c.ellipse(4, 11, 12, 19, UI_BLUE_LIGHT, width=1.0)
        c.line([(8, 11.3), (8, 18.7)], UI_INK, width=0.7)
        c.line([(4.3, 15), (11.7, 15)], UI_INK, width=0.7)
        for i in range(3):
            c.line([(14, 11.5 + i * 3), (20, 11.5 + i * 3)], UI_PAPER_LINE, width=1.2)

    def options(c):
        ui_gear(c)

    drawings = [select_folder, reopen_folder, create_project, edit_item, delete_item, transform,
                lambda c: ui_arrow(c, "up"), lambda c: ui_arrow(c, "down"),
                lambda c: ui_arrow(c, "right"), lambda c: ui_arrow(c, "left"),
                undo, redo, start, stop, view_output, options]
    return [make(d) for d in drawings]


def hot(picture):
    """Under the mouse: a little brighter and warmer."""
    out = picture.copy()
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            r, g, b, a = px[x, y]
            if a:
                px[x, y] = mix((r, g, b), (255, 255, 255), 0.18) + (a,)
    return out


def disabled(picture):
    """Greyed: luminance only, lifted towards white, partly transparent."""
    out = picture.copy()
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            r, g, b, a = px[x, y]
            if a:
                grey = round(0.3 * r + 0.59 * g + 0.11 * b)
                grey = round(grey + (235 - grey) * 0.45)
                px[x, y] = (grey, grey, grey, round(a * 0.75))
    return out


def strip(pictures):
    size = pictures[0].height
    out = Image.new("RGBA", (size * len(pictures), size), (0, 0, 0, 0))
    for i, picture in enumerate(pictures):
        out.paste(picture, (i * size, 0))
    return out


def save_png(image, name):
    os.makedirs(UI, exist_ok=True)
    # No time stamps or text chunks, so the same drawing gives the same bytes.
    image.save(os.path.join(UI, name), format="PNG", optimize=True)


def folder_tree_pictures():
    """0 shown folder, 1 folder, 2 shown folder with ticked files, 3 folder with them."""
    pictures = []
    for ticked in (False, True):
        for shown in (True, False):
            c = Canvas()
            ui_folder(c, is_open=shown, x=1, y=3, w=20, h=17)
            if ticked:
                ui_badge(c, "tick", 17.5, 17.5, 5.8)
            pictures.append(c.reduced(16))
    return pictures


def check_state_pictures():
    pictures = []
    for ticked in (False, True):
        c = Canvas()
        c.rect(3, 3, 21, 21, UI_PAPER_FILL, radius=2.5, width=1.6)
        if ticked:
            c.line([(7.5, 12.5), (10.8, 16.3), (16.8, 7.8)], UI_GREEN, width=3.0)
        pictures.append(c.reduced(16))
    return pictures


def processing_pictures():
    c = Canvas()
    ui_page(c, x=2, y=1.5, w=14, h=19, lines=3)
    ui_gear(c, cx=17, cy=17, outer=6.3, inner=4.6, teeth=7, hole=1.9, fill=rgb("#E08A1E"))
    return [c.reduced(16), blank(16)]


def program_icon(size):
    c = Canvas()
    c.rect(1, 1, 23, 23, UI_BLUE, outline=rgb("#1E4F96"), radius=5, width=0.8)
    white = (255, 255, 255)
    for i, (indent, length) in enumerate(((0, 10), (3, 7), (3, 5), (0, 9))):
        y = 6.3 + i * 3.9
        c.rect(5 + indent, y - 1.3, 7.6 + indent, y + 1.3, UI_FOLDER_FILL if indent == 0 else white,
               outline=None, radius=0.6)
        c.line([(9.8 + indent, y), (9.8 + indent + length, y)], white, width=1.6)
    return c.reduced(size)


def window_pictures():
    glyphs = toolbar_glyphs()
    for size in (24, 48):
        normal = [g.reduced(size) for g in glyphs]
        save_png(strip(normal), f"toolbar-{size}.png")
        save_png(strip([hot(p) for p in normal]), f"toolbar-hot-{size}.png")
        save_png(strip([disabled(p) for p in normal]), f"toolbar-disabled-{size}.png")
    save_png(strip(folder_tree_pictures()), "folder-tree.png")
    save_png(strip(check_state_pictures()), "check-states.png")
    indicator = processing_pictures()
    save_png(indicator[0], "processing.png")
    save_png(indicator[1], "processing-blank.png")
    for size in (16, 24, 32, 48, 64, 128, 256):
        save_png(program_icon(size), f"veltrix-{size}.png")

# ---------------------------------------------------------------------------


def contact_sheet(rows, path, zoom=4):
    """rows: lists of RGBA pictures; one row of the sheet each."""
    cell = 28
    width = max(len(r) for r in rows) * cell * zoom
    height = len(rows) * cell * zoom
    sheet = Image.new("RGBA", (width, height), (236, 236, 236, 255))
    draw = ImageDraw.Draw(sheet)
    # A checker in the background shows where the pictures are transparent.
    step = 2 * zoom
    for y in range(0, height, step):
        for x in range(0, width, step):
            if (x // step + y // step) % 2:
                draw.rectangle([x, y, x + step - 1, y + step - 1], fill=(214, 214, 214, 255))
    for r, pictures in enumerate(rows):
        for c, picture in enumerate(pictures):
            big = picture.resize((picture.width * zoom, picture.height * zoom), Image.Resampling.NEAREST)
            sheet.alpha_composite(big, (c * cell * zoom + 2 * zoom, r * cell * zoom + 2 * zoom))
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", help="also write an enlarged contact sheet (PNG) here")
    args = parser.parse_args()

    pictures = tree_pictures()
    seen = {}
    for number, picture in enumerate(pictures):
        key = picture.tobytes()
        if key in seen:
            raise SystemExit(f"tree pictures {seen[key]} and {number} are identical")
        seen[key] = number
        save_gif(picture, os.path.join(IMAGES, f"{number + 1}.gif"))

    buttons = {}
    for size, folder_path in ((24, IMAGES), (16, os.path.join(IMAGES, "16"))):
        for prefix, colour in BUTTON_SETS:
            for kind in BUTTON_KINDS:
                picture = button(colour, kind, size)
                buttons[(size, prefix, kind)] = picture
                save_gif(picture, os.path.join(folder_path, f"{prefix}_{kind}.gif"))

    if args.sheet:
        def reread(path):
            return Image.open(path).convert("RGBA")
        tree = [reread(os.path.join(IMAGES, f"{n}.gif")) for n in range(1, 45)]
        rows = [tree[0:8] + tree[42:44], tree[8:20], tree[20:32], tree[32:42]]
        for size, folder_path in ((24, IMAGES), (16, os.path.join(IMAGES, "16"))):
            row = []
            for prefix, _ in BUTTON_SETS:
                row.extend(reread(os.path.join(folder_path, f"{prefix}_{k}.gif")) for k in BUTTON_KINDS)
            rows.append(row[:12])
            rows.append(row[12:])
        contact_sheet(rows, args.sheet)

    window_pictures()
    return 0


if __name__ == "__main__":
    sys.exit(main())
