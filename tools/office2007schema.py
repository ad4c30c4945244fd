"""What a colour style text of the 2007 look holds: every section and key in the
order the look reads them, with the blue style's values. The other styles are
made from these by the generator's recolouring.

A node is (tag, value); value is one of
  C(r, g, b)                      a colour
  B / I / S                       a BOOL, int or size
  R(image, size, corners, sides, frames, painter)   a 9-part skin renderer
  T(image, size, across, rows, painter)             an image strip
  G(size, corners, sides)         renderer parameters whose image the look names
  a list of nodes                 a sub-item
A node without a tag (None) writes a G's parameters into its parent's text, or
lists images the look loads under names it makes itself (no text of their own).
Image names are given without the style prefix; a renderer's image holds its
frames one below the other, a strip's image holds across x rows pictures.
"""
from collections import namedtuple

C = namedtuple("C", "r g b")
B = namedtuple("B", "value")
I = namedtuple("I", "value")
S = namedtuple("S", "cx cy")
R = namedtuple("R", "image size corners sides frames painter states")
T = namedtuple("T", "image size across rows painter")
G = namedtuple("G", "size corners sides")


# What each frame of a skin shows, by the index the look draws it with.
FRAMES = {
    "push": ["normal", "hot", "pressed", "checked", "checked_hot", "default", "disabled"],
    "toolbar": ["checked_disabled", "hot", "pressed", "checked", "checked_hot"],
    "group": ["normal", "hot", "pressed", "checked", "checked_hot"],
    "group_command": ["normal", "hot", "pressed", "checked", "checked_hot", "checked_disabled", "soft"],
    "group_menu": ["normal", "hot", "pressed", "pressed", "checked_disabled", "soft"],
    "plain": ["hot", "pressed", "checked", "checked_hot", "checked_disabled"],
    "split_command": ["hot", "pressed", "checked", "checked_hot", "checked_disabled", "soft"],
    "split_menu": ["hot", "pressed", "checked", "checked_hot", "soft"],
    "default": ["normal", "hot", "pressed", "hot"],
    "enabled": ["normal", "hot", "pressed", "disabled"],
    "hot_pressed": ["hot", "pressed"],
    "normal_hot": ["normal", "hot"],
    "outlook": ["normal", "hot", "pressed", "checked_hot"],
    "combo": ["normal", "hot", "pressed", "disabled", "normal", "soft"],
    "scroll_arrow": ["normal", "soft", "hot", "pressed"],
    "thumb": ["normal", "hot", "pressed"],
    "calculator": ["normal", "soft", "checked", "hot", "pressed"],
    "category_tab": ["none", "hot", "pressed", "active", "active_hot"],
    "tab": ["normal", "hot", "active", "active", "active_hot"],
    "active": ["active", "inactive"],
}


def r(image, size, corners=None, sides=None, frames=1, painter="button"):
    """A renderer; frames is a count or the name of its FRAMES."""
    states = FRAMES.get(frames) if isinstance(frames, str) else None
    return R(image, size, corners, sides, len(states) if states else frames, painter, states)


def t(image, size, across=1, rows=1, painter="glyph"):
    return T(image, size, across, rows, painter)


GLOBALS = [
    ("BarText", C(21, 66, 139)), ("BarFace", C(213, 228, 242)),
    ("ActiveCaption", C(255, 231, 162)), ("CaptionText", C(21, 74, 147)),
    ("InactiveCaption", C(184, 207, 233)), ("InactiveCaptionText", C(21, 74, 147)),
    ("BarShadow", C(185, 208, 237)), ("BarDkShadow", C(157, 189, 216)),
    ("BarLight", C(231, 238, 246)), ("BarHilite", C(255, 255, 255)),
    ("FloatToolBarBorder", C(141, 178, 227)),
    ("HighlightGradientDark", C(255, 219, 117)), ("HighlightGradientLight", C(255, 245, 204)),
    ("HighlightDnGradientDark", C(255, 184, 94)), ("HighlightDnGradientLight", C(252, 151, 61)),
    ("HighlightCheckedGradientDark", C(255, 171, 63)),
    ("HighlightCheckedGradientLight", C(255, 207, 146)),
    ("PressedButtonBorder", C(251, 140, 60)),
    ("Highlight", C(180, 201, 233)), ("HighlightText", C(0, 0, 0)),
    ("MenuShadowColor", C(90, 90, 90)), ("DlgBackColor", C(213, 228, 242)),
    ("TOOLTIP", [("DRAW_SEPARATOR", B(False)), ("ROUNDED_CORNERS", B(True)),
                 ("COLOR_FILL", C(255, 255, 255)), ("COLOR_FILLGRADIENT", C(201, 217, 239)),
                 ("COLOR_TEXT", C(76, 76, 76)), ("COLOR_BORDER", C(118, 118, 118))]),
]


def _sys_buttons(name, const, icon, suffix):
    glyphs = [t("SYS_BTN_" + g + suffix, icon, 1, 4, "sys_" + g.lower())
              for g in ("CLOSE", "RESTORE", "MAXIMIZE", "MINIMIZE", "HELP")]
    back = [r("SYS_BTN_BACK", (17, 16), (2, 2, 2, 2), frames="hot_pressed")] if not suffix else []
    return (name, [("ConstSize", S(*const)), ("IconSize", S(*icon)),
                   (None, G((17, 16), (2, 2, 2, 2), None)), (None, glyphs + back)])


MAINWND = [
    ("CAPTION", [
        ("ActiveStart", C(228, 239, 253)), ("ActiveFinish", C(202, 222, 247)),
        ("InactiveStart", C(227, 232, 239)), ("InactiveFinish", C(216, 225, 236)),
        ("ActiveText", C(105, 112, 121)), ("InactiveText", C(160, 160, 160)),
        ("ActiveTitleText", C(62, 106, 170)), ("InactiveTitleText", C(160, 160, 160)),
        ("TextCenter", B(True)),
        ("BORDER", r("MAINBRD_CAPTION", (35, 31), (5, 9, 5, 3), frames="active", painter="caption")),
        ("BUTTONS", [_sys_buttons("NORMAL", (23, 23), (17, 16), ""),
                     _sys_buttons("SMALL", (16, 16), (13, 12), "_S")]),
    ]),
    ("BORDER", r("MAINBRD", (35, 23), (17, 0, 17, 22), (17, 0, 17, 17), "active", "frame")),
    ("BORDER_MDICHILD", r("MDICHILDBRD", (35, 23), (17, 0, 17, 22), (17, 0, 17, 17), "active", "frame")),
    ("MainClientArea", C(164, 195, 235)),
]

MENU = [
    ("Light", C(250, 250, 250)), ("Rarely", C(215, 227, 234)), ("Border", C(101, 147, 207)),
    ("Separator1", C(197, 197, 197)), ("Separator2", C(245, 245, 245)),
    ("GroupBackground", C(222, 232, 239)), ("ItemBorder", C(255, 189, 105)),
    ("BorderSize", I(2)),
    ("ItemBack", r("MENU_ITEM_BACK", (20, 20), (2, 2, 2, 2), frames=2, painter="menu_column")),
    ("ItemCheck", t("MENU_ITEM_MARKER_C", (10, 14), 1, 2, "check_mark")),
    ("ItemRadio", t("MENU_ITEM_MARKER_R", (10, 14), 1, 2, "radio_mark")),
    ("ItemPin", t("MENU_ITEM_PIN", (16, 16), 2, 1, "pin")),
    ("Highlighted", r("MENU_BTN", (55, 22), (2, 2, 2, 2), painter="hot")),
    ("HighlightedDisabled", r("MENU_BTN_DISABLED", (55, 22), (2, 2, 2, 2), painter="hot_disabled")),
    ("ButtonBorder", r("MENU_BTN_V_SEPARATOR", (2, 19), painter="separator_v")),
    ("ScrollBtn_T", r("MENU_BTN_SCROLL_T", (30, 12), (2, 2, 2, 2), frames="normal_hot", painter="scroll_up")),
    ("TextNormal", C(0, 21, 110)), ("TextHighlighted", C(0, 21, 110)),
    ("TextDisabled", C(167, 167, 167)),
    ("COLORS", [("Black", C(86, 125, 177)), ("Black2", C(21, 66, 139))]),
]


def _scroll(letter, thumb):
    def name(key):
        return "SB_%s_%s" % (letter, key)
    return [
        ("BACK_1", r(name("BACK_1"), (17, 17), (1, 1, 1, 1), frames="normal_hot", painter="scroll_back")),
        ("ITEM_1", r(name("ITEM_1"), (15, 15), (5, 5, 5, 5), frames="scroll_arrow", painter="button_solid")),
        ("THUMB_BACK_1", r(name("THUMB_BACK_1"), thumb, (5, 5, 5, 5), frames="thumb",
                             painter="button_solid")),
        ("THUMB_ICON_1", r(name("THUMB_ICON_1"), (8, 8), frames="thumb", painter="grip_" + letter.lower())),
        ("BACK_2", r(name("BACK_2"), (17, 17), (1, 1), frames="normal_hot", painter="scroll_back")),
        ("ITEM_2", r(name("ITEM_2"), (15, 15), (2, 2, 2, 2), frames="scroll_arrow", painter="button_solid")),
        ("THUMB_BACK_2", r(name("THUMB_BACK_2"), thumb, (5, 5, 5, 5), frames="thumb",
                             painter="button_solid")),
        ("THUMB_ICON_2", r(name("THUMB_ICON_2"), (8, 8), frames="thumb", painter="grip_" + letter.lower())),
    ]


BARS = [
    ("DEFAULT", [("Bkgnd", C(233, 238, 238)), ("GradientLight", C(191, 219, 255)),
                 ("GradientDark", C(191, 219, 255))]),
    ("TOOLBAR", [
        ("GradientLight", C(227, 239, 255)), ("GradientDark", C(177, 211, 255)),
        ("GradientVertLight", C(227, 239, 255)), ("GradientVertDark", C(177, 211, 255)),
        ("CustomizeButtonGradientLight", C(215, 232, 255)),
        ("CustomizeButtonGradientDark", C(111, 157, 217)),
        ("GRIPPER", t("GRIPPER", (4, 4), painter="gripper")),
        ("TEAR", t("TEAR", (35, 3), painter="tear")),
        ("BUTTON", r("TB_BTN", (22, 22), (2, 3, 2, 2), frames="toolbar")),
        ("TextNormal", C(9, 32, 90)), ("TextHighlighted", C(9, 32, 90)),
        ("TextDisabled", C(141, 141, 141)), ("BottomLineColor", C(111, 157, 217)),
    ]),
    ("MENUBAR", [
        ("GradientLight", C(191, 219, 255)), ("GradientDark", C(191, 219, 255)),
        ("GradientVertLight", C(191, 219, 255)), ("GradientVertDark", C(191, 219, 255)),
        ("TextNormal", C(21, 66, 139)), ("TextHighlighted", C(21, 66, 139)),
        ("TextDisabled", C(141, 141, 141)),
        ("BUTTON", r("MB_BTN", (22, 19), (1, 1, 1, 1), frames="hot_pressed")),
    ]),
    ("POPUPBAR", [
        ("BORDER", r("POPMENU_BRD", (7, 7), (3, 3, 3, 3), (2, 2, 2, 2), painter="popup_border")),
        ("RESIZEBAR", [
            ("BACK", r("POPMENU_RSB", (3, 11), (1, 2, 1, 1), painter="surface")),
            ("ICON_HV", t("POPMENU_RSB_ICON_HV", (9, 8), painter="size_grip")),
            ("ICON_HVT", t("POPMENU_RSB_ICON_HVT", (9, 8), painter="size_grip")),
            ("ICON_V", t("POPMENU_RSB_ICON_V", (15, 3), painter="gripper")),
        ]),
    ]),
    ("STATUSBAR", [
        ("BACK", r("SB_BACK", (35, 23), (5, 8, 5, 5), (1, 8, 1, 3), "active", "status")),
        ("BACK_EXT", r("SB_BACK_EXT", (35, 23), (3, 8, 5, 5), (3, 8, 1, 3), "active", "status:ext")),
        ("PANEBORDER", t("SB_PANEBRD", (2, 20), painter="separator_v")),
        ("SIZEBOX", t("SB_SIZEBOX", (11, 11), painter="size_grip")),
        ("TextNormal", C(9, 32, 90)), ("TextDisabled", C(141, 141, 141)),
    ]),
    ("CAPTIONBAR", [("GradientLight", C(227, 239, 255)), ("GradientDark", C(175, 210, 255)),
                    ("TextNormal", C(8, 55, 114))]),
    ("SCROLLBAR", [("HORZ", _scroll("H", (21, 15))), ("VERT", _scroll("V", (15, 21)))]),
]

EDIT = [("BorderHighlighted", C(255, 189, 105))]

COMBO = [
    ("BorderHighlighted", C(255, 189, 105)), ("BorderPressed", C(255, 189, 105)),
    ("BUTTON", [
        ("GradientStartNormal", C(195, 221, 255)), ("GradientFinishNormal", C(227, 239, 255)),
        ("GradientStartHighlighted", C(255, 220, 122)),
        ("GradientFinishHighlighted", C(255, 244, 199)),
        ("GradientStartPressed", C(255, 183, 91)), ("GradientFinishPressed", C(252, 153, 61)),
        ("BtnBorderHighlighted", C(255, 189, 105)), ("BtnBorderPressed", C(251, 140, 61)),
    ]),
]


def _task_group():
    return [
        ("CAPTION", [("DarkNormal", C(214, 232, 255)), ("LightNormal", C(226, 238, 255)),
                     ("DarkHighlighted", C(227, 239, 255)), ("LightHighlighted", C(255, 255, 255)),
                     ("TextNormal", C(8, 55, 114)), ("TextHighlighted", C(8, 55, 114))]),
        ("AREA", [("DarkNormal", C(255, 255, 255)), ("LightNormal", C(255, 255, 255))]),
    ]


TASK = [
    ("GradientDark", C(213, 228, 242)), ("GradientLight", C(255, 255, 255)),
    ("GROUP", [("NORMAL", _task_group()), ("SPECIAL", _task_group()),
               ("BORDER", C(173, 209, 255))]),
    ("SCROLL_BUTTON", r("TASKPANE_SCROLL_BTN", (30, 12), (2, 2, 2, 2), frames="normal_hot",
                        painter="scroll_up")),
]

TABS = [
    ("TextColorActive", C(9, 32, 90)), ("TextColorInactive", C(9, 32, 90)),
    ("3D", [("BUTTON", r("TAB_3D", (57, 24), (5, 5, 5, 2), frames="tab", painter="tab"))]),
    ("FLAT", [
        ("BUTTON", r("TAB_FLAT", (24, 15), (4, 4, 0, 6), frames=3, painter="tab_flat")),
        ("Black", C(146, 165, 199)), ("Highlight", C(127, 161, 209)),
        ("BorderInnerNormal", C(243, 247, 253)), ("BorderInnerActive", C(243, 247, 253)),
        ("BorderOuterNormal", C(146, 165, 199)), ("BorderOuterActive", C(146, 165, 199)),
    ]),
]

HEADER = [
    ("NormalStart", C(248, 251, 253)), ("NormalFinish", C(210, 219, 232)),
    ("NormalBorder", C(158, 182, 206)),
    ("HighlightedStart", C(249, 216, 157)), ("HighlightedFinish", C(241, 193, 94)),
    ("HighlightedBorder", C(242, 149, 54)),
    ("PressedStart", C(255, 211, 139)), ("PressedFinish", C(242, 145, 56)),
    ("PressedBorder", C(242, 149, 54)),
]

# The seven context colours, in the order of their image letters.
CONTEXT_COLOURS = [("R", 0), ("O", 30), ("Y", 52), ("G", 120), ("B", 210), ("I", 240), ("V", 285)]


def _context_images():
    images = []
    for letter, hue in CONTEXT_COLOURS:
        prefix = "RB_CTX_%s_" % letter
        images += [
            r(prefix + "CAT_BACK", (80, 92), (5, 18, 4, 10), painter="ctx_back:%d" % hue),
            r(prefix + "CAT_TAB", (57, 24), (5, 5, 5, 2), frames="category_tab", painter="ctx_tab:%d" % hue),
            r(prefix + "CAT_CAPTION", (80, 19), (1, 1, 1, 2), painter="ctx_caption:%d" % hue),
            r(prefix + "BTN_DEF", (52, 84), (2, 15, 2, 2), frames="default", painter="button_solid"),
        ]
    return images


def _btn(key, image, size, corners, frames="plain", painter="button"):
    return (key, r(image, size, corners, frames=frames, painter=painter))


RIBBON = [
    ("CATEGORY", [
        ("BACK", r("RB_CAT_BACK", (80, 92), (5, 18, 4, 10), painter="ribbon_back")),
        ("TAB", [("BUTTON", r("RB_CAT_TAB", (57, 24), (5, 5, 5, 2), frames="category_tab", painter="tab")),
                 ("TextNormal", C(21, 66, 139)), ("TextHighlighted", C(21, 66, 139))]),
        ("TAB_SEPARATOR", r("RB_CAT_TAB_SEP", (1, 23), painter="separator_v")),
        ("BUTTON_PAGE_L", r("RB_BTN_PAGE_L", (14, 92), (4, 18, 3, 6), frames="thumb", painter="page_l")),
        ("BUTTON_PAGE_R", r("RB_BTN_PAGE_R", (14, 92), (3, 18, 4, 6), frames="thumb", painter="page_r")),
    ]),
    ("PANEL", [
        ("BACK", [("TOP", r("RB_PNL_BACK_T", (100, 68), (3, 15, 3, 0), frames=2, painter="panel_top")),
                  ("BOTTOM", r("RB_PNL_BACK_B", (100, 17), (3, 0, 4, 4), frames=2,
                               painter="panel_bottom"))]),
        ("CAPTION", [
            ("LAUNCH_BTN", r("RB_BTN_LAUNCH", (15, 14), (2, 2, 2, 2), frames="enabled")),
            ("LAUNCH_ICON", t("RB_BTN_LAUNCH_ICON", (8, 8), 4, painter="launch")),
            ("TextNormal", C(62, 106, 170)), ("TextHighlighted", C(62, 106, 170)),
        ]),
        ("SEPARATOR", t("RB_PNL_SEPARATOR", (2, 55), painter="separator_v")),
        ("QAT", r("RB_PNL_QAT", (11, 24), (3, 3, 3, 3), painter="surface")),
        ("BUTTONS", [
            _btn("BUTTON_GROUP_F", "RB_BTN_GRP_F", (22, 22), (2, 3, 2, 2), "group", "button_solid"),
            _btn("BUTTON_GROUP_M", "RB_BTN_GRP_M", (22, 22), (2, 3, 2, 2), "group", "button_solid"),
            _btn("BUTTON_GROUP_L", "RB_BTN_GRP_L", (22, 22), (2, 3, 2, 2), "group", "button_solid"),
            _btn("BUTTON_GROUP_S", "RB_BTN_GRP_S", (22, 22), (2, 3, 2, 2), "group", "button_solid"),
            *[_btn("BUTTON_GROUPMENU_%s_%s" % (place, part), "RB_BTN_GRPMENU_%s_%s" % (place, part), size,
                   corners, frames, "button_solid")
              for place in "FML" for part, size, corners, frames in (
                  ("C", (23, 22), (2, 3, 2, 2), "group_command"),
                  ("M", (10 if place == "L" else 9, 22), (1, 3, 2, 2), "group_menu"))],
            _btn("BUTTON_NORMAL_S", "RB_BTN_NORMAL_S", (22, 22), (2, 2, 2, 2), "plain"),
            _btn("BUTTON_NORMAL_B", "RB_BTN_NORMAL_B", (43, 66), (3, 4, 3, 3)),
            _btn("BUTTON_DEFAULT", "RB_BTN_DEF", (52, 84), (2, 33, 2, 2), "default", "button_solid"),
            _btn("BUTTON_DEFAULT_ICON", "RB_BTN_DEF_ICON", (38, 38), (7, 7, 8, 12), 1, "surface"),
            ("BUTTON_DEFAULT_IMAGE", t("RB_BTN_DEF_IMAGE", (15, 16), painter="default_image")),
            _btn("BUTTON_DEFAULT_QAT", "RB_BTN_DEF_QAT", (22, 22), (3, 3, 3, 3), "thumb", "button"),
            _btn("BUTTON_DEFAULT_QAT_ICON", "RB_BTN_DEF_QAT_ICON", (20, 12), (3, 3, 3, 3), 1, "surface"),
            _btn("BUTTON_MENU_H_C", "RB_BTN_MENU_H_C", (22, 22), (4, 4, 1, 2), "split_command"),
            _btn("BUTTON_MENU_H_M", "RB_BTN_MENU_H_M", (11, 22), (0, 4, 3, 2), "split_menu"),
            _btn("BUTTON_MENU_V_C", "RB_BTN_MENU_V_C", (43, 39), (3, 6, 3, 2), "split_command"),
            _btn("BUTTON_MENU_V_M", "RB_BTN_MENU_V_M", (43, 27), (3, 0, 3, 2), "split_menu"),
            ("BUTTON_CHECK", r("RB_BTN_CHECK", (13, 13), frames=12, painter="check_box")),
            ("BUTTON_RADIO", r("RB_BTN_RADIO", (13, 13), frames=8, painter="radio_button")),
            _btn("BUTTON_PUSH", "RB_BTN_PUSH", (102, 22), (3, 4, 3, 3), "push", "button_solid"),
            ("BUTTON_GROUP", r("RB_BTN_GRP", (7, 7), (3, 3, 3, 3), (2, 2, 2, 2), painter="popup_border")),
            _btn("BUTTON_PNL_T", "RB_BTN_PALETTE_T", (15, 21), (3, 3, 3, 3), "enabled", "button_solid"),
            _btn("BUTTON_PNL_M", "RB_BTN_PALETTE_M", (15, 19), (3, 3, 3, 3), "enabled", "button_solid"),
            _btn("BUTTON_PNL_B", "RB_BTN_PALETTE_B", (15, 20), (3, 3, 3, 3), "enabled", "button_solid"),
            ("TextNormal", C(21, 66, 139)), ("TextHighlighted", C(21, 66, 139)),
        ]),
        ("EDIT", [
            ("Normal", C(234, 242, 251)), ("Highlighted", C(255, 255, 255)),
            ("Disabled", C(239, 239, 239)), ("Pressed", C(255, 255, 255)),
            ("BorderNormal", C(171, 193, 222)), ("BorderHighlighted", C(179, 199, 225)),
            ("BorderDisabled", C(177, 187, 198)), ("BorderPressed", C(179, 199, 225)),
            ("Selection", C(174, 196, 232)),
            ("BUTTON", [("IMAGE", r("COMBOBOX_BTN", (12, 22), (2, 3, 2, 2), frames="combo",
                                     painter="combo_button"))]),
        ]),
        ("TextNormal", C(21, 66, 139)), ("TextHighlighted", C(21, 66, 139)),
    ]),
    ("CONTEXT", [
        ("CATEGORY", [
            ("BACK", G((80, 92), (5, 18, 4, 10), None)),
            ("TAB", [("BUTTON", G((57, 24), (5, 5, 5, 2), None)), ("TextNormal", C(21, 66, 139)),
                     ("TextHighlighted", C(21, 66, 139))]),
            ("CAPTION", [("BACK", G((80, 19), (1, 1, 1, 2), None)),
                         ("TextNormal", C(21, 66, 139))]),
            ("BUTTON_DEFAULT", G((52, 84), (2, 15, 2, 2), None)),
            (None, _context_images()),
        ]),
        ("PANEL", [
            ("BACK", [("TOP", r("RB_CTX_PNL_BACK_T", (100, 68), (3, 15, 3, 0), frames=2,
                                painter="panel_top")),
                      ("BOTTOM", r("RB_CTX_PNL_BACK_B", (100, 17), (3, 0, 4, 4), frames=2,
                                   painter="panel_bottom"))]),
            ("CAPTION", [("TextNormal", C(62, 106, 170)), ("TextHighlighted", C(62, 106, 170))]),
            ("TextNormal", C(21, 66, 139)), ("TextHighlighted", C(21, 66, 139)),
        ]),
        ("SEPARATOR", r("RB_CTX_SEPARATOR", (3, 26), (1, 1, 1, 1), painter="separator_v")),
    ]),
    ("MAIN_BUTTON", r("RB_BTN_MAIN", (38, 38), frames="thumb", painter="main_button")),
    ("MAIN", [
        ("Bkgnd", C(233, 234, 238)),
        ("BACK", r("RB_PNL_MAIN", (9, 38), (4, 10, 4, 27), painter="surface")),
        ("BORDER", r("RB_PNL_MAIN_BRD", (5, 5), (2, 2, 2, 2), painter="popup_border")),
        ("BUTTON", r("RB_BTN_PNL_MAIN", (54, 23), (2, 3, 2, 2), frames="normal_hot", painter="button_solid")),
    ]),
    ("CAPTION", [
        ("QA", r("RB_CAPTION_QA", (32, 26), (15, 4, 12, 4), frames="active", painter="qat_caption")),
        ("QA_GLASS", r("RB_CAPTION_QA_GLASS", (32, 26), (15, 4, 12, 4), frames="active",
                       painter="qat_caption")),
    ]),
    ("STATUS", [
        ("PANE_BUTTON", r("RB_BTN_STATUS_PANE", (22, 22), (3, 4, 3, 3), frames="hot_pressed")),
        ("SLIDER", [
            ("THUMB", r("RB_SLIDER_THUMB", (11, 15), (0, 0, 0, 0), frames="enabled", painter="thumb")),
            ("THUMB_H", r("RB_SLIDER_THUMB_H", (11, 15), (0, 0, 0, 0), frames="enabled", painter="thumb")),
            ("THUMB_T", r("RB_SLIDER_THUMB_T", (11, 15), (0, 0, 0, 0), frames="enabled", painter="thumb")),
            ("THUMB_R", r("RB_SLIDER_THUMB_R", (15, 11), (0, 0, 0, 0), frames="enabled", painter="thumb")),
            ("THUMB_V", r("RB_SLIDER_THUMB_V", (15, 11), (0, 0, 0, 0), frames="enabled", painter="thumb")),
            ("THUMB_L", r("RB_SLIDER_THUMB_L", (15, 11), (0, 0, 0, 0), frames="enabled", painter="thumb")),
            ("PLUS", r("RB_SLIDER_BTN_PLUS", (18, 18), (0, 0, 0, 0), frames="enabled", painter="plus")),
            ("MINUS", r("RB_SLIDER_BTN_MINUS", (18, 18), (0, 0, 0, 0), frames="enabled", painter="minus")),
        ]),
        ("PROGRESS", [
            ("BACK", r("RB_PROGRESS_BACK", (90, 12), (2, 2, 2, 2), painter="progress_back")),
            ("NORMAL", r("RB_PROGRESS_NORMAL", (86, 8), (1, 1, 1, 1), painter="progress")),
            ("NORMAL_EXT", r("RB_PROGRESS_NORMAL_EXT", (5, 8), painter="progress")),
            ("INFINITY", r("RB_PROGRESS_INFINITY", (86, 8), (1, 1, 1, 1), frames=8,
                           painter="progress_infinity")),
        ]),
    ]),
    ("BORDERS", [
        ("QAT", r("RB_BRD_QAT", (7, 7), (3, 3, 3, 3), (2, 2, 2, 2), painter="popup_border")),
        ("FLOATY", r("RB_BRD_FLOATY", (7, 7), (3, 3, 3, 3), (2, 2, 2, 2), painter="popup_border")),
    ]),
    ("KEYTIP", [("BACK", r("RB_KEYTIP_BACK", (15, 15), (2, 2, 2, 2), (1, 1, 1, 1), painter="keytip"))]),
    ("HYPERLINK", [("Inactive", C(0, 102, 226)), ("Active", C(0, 144, 255))]),
]

PLANNER = [
    ("WorkColor", C(141, 174, 217)), ("NcAreaColor", C(213, 228, 242)),
    ("NcLineColor", C(101, 147, 207)), ("NcTextColor", C(101, 147, 207)),
    ("TODAY", [("Caption1Start", C(247, 208, 112)), ("Caption1Finish", C(251, 230, 148)),
               ("Caption2Start", C(239, 155, 30)), ("Caption2Finish", C(250, 224, 139)),
               ("BorderColor", C(238, 147, 17))]),
]


def _grid_block(fill, text=None, gradient=None, border=None):
    block = [("COLOR_FILL", fill)]
    block += [("COLOR_TEXT", text)] if text else []
    block += [("COLOR_FILLGRADIENT", gradient)] if gradient else []
    block += [("COLOR_BORDER", border)] if border else []
    return block


_GRID_TEXT = C(9, 32, 90)
GRID = [
    ("HEADER", [
        ("NormalStart", C(251, 253, 255)), ("NormalFinish", C(196, 221, 255)),
        ("NormalBorder", C(101, 147, 207)), ("Separator", C(154, 197, 255)),
        ("ALL_AREA", [("NormalBackStart", C(169, 196, 233)), ("PressedBackStart", C(133, 153, 173)),
                      ("NormalBorderHighlighted", C(213, 228, 242)),
                      ("NormalBorderShadow", C(176, 207, 247)),
                      ("NormalSignStart", C(249, 250, 251)), ("NormalSignFinish", C(215, 218, 226))]),
    ]),
    ("ExpandBoxLight", C(144, 168, 192)), ("ExpandBoxDark", C(48, 72, 96)),
    ("LeftOffset", C(253, 238, 201)), ("GroupLine", C(111, 157, 217)),
    ("GroupSubLine", C(227, 239, 255)),
    ("COLORS", [
        ("COLOR_H_LINE", C(177, 211, 255)), ("COLOR_V_LINE", C(111, 157, 217)),
        ("EVEN_COLORS", _grid_block(C(227, 239, 255), _GRID_TEXT)),
        ("ODD_COLORS", _grid_block(C(177, 211, 255), _GRID_TEXT)),
        ("SEL_COLORS", _grid_block(C(255, 244, 199), _GRID_TEXT)),
        ("GROUP_COLORS", _grid_block(C(177, 211, 255), _GRID_TEXT, C(227, 239, 255))),
        ("GROUP_SEL_COLORS", _grid_block(C(255, 220, 122), _GRID_TEXT, C(255, 244, 199))),
        ("HEADER_SEL_COLORS", _grid_block(C(255, 220, 122), None, C(255, 244, 199),
                                          C(255, 189, 105))),
        ("OFFSET_COLORS", _grid_block(C(177, 211, 255), None, None, C(177, 211, 255))),
    ]),
]

OUTLOOK = [
    ("CAPTION", [("TextNormal", C(8, 55, 114))]),
    ("PAGEBUTTON", [("BACK", r("OUTLOOK_BTN_PAGE", (54, 31), frames="outlook", painter="button_solid")),
                    ("TextNormal", C(32, 77, 137)), ("TextHighlighted", C(32, 77, 137)),
                    ("TextPressed", C(0, 0, 0))]),
    ("BAR", [("BACK", r("OUTLOOK_BAR_BACK", (54, 31), painter="surface"))]),
]

POPUP = [("GradientFillLight", C(214, 231, 252)), ("GradientFillDark", C(169, 198, 238))]

_THUMB_B = ((11, 22), (5, 10, 5, 6))
_THUMB_R = ((22, 11), (10, 5, 6, 5))
SLIDER = [(key, r("SLIDER_" + key, size, corners, frames="enabled", painter="slider_" + key[-1].lower()))
          for key, (size, corners) in (("THUMB_B", _THUMB_B), ("THUMB_H", _THUMB_B),
                                       ("THUMB_T", _THUMB_B), ("THUMB_R", _THUMB_R),
                                       ("THUMB_V", _THUMB_R), ("THUMB_L", _THUMB_R))]

CALCULATOR = [("BUTTON", r("CALC_BTN", (22, 22), (2, 3, 2, 2), frames="calculator", painter="button_solid")),
              ("TextNumber", C(21, 66, 139))]

# Sections in the order the look reads them (a document's order does not matter).
SECTIONS = [
    ("GLOBALS", GLOBALS), ("MAINWND", MAINWND), ("MENU", MENU), ("BARS", BARS),
    ("EDIT", EDIT), ("COMBO", COMBO), ("TASK", TASK), ("TABS", TABS), ("HEADER", HEADER),
    ("RIBBON", RIBBON), ("PLANNER", PLANNER), ("GRID", GRID), ("OUTLOOK", OUTLOOK),
    ("POPUP", POPUP), ("SLIDER", SLIDER), ("CALCULATOR", CALCULATOR),
]


def images(nodes=SECTIONS):
    """Every renderer and strip image of the document, depth first."""
    found = []
    for _, value in nodes:
        if isinstance(value, (R, T)):
            found.append(value)
        elif isinstance(value, list) and value and isinstance(value[0], (R, T)):
            found += value
        elif isinstance(value, list):
            found += images(value)
    return found
