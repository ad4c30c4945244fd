"""Every item the 2007 look reads from a colour style text, by the path of its
parent, in reading order. A name ending in "/" is a sub-item listed under its
own path, "@" a renderer or strip (its items are SKIN), "#" a value the tag
manager reads as a whole (its items are listed under the name without "#").
Items a style holds that the look ignores are listed in IGNORED.
"""

SKIN = "RECT SIZE CORNERS SIDES INTERIOR TRANSPARENT PREMLTCHECK MAPTO3D".split()

_COLOUR_BLOCK = "COLOR_FILL COLOR_TEXT COLOR_FILLGRADIENT GRADIENT_ANGLE COLOR_BORDER"
_GRID_BLOCKS = ("EVEN_COLORS ODD_COLORS GROUP_COLORS GROUP_SEL_COLORS SEL_COLORS HEADER_COLORS "
                "HEADER_SEL_COLORS OFFSET_COLORS")
_CAPTION_BUTTONS = "ConstSize IconSize " + " ".join(SKIN)
_TASK_CAPTION = "DarkNormal LightNormal DarkHighlighted LightHighlighted TextNormal TextHighlighted"
_COMBO_BUTTON = ("GradientStartNormal GradientFinishNormal BtnBorderNormal IMAGE@ "
                 "GradientStartHighlighted GradientFinishHighlighted GradientStartDisabled "
                 "GradientFinishDisabled GradientStartPressed GradientFinishPressed "
                 "BtnBorderHighlighted BtnBorderDisabled BtnBorderPressed")
_SCROLL = "BACK_1@ ITEM_1@ THUMB_BACK_1@ THUMB_ICON_1@ BACK_2@ ITEM_2@ THUMB_BACK_2@ THUMB_ICON_2@"
_TAB_FACES = "BUTTON@ Face Black Dark DarkShadow Light Highlight"
_TAB_TEXTS = "TextActive TextInactive TextHighlighted"

KEYS = {
    "STYLE": "VERSION/ GLOBALS/ MAINWND/ MENU/ BARS/ EDIT/ COMBO/ TASK/ TABS/ HEADER/ RIBBON/ "
             "PLANNER/ GRID/ OUTLOOK/ POPUP/ SLIDER/ CALCULATOR/",
    "VERSION": "NUMBER TYPE ID_PREFIX",
    "GLOBALS": "BarText BarFace ActiveCaption CaptionText InactiveCaption InactiveCaptionText "
               "BarShadow BarDkShadow BarLight BarHilite FloatToolBarBorder HighlightGradientDark "
               "HighlightGradientLight HighlightDnGradientDark HighlightDnGradientLight "
               "HighlightCheckedGradientDark HighlightCheckedGradientLight PressedButtonBorder "
               "Highlight HighlightText MenuShadowColor DlgBackColor DlgButtonsAreaColor TOOLTIP#",
    "TOOLTIP": "BALLON DRAW_ICON DRAW_DESCRIPTION MAX_DESC_WIDTH ROUNDED_CORNERS BOLD_LABEL "
               "COLOR_FILL COLOR_FILLGRADIENT GRADIENT_ANGLE COLOR_TEXT COLOR_BORDER DRAW_SEPARATOR",
    "MAINWND": "CAPTION/ BORDER@ BORDER_MDICHILD@ BORDER_DIALOG@ MainClientArea",
    "MAINWND/CAPTION": "ActiveStart ActiveFinish InactiveStart InactiveFinish ActiveText InactiveText "
                       "ActiveTitleText InactiveTitleText TextCenter BORDER@ APP_BORDER@ BUTTONS/",
    "MAINWND/CAPTION/BUTTONS": "NORMAL/ SMALL/",
    "MAINWND/CAPTION/BUTTONS/NORMAL": _CAPTION_BUTTONS,
    "MAINWND/CAPTION/BUTTONS/SMALL": _CAPTION_BUTTONS,
    "MENU": "Light Rarely Border Separator1 Separator2 GroupBackground GroupText ItemBorder BorderSize "
            "ItemBack@ ItemCheck@ ItemRadio@ ItemPin@ ItemShowAll@ Highlighted@ HighlightedDisabled@ "
            "ButtonBorder@ ScrollBtn_T@ ScrollBtn_B@ TextNormal TextHighlighted TextDisabled COLORS/ "
            "ImagesColor",
    "MENU/COLORS": "Black Black2 Gray LtGray White DkGray",
    "BARS": "DEFAULT/ TOOLBAR/ MENUBAR/ POPUPBAR/ STATUSBAR/ CAPTIONBAR/ SCROLLBAR/",
    "BARS/DEFAULT": "Bkgnd GradientLight GradientDark",
    "BARS/TOOLBAR": "GradientLight GradientDark GradientVertLight GradientVertDark "
                    "CustomizeButtonGradientLight CustomizeButtonGradientDark GRIPPER@ TEAR@ BUTTON@ "
                    "TextNormal TextHighlighted TextDisabled BottomLineColor",
    "BARS/MENUBAR": "GradientLight GradientDark GradientVertLight GradientVertDark TextNormal "
                    "TextHighlighted TextDisabled BUTTON@",
    "BARS/POPUPBAR": "BORDER@ RESIZEBAR/",
    "BARS/POPUPBAR/RESIZEBAR": "BACK@ ICON_HV@ ICON_HVT@ ICON_V@",
    "BARS/STATUSBAR": "BACK@ BACK_EXT@ PANEBORDER@ SIZEBOX@ TextNormal TextDisabled TextExtendedDisabled",
    "BARS/CAPTIONBAR": "GradientLight GradientDark TextNormal TextMessage",
    "BARS/SCROLLBAR": "HORZ/ VERT/",
    "BARS/SCROLLBAR/HORZ": _SCROLL,
    "BARS/SCROLLBAR/VERT": _SCROLL,
    "EDIT": "BorderNormal BorderHighlighted BorderDisabled Selection",
    "COMBO": "BorderNormal BorderHighlighted BorderDisabled BorderPressed Selection BUTTON/",
    "COMBO/BUTTON": _COMBO_BUTTON,
    "TASK": "GradientDark GradientLight GROUP/ SCROLL_BUTTON@",
    "TASK/GROUP": "NORMAL/ SPECIAL/ BORDER",
    "TASK/GROUP/NORMAL": "CAPTION/ AREA/",
    "TASK/GROUP/NORMAL/CAPTION": _TASK_CAPTION,
    "TASK/GROUP/NORMAL/AREA": "DarkNormal LightNormal",
    "TASK/GROUP/SPECIAL": "CAPTION/ AREA/",
    "TASK/GROUP/SPECIAL/CAPTION": _TASK_CAPTION,
    "TASK/GROUP/SPECIAL/AREA": "DarkNormal LightNormal",
    "TABS": "TextColorActive TextColorInactive TextColorHighlighted 3D/ FLAT/",
    "TABS/3D": _TAB_FACES + " " + _TAB_TEXTS,
    "TABS/FLAT": _TAB_FACES + " BorderInnerNormal BorderInnerActive BorderOuterNormal "
                              "BorderOuterActive " + _TAB_TEXTS,
    "HEADER": "NormalStart NormalFinish NormalBorder TextNormal HighlightedStart HighlightedFinish "
              "HighlightedBorder TextHighlighted PressedStart PressedFinish PressedBorder TextPressed",
    "RIBBON": "CATEGORY/ PANEL/ CONTEXT/ MAIN_BUTTON@ MAIN/ CAPTION/ STATUS/ BORDERS/ KEYTIP/ HYPERLINK/",
    "RIBBON/CATEGORY": "BACK@ TAB/ TAB_SEPARATOR@ BUTTON_PAGE_L@ BUTTON_PAGE_R@",
    "RIBBON/CATEGORY/TAB": "BUTTON@ TextNormal TextHighlighted TextActive TextDisabled",
    "RIBBON/PANEL": "BACK/ CAPTION/ SEPARATOR@ QAT@ BUTTONS/ EDIT/ TextNormal TextHighlighted",
    "RIBBON/PANEL/BACK": "TOP@ BOTTOM@",
    "RIBBON/PANEL/CAPTION": "LAUNCH_BTN@ LAUNCH_ICON@ TextNormal TextHighlighted",
    "RIBBON/PANEL/BUTTONS": "BUTTON_GROUP_F@ BUTTON_GROUP_M@ BUTTON_GROUP_L@ BUTTON_GROUP_S@ "
                            "BUTTON_GROUPMENU_F_C@ BUTTON_GROUPMENU_F_M@ BUTTON_GROUPMENU_M_C@ "
                            "BUTTON_GROUPMENU_M_M@ BUTTON_GROUPMENU_L_C@ BUTTON_GROUPMENU_L_M@ "
                            "BUTTON_NORMAL_S@ BUTTON_NORMAL_B@ BUTTON_DEFAULT@ BUTTON_DEFAULT_ICON@ "
                            "BUTTON_DEFAULT_IMAGE@ BUTTON_DEFAULT_QAT@ BUTTON_DEFAULT_QAT_ICON@ "
                            "BUTTON_MENU_H_C@ BUTTON_MENU_H_M@ BUTTON_MENU_V_C@ BUTTON_MENU_V_M@ "
                            "BUTTON_CHECK@ BUTTON_RADIO@ BUTTON_PUSH@ BUTTON_GROUP@ BUTTON_PNL_T@ "
                            "BUTTON_PNL_M@ BUTTON_PNL_B@ TextNormal TextHighlighted TextDisabled",
    "RIBBON/PANEL/EDIT": "Normal Highlighted Disabled Pressed BorderNormal BorderHighlighted "
                         "BorderDisabled BorderPressed Selection BUTTON/",
    "RIBBON/PANEL/EDIT/BUTTON": _COMBO_BUTTON,
    "RIBBON/CONTEXT": "CATEGORY/ PANEL/ SEPARATOR@",
    "RIBBON/CONTEXT/CATEGORY": "BACK@ TAB/ CAPTION/ BUTTON_DEFAULT@",
    "RIBBON/CONTEXT/CATEGORY/TAB": "BUTTON@ TextNormal TextHighlighted TextActive",
    "RIBBON/CONTEXT/CATEGORY/CAPTION": "BACK@ TextNormal",
    "RIBBON/CONTEXT/PANEL": "BACK/ CAPTION/ TextNormal TextHighlighted",
    "RIBBON/CONTEXT/PANEL/BACK": "TOP@ BOTTOM@",
    "RIBBON/CONTEXT/PANEL/CAPTION": "TextNormal TextHighlighted",
    "RIBBON/MAIN": "Bkgnd BACK@ BORDER@ BUTTON@",
    "RIBBON/CAPTION": "QA@ QA_GLASS@",
    "RIBBON/STATUS": "PANE_BUTTON@ SLIDER/ PROGRESS/",
    "RIBBON/STATUS/SLIDER": "THUMB@ THUMB_H@ THUMB_T@ THUMB_R@ THUMB_V@ THUMB_L@ PLUS@ MINUS@",
    "RIBBON/STATUS/PROGRESS": "BACK@ NORMAL@ NORMAL_EXT@ INFINITY@ BACK_V@ NORMAL_V@ NORMAL_EXT_V@ "
                              "INFINITY_V@",
    "RIBBON/BORDERS": "QAT@ FLOATY@ PANEL@",
    "RIBBON/KEYTIP": "BACK@ TextNormal TextDisabled",
    "RIBBON/HYPERLINK": "Inactive Active StatusbarInactive StatusbarActive",
    "PLANNER": "WorkColor NcAreaColor NcLineColor NcTextColor TODAY/",
    "PLANNER/TODAY": "Caption1Start Caption1Finish Caption2Start Caption2Finish BorderColor",
    "GRID": "HEADER/ ExpandBoxLight ExpandBoxDark LeftOffset GroupLine GroupSubLine COLORS#",
    "GRID/HEADER": "NormalStart NormalFinish NormalBorder PressedStart PressedFinish PressedBorder "
                   "ALL_AREA/ Separator",
    "GRID/HEADER/ALL_AREA": "NormalBackStart NormalBackFinish PressedBackStart PressedBackFinish "
                            "NormalBorderHighlighted NormalBorderShadow PressedBorderHighlighted "
                            "PressedBorderShadow NormalSignStart NormalSignFinish PressedSignStart "
                            "PressedSignFinish",
    "COLORS": " ".join(b + "#" for b in _GRID_BLOCKS.split()) +
              " COLOR_BACKGROUND COLOR_TEXT COLOR_HEADER COLOR_H_LINE COLOR_V_LINE COLOR_PREVIEW_TEXT",
    "OUTLOOK": "CAPTION/ PAGEBUTTON/ SPLITTER/ BAR/",
    "OUTLOOK/CAPTION": "TextNormal",
    "OUTLOOK/PAGEBUTTON": "BACK@ TextNormal TextHighlighted TextPressed",
    "OUTLOOK/SPLITTER": "BACK@",
    "OUTLOOK/BAR": "BACK@",
    "POPUP": "GradientFillLight GradientFillDark",
    "SLIDER": "THUMB_B@ THUMB_H@ THUMB_T@ THUMB_R@ THUMB_V@ THUMB_L@",
    "CALCULATOR": "BUTTON@ TextNumber TextExtended TextUser",
}
for _block in _GRID_BLOCKS.split():
    KEYS[_block] = _COLOUR_BLOCK

# Read by nobody; a style may carry them for a person reading it.
IGNORED = {"STYLE": ["DESCRIPTION"]}
