"""Draws the skin images of the 2007 look's colour styles from a few colours.

Shapes are drawn four times larger and scaled down, which anti-aliases their
edges. A renderer image holds its frames one below the other; the states of
button frames follow STATES.
"""
import colorsys

from PIL import Image, ImageChops, ImageDraw

SCALE = 4


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def hue_shift(colour, hue, saturation=1.0):
    h, l, s = colorsys.rgb_to_hls(*(c / 255 for c in colour))
    return tuple(round(c * 255) for c in colorsys.hls_to_rgb(hue / 360, l, s * saturation))


def gradient(size, top, bottom):
    w, h = size
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        column.putpixel((0, y), mix(top, bottom, y / max(1, h - 1)) + (255,))
    return column.resize((w, h))


def rounded_mask(size, box, radius):
    mask = Image.new("L", size, 0)
    x0, y0, x1, y1 = (v * SCALE for v in box)
    ImageDraw.Draw(mask).rounded_rectangle((x0, y0, x1 - 1, y1 - 1), radius * SCALE, fill=255)
    return mask


class Frame:
    """One frame drawn at SCALE times its size."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.big = (w * SCALE, h * SCALE)
        self.image = Image.new("RGBA", self.big, (0, 0, 0, 0))

    def shape(self, box, radius, top, bottom, border=None, inner=None):
        outer = rounded_mask(self.big, box, radius)
        fill = gradient(self.big, top, bottom)
        if border:
            inside = rounded_mask(self.big, (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1),
                                  max(0, radius - 1))
            ring = ImageChops.subtract(outer, inside)
            self.image.paste(fill, (0, 0), inside)
            self.image.paste(Image.new("RGBA", self.big, border + (255,)), (0, 0), ring)
            if inner:
                glow = rounded_mask(self.big, (box[0] + 2, box[1] + 2, box[2] - 2, box[3] - 2),
                                    max(0, radius - 2))
                line = ImageChops.subtract(inside, glow)
                self.image.paste(Image.new("RGBA", self.big, inner + (128,)), (0, 0), line)
        else:
            self.image.paste(fill, (0, 0), outer)

    def polygon(self, points, colour, width=0):
        draw = ImageDraw.Draw(self.image)
        scaled = [(x * SCALE, y * SCALE) for x, y in points]
        if width:
            draw.line(scaled, fill=colour + (255,), width=width * SCALE)
        else:
            draw.polygon(scaled, fill=colour + (255,))

    def ellipse(self, box, colour, outline=None):
        x0, y0, x1, y1 = (v * SCALE for v in box)
        ImageDraw.Draw(self.image).ellipse((x0, y0, x1 - 1, y1 - 1), fill=colour + (255,),
                                           outline=outline + (255,) if outline else None,
                                           width=SCALE)

    def rect(self, box, colour, alpha=255):
        x0, y0, x1, y1 = (v * SCALE for v in box)
        ImageDraw.Draw(self.image).rectangle((x0, y0, x1 - 1, y1 - 1), fill=colour + (alpha,))

    def done(self):
        return self.image.resize((self.w, self.h), Image.BOX)


def state_colours(p, state, solid):
    """Top, bottom and border of a button in a state; None draws nothing."""
    face = (p["face"][0], p["face"][1], p["border"])
    soft = (p["light"], p["hot"][0], p["hot"][2])
    return {
        "normal": face if solid else None,
        "none": None,
        "hot": p["hot"],
        "pressed": p["pressed"],
        "checked": p["checked"],
        "checked_hot": (p["pressed"][1], p["checked"][0], p["pressed"][2]),
        "checked_disabled": (p["light"], p["face"][0], p["light_border"]),
        "soft": soft,
        "default": (p["face"][0], p["face"][1], p["hot"][2]),
        "disabled": (p["face"][0], p["face"][0], p["light_border"]),
        "active": (p["light"], p["face"][0], p["border"]),
        "active_hot": (p["light"], p["face"][0], p["hot"][2]),
    }[state]


def button(f, p, state, solid=False):
    colours = state_colours(p, state, solid)
    if colours:
        f.shape((0, 0, f.w, f.h), 2, colours[0], colours[1], colours[2], (255, 255, 255))


def surface(f, p, top=None, bottom=None, border=None, radius=2):
    f.shape((0, 0, f.w, f.h), radius, top or p["face"][0], bottom or p["face"][1],
            border or p["border"], p["light"])


def by_activity(p, state, active, inactive):
    return p[active] if state in ("active", "normal", 0) else p[inactive]


def glyph(f, p, name, row):
    """The caption button glyphs; rows normal, hot, pressed, inactive."""
    colour = p["glyph"] if row < 3 else mix(p["glyph"], (255, 255, 255), 0.5)
    w, h = f.w, f.h
    x0, y0, x1, y1 = w * 0.25, h * 0.25, w * 0.75, h * 0.75
    if name == "close":
        f.polygon([(x0, y0), (x1, y1)], colour, 2)
        f.polygon([(x1, y0), (x0, y1)], colour, 2)
    elif name == "minimize":
        f.rect((round(x0), round(y1) - 2, round(x1), round(y1)), colour)
    elif name == "maximize":
        f.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], colour, 1)
        f.rect((round(x0), round(y0), round(x1), round(y0) + 2), colour)
    elif name == "restore":
        d = w * 0.12
        f.polygon([(x0 + d, y0), (x1, y0), (x1, y1 - d)], colour, 1)
        f.polygon([(x0, y0 + d), (x1 - d, y0 + d), (x1 - d, y1), (x0, y1), (x0, y0 + d)], colour, 1)
    else:
        f.polygon([(x0, y0 + 2), (w / 2, y0), (x1, y0 + 2), (w / 2, h / 2 + 1), (w / 2, h / 2 + 3)],
                  colour, 1)
        f.rect((round(w / 2) - 1, round(y1) - 1, round(w / 2) + 1, round(y1) + 1), colour)


def check_box(f, p, index, radio):
    """Frames of four states (normal, hot, pressed, disabled) per mark:
    clear, then set, then (check boxes) undetermined."""
    state, mark = ["normal", "hot", "pressed", "disabled"][index % 4], index // 4
    top, bottom, border = {
        "normal": (p["light"], p["face"][0], p["border"]),
        "disabled": ((240, 240, 240), (240, 240, 240), p["light_border"]),
    }.get(state, p[state] if state in p else None)
    ink = p["glyph"] if state != "disabled" else p["light_border"]
    if radio:
        f.ellipse((0, 0, f.w, f.h), bottom, border)
        if mark:
            f.ellipse((4, 4, f.w - 4, f.h - 4), ink)
    else:
        f.shape((0, 0, f.w, f.h), 1, top, bottom, border)
        if mark == 1:
            f.polygon([(3, 6.5), (5.5, 9), (10, 3.5)], ink, 2)
        elif mark == 2:
            f.rect((4, 4, f.w - 4, f.h - 4), ink)


def arrow(f, colour, direction):
    cx, cy, d = f.w / 2, f.h / 2, min(f.w, f.h) / 4
    points = {"up": [(cx - d, cy + d / 2), (cx + d, cy + d / 2), (cx, cy - d / 2)],
              "down": [(cx - d, cy - d / 2), (cx + d, cy - d / 2), (cx, cy + d / 2)],
              "left": [(cx + d / 2, cy - d), (cx + d / 2, cy + d), (cx - d / 2, cy)],
              "right": [(cx - d / 2, cy - d), (cx - d / 2, cy + d), (cx + d / 2, cy)]}[direction]
    f.polygon(points, colour)


def dots(f, p, across, down, step=4):
    for i in range(across):
        for j in range(down):
            x, y = 1 + i * step, 1 + j * step
            f.rect((x + 1, y + 1, x + 3, y + 3), (255, 255, 255))
            f.rect((x, y, x + 2, y + 2), p["border"])


def slider(f, p, state, side):
    """A thumb pointing to its side: b(ottom), t(op), r(ight), l(eft), or
    h and v for both sides."""
    top, bottom, border = {"normal": p["slider"], "hot": p["hot"], "pressed": p["pressed"],
                           "disabled": (p["face"][0], p["face"][0], p["light_border"])}[state]
    w, h = f.w, f.h
    outline = {"b": [(0, 0), (w, 0), (w, h * 0.7), (w / 2, h), (0, h * 0.7)],
               "t": [(w / 2, 0), (w, h * 0.3), (w, h), (0, h), (0, h * 0.3)],
               "h": [(w / 2, 0), (w, h * 0.25), (w, h * 0.75), (w / 2, h), (0, h * 0.75), (0, h * 0.25)],
               "r": [(0, 0), (w * 0.7, 0), (w, h / 2), (w * 0.7, h), (0, h)],
               "l": [(w * 0.3, 0), (w, 0), (w, h), (w * 0.3, h), (0, h / 2)],
               "v": [(w * 0.25, 0), (w * 0.75, 0), (w, h / 2), (w * 0.75, h), (w * 0.25, h),
                     (0, h / 2)]}[side]
    inside = [(x + (1 if x < w / 2 else -1 if x > w / 2 else 0),
               y + (1 if y < h / 2 else -1 if y > h / 2 else 0)) for x, y in outline]
    f.polygon(outline, border)
    f.polygon(inside, mix(top, bottom, 0.5))


def progress_step(f, p, index):
    """One frame of the running bar: a bright block moving left to right."""
    f.shape((0, 0, f.w, f.h), 1, p["progress"][1], p["progress"][0])
    x = index * f.w // 8
    f.rect((x, 1, x + f.w // 4, f.h - 1), p["progress"][0], 160)


def paint(image, p):
    """The whole image of a renderer (frames one below the other) or strip
    (across x rows pictures)."""
    w, h = image.size
    kind, _, arg = image.painter.partition(":")
    across = getattr(image, "across", 1)
    count = image.frames if hasattr(image, "frames") else across * image.rows
    states = getattr(image, "states", None)
    sheet = Image.new("RGBA", (w * across, h * (count // across)), (0, 0, 0, 0))
    for index in range(count):
        f = Frame(w, h)
        PAINTERS[kind](f, p, states[index] if states else index, arg)
        sheet.paste(f.done(), ((index % across) * w, (index // across) * h))
    return sheet


def _ctx(p, hue):
    return dict(p, face=(hue_shift((255, 235, 235), hue), hue_shift((255, 200, 200), hue)),
                border=hue_shift((200, 110, 110), hue))


def _with_arrow(direction):
    return lambda f, p, s, a: (button(f, p, s, solid=True), arrow(f, p["glyph"], direction))


def _status(f, p, s, a):
    colours = by_activity(p, s, "status", "frame_inactive")
    surface(f, p, *(colours if a != "ext" else colours[::-1]), radius=0)


def _tab(f, p, s, a):
    if s in ("hot", "pressed"):
        surface(f, p, p["light"], p["hot"][0], p["hot"][2], radius=3)
    elif s != "none" and s != "normal":
        surface(f, p, *state_colours(p, s, True), radius=3)


PAINTERS = {
    "button": lambda f, p, s, a: button(f, p, s),
    "button_solid": lambda f, p, s, a: button(f, p, s, solid=True),
    "combo_button": lambda f, p, s, a: (button(f, p, s, solid=True), arrow(f, p["glyph"], "down")),
    "hot": lambda f, p, s, a: button(f, p, "hot"),
    "hot_disabled": lambda f, p, s, a: button(f, p, "disabled"),
    "surface": lambda f, p, s, a: surface(f, p),
    "status": _status,
    "frame": lambda f, p, s, a: surface(f, p, *by_activity(p, s, "frame", "frame_inactive"), radius=0),
    "caption": lambda f, p, s, a: surface(f, p, *by_activity(p, s, "caption", "caption_inactive"), radius=4),
    "qat_caption": lambda f, p, s, a: surface(f, p, *by_activity(p, s, "caption", "caption_inactive"),
                                              radius=6),
    "popup_border": lambda f, p, s, a: surface(f, p, p["light"], p["light"], radius=2),
    "keytip": lambda f, p, s, a: surface(f, p, (255, 255, 255), p["face"][0], radius=2),
    "ribbon_back": lambda f, p, s, a: surface(f, p, p["panel"][0], p["panel"][1], radius=4),
    "ctx_back": lambda f, p, s, a: surface(f, _ctx(p, int(a)), radius=4),
    "ctx_tab": lambda f, p, s, a: _tab(f, _ctx(p, int(a)), s, a),
    "ctx_caption": lambda f, p, s, a: surface(f, _ctx(p, int(a)), radius=1),
    "panel_top": lambda f, p, s, a: surface(f, p, *(p["panel"] if s == 0 else p["panel_hot"]), radius=3),
    "panel_bottom": lambda f, p, s, a: surface(f, p, *(p["panel_caption"] if s == 0 else p["panel_hot"]),
                                               radius=3),
    "menu_column": lambda f, p, s, a: f.shape((0, 0, f.w, f.h), 2, p["checked"][0], p["checked"][1],
                                              p["checked"][2] if s == 0 else p["light_border"]),
    "tab": _tab,
    "tab_flat": lambda f, p, s, a: surface(f, p, p["light"], p["face"][0 if s < 2 else 1], radius=2),
    "page_l": _with_arrow("left"),
    "page_r": _with_arrow("right"),
    "scroll_up": _with_arrow("up"),
    "scroll_back": lambda f, p, s, a: f.shape((0, 0, f.w, f.h), 0, p["light"],
                                              p["face"][0] if s == "normal" else p["face"][1]),
    "separator_v": lambda f, p, s, a: (f.rect((0, 0, max(1, f.w // 2), f.h), p["border"]),
                                       f.rect((f.w // 2, 0, f.w, f.h), (255, 255, 255))),
    "tear": lambda f, p, s, a: dots(f, p, 8, 1),
    "gripper": lambda f, p, s, a: dots(f, p, max(1, f.w // 4), max(1, f.h // 4)),
    "size_grip": lambda f, p, s, a: dots(f, p, f.w // 4, f.h // 4, 3),
    "grip_h": lambda f, p, s, a: dots(f, p, 2, 2, 3),
    "grip_v": lambda f, p, s, a: dots(f, p, 2, 2, 3),
    "check_mark": lambda f, p, s, a: f.polygon([(1, 7), (4, 10), (9, 3)],
                                              p["glyph"] if s == 0 else p["light_border"], 2),
    "radio_mark": lambda f, p, s, a: f.ellipse((2, 4, 8, 10), p["glyph"] if s == 0 else p["light_border"]),
    "pin": lambda f, p, s, a: (f.rect((5, 3, 11, 10) if s else (3, 5, 10, 11), p["glyph"]),
                              f.rect((7, 10, 9, 15) if s else (10, 7, 15, 9), p["glyph"])),
    "check_box": lambda f, p, s, a: check_box(f, p, s, False),
    "radio_button": lambda f, p, s, a: check_box(f, p, s, True),
    "launch": lambda f, p, s, a: f.polygon([(1, 1), (1, 7), (7, 7)],
                                           p["light_border"] if s == 3 else p["glyph"], 1),
    "default_image": lambda f, p, s, a: f.shape((1, 1, f.w - 1, f.h - 1), 2, p["light"], p["face"][1],
                                                p["border"]),
    "main_button": lambda f, p, s, a: f.ellipse((1, 1, f.w - 1, f.h - 1),
                                                {"normal": p["main"], "hot": p["hot"][1],
                                                 "pressed": p["pressed"][1]}[s], p["border"]),
    "thumb": lambda f, p, s, a: slider(f, p, s, "b"),
    "plus": lambda f, p, s, a: (button(f, p, s), f.rect((4, 8, 14, 10), p["glyph"]),
                               f.rect((8, 4, 10, 14), p["glyph"])),
    "minus": lambda f, p, s, a: (button(f, p, s), f.rect((4, 8, 14, 10), p["glyph"])),
    "progress_back": lambda f, p, s, a: f.shape((0, 0, f.w, f.h), 2, p["face"][1], p["light"], p["border"]),
    "progress": lambda f, p, s, a: f.shape((0, 0, f.w, f.h), 1, p["progress"][0], p["progress"][1]),
    "progress_infinity": lambda f, p, s, a: progress_step(f, p, s),
}
for _side in "bhtrvl":
    PAINTERS["slider_" + _side] = (lambda side: lambda f, p, s, a: slider(f, p, s, side))(_side)
for _name in ("close", "restore", "maximize", "minimize", "help"):
    PAINTERS["sys_" + _name] = (lambda name: lambda f, p, s, a: glyph(f, p, name, s))(_name)
