"""What a colour style text of the 2010 look holds: the sections of the 2007
look (office2007schema) with a RIBBON section of its own, which adds the tab
frame, the full panel background, the minimize icon, the group separator,
three more skins per context colour and the backstage view, and whose
PANEL/BUTTONS gives no text colours.
"""
from office2007schema import CONTEXT_COLOURS, SECTIONS as SECTIONS_2007, C, G, R, r, t

# The red, orange ... context colours, each with its 2010 images.
_CONTEXT_2010 = []
for _letter, _hue in CONTEXT_COLOURS:
    _prefix = "RB_CTX_%s_" % _letter
    _CONTEXT_2010 += [
        r(_prefix + "CAT_SEPARATOR", (3, 26), (1, 1, 1, 1), painter="separator_v"),
        r(_prefix + "CAT_PANEL", (100, 85), (3, 15, 3, 4), frames=2, painter="panel_top"),
        r(_prefix + "CAT_TAB_GLOW", (57, 24), (5, 5, 5, 5), painter="ctx_tab:%d" % _hue),
    ]

BACKSTAGE = [
    ("PANEL_BACK", r("RB_BS_PNL_BACK", (20, 20), (4, 4, 4, 4), painter="surface")),
    ("BUTTON_NORMAL", r("RB_BS_BTN_NORMAL", (40, 22), (3, 3, 3, 3), frames="thumb", painter="button_solid")),
    ("BUTTON_VIEW", r("RB_BS_BTN_VIEW", (40, 22), (3, 3, 3, 3), frames="thumb", painter="button_solid")),
    ("BUTTON_VIEW_ICON", t("RB_BS_BTN_VIEW_ICON", (8, 8), 2)),
    ("BUTTON_LIST_ICON", t("RB_BS_BTN_LIST_ICON", (8, 8), 2)),
    ("SEPARATOR_HORZ", t("RB_BS_SEP_H", (16, 2), painter="separator_v")),
    ("SEPARATOR_VERT", t("RB_BS_SEP_V", (2, 16), painter="separator_v")),
    ("BUTTON_PUSH", r("RB_BS_BTN_PUSH", (40, 22), (3, 3, 3, 3), frames="thumb", painter="button_solid")),
    ("TextNormal", C(60, 60, 60)), ("TextHighlighted", C(20, 20, 20)),
    ("TextActive", C(255, 255, 255)), ("TextDisabled", C(150, 150, 150)),
]


def _edited(nodes, path, edit):
    """The nodes with the sub-item at path (tags joined by /) replaced by edit(its nodes)."""
    head, _, rest = path.partition("/")
    return [(tag, (edit(value) if not rest else _edited(value, rest, edit)) if tag == head else value)
            for tag, value in nodes]


def _after(tag, added):
    def edit(nodes):
        at = [i for i, (key, _) in enumerate(nodes) if key == tag][0] + 1
        return nodes[:at] + added + nodes[at:]
    return edit


# The menu parts of split buttons take one frame more in the 2010 look: the
# soft one of a focused button, or of one whose other part is hot.
_SOFT_MENU_PARTS = {"RB_BTN_GRPMENU_%s_M" % place for place in "FML"} | {"RB_BTN_MENU_H_M", "RB_BTN_MENU_V_M"}


def _with_soft_menu_parts(nodes):
    return [(tag, value._replace(frames=value.frames + 1, states=value.states + ["soft"]))
            if isinstance(value, R) and value.image in _SOFT_MENU_PARTS else (tag, value)
            for tag, value in nodes]


def _ribbon(ribbon):
    ribbon = _edited(ribbon, "CATEGORY", _after("TAB_SEPARATOR", [
        ("TAB_FRAME", r("RB_CAT_TAB_FRAME", (57, 24), (5, 5, 5, 2), frames="category_tab", painter="tab"))]))
    ribbon = _edited(ribbon, "PANEL/BACK", lambda nodes: [
        ("FULL", r("RB_PNL_BACK", (100, 85), (3, 15, 3, 4), frames=2, painter="panel_top"))])
    ribbon = _edited(ribbon, "PANEL/BUTTONS", lambda nodes: [
        node for node in _with_soft_menu_parts(nodes) if not isinstance(node[1], C)] + [
        ("BUTTON_MINIMIZE_ICON", t("RB_BTN_MINIMIZE_ICON", (9, 9), 2)),
        ("BUTTON_GROUP_SEPARATOR", r("RB_BTN_GRP_SEPARATOR", (1, 22), painter="separator_v"))])
    ribbon = _edited(ribbon, "CONTEXT/CATEGORY/TAB", _after("BUTTON", [("GLOW", G((57, 24), (5, 5, 5, 5), None))]))
    ribbon = _edited(ribbon, "CONTEXT/CATEGORY", _after("BUTTON_DEFAULT", [
        ("SEPARATOR", G((3, 26), (1, 1, 1, 1), None)), ("PANEL", G((100, 85), (3, 15, 3, 4), None)),
        (None, _CONTEXT_2010)]))
    return _after("MAIN", [("BACKSTAGE", BACKSTAGE)])(ribbon)


SECTIONS = [(tag, _ribbon(value) if tag == "RIBBON" else value) for tag, value in SECTIONS_2007]
