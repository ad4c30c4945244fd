#include "ui/looks/office2007/tests/StyleKeysLeftToTheLook.h"

const std::set<std::wstring>& StyleKeysLeftToTheLook() {
  static const std::set<std::wstring> keys = {
      // Tool tips keep the library's own settings for what a style leaves out.
      L"GLOBALS/BALLON", L"GLOBALS/BOLD_LABEL", L"GLOBALS/DRAW_DESCRIPTION", L"GLOBALS/DRAW_ICON",
      L"GLOBALS/GRADIENT_ANGLE", L"GLOBALS/MAX_DESC_WIDTH",
      // Set from the bar shadow before the read.
      L"GLOBALS/DlgButtonsAreaColor",
      // The application caption copies the caption frame; dialogs draw the system frame.
      L"MAINWND/APP_BORDER", L"MAINWND/BORDER_DIALOG",
      // Aqua colours its menu glyphs with ImagesColor; the other glyph variants
      // keep their own colours.
      L"MENU/COLORS", L"MENU/Gray", L"MENU/LtGray", L"MENU/White", L"MENU/DkGray",
      // No group captions, show-all item or lower scroll button of their own.
      L"MENU/GroupText", L"MENU/ItemShowAll", L"MENU/ScrollBtn_B",
      // The caption bar's message texts follow its text colour.
      L"BARS/TextMessage", L"BARS/TextExtendedDisabled",
      // Edit and combo box colours derived from the globals and the highlight.
      L"EDIT/BorderNormal", L"EDIT/BorderDisabled", L"EDIT/Selection", L"COMBO/BorderNormal", L"COMBO/BorderDisabled",
      L"COMBO/Selection", L"COMBO/BtnBorderNormal", L"COMBO/BtnBorderDisabled", L"COMBO/GradientStartDisabled",
      L"COMBO/GradientFinishDisabled",
      // The combo button is drawn from its gradient colours.
      L"COMBO/IMAGE",
      // Tab faces keep the system's; tab texts derive from the menu bar's.
      L"TABS/Face", L"TABS/Black", L"TABS/Dark", L"TABS/DarkShadow", L"TABS/Light", L"TABS/Highlight",
      L"TABS/TextActive", L"TABS/TextInactive", L"TABS/TextHighlighted", L"TABS/TextColorHighlighted",
      // Header texts follow the bar text.
      L"HEADER/TextNormal", L"HEADER/TextHighlighted", L"HEADER/TextPressed",
      // Ribbon combo and text colours derived from the combo box and tool bar.
      L"RIBBON/GradientStartNormal", L"RIBBON/GradientFinishNormal", L"RIBBON/GradientStartHighlighted",
      L"RIBBON/GradientFinishHighlighted", L"RIBBON/GradientStartPressed", L"RIBBON/GradientFinishPressed",
      L"RIBBON/GradientStartDisabled", L"RIBBON/GradientFinishDisabled", L"RIBBON/BtnBorderNormal",
      L"RIBBON/BtnBorderHighlighted", L"RIBBON/BtnBorderPressed", L"RIBBON/BtnBorderDisabled", L"RIBBON/TextNormal",
      L"RIBBON/TextActive", L"RIBBON/TextDisabled",
      // Vertical progress bars rotate the horizontal skins.
      L"RIBBON/BACK_V", L"RIBBON/NORMAL_V", L"RIBBON/NORMAL_EXT_V", L"RIBBON/INFINITY_V",
      // Panels and status-bar links keep the look's defaults.
      L"RIBBON/PANEL", L"RIBBON/StatusbarActive", L"RIBBON/StatusbarInactive",
      // Grid colours derived from the header's and the grid's own blocks.
      L"GRID/COLOR_BACKGROUND", L"GRID/COLOR_BORDER", L"GRID/COLOR_FILLGRADIENT", L"GRID/COLOR_HEADER",
      L"GRID/COLOR_PREVIEW_TEXT", L"GRID/COLOR_TEXT", L"GRID/GRADIENT_ANGLE", L"GRID/HEADER_COLORS",
      L"GRID/PressedStart", L"GRID/PressedFinish", L"GRID/PressedBorder", L"GRID/NormalBackFinish",
      L"GRID/PressedBackFinish", L"GRID/PressedBorderHighlighted", L"GRID/PressedBorderShadow",
      L"GRID/PressedSignStart", L"GRID/PressedSignFinish",
      // The outlook bar's splitter draws without a skin.
      L"OUTLOOK/SPLITTER",
      // Calculator texts derive from the ribbon panel text.
      L"CALCULATOR/TextExtended", L"CALCULATOR/TextUser"};
  return keys;
}
