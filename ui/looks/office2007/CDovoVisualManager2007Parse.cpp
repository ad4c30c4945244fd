/*
 * Drives the reading of a whole style and fills in colours that the style leaves out.
 * ParseStyleXML cuts the sections from the text one by one and gives each to its own parser.
 * Defaults come in two kinds: some are set before a section so that the section can replace them,
 * others are filled in afterwards where a marker value is still present. Many defaults copy
 * colours from earlier sections, so the order of the steps is part of the result and must be kept
 * when a section is added.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

using SectionReader = BOOL (CDovoVisualManager2007::*)(const CString&);

// Sections are cut out in the look's order, wherever the text has them.
void ReadSection(CDovoVisualManager2007& look, CDovoTagManager& tm, LPCTSTR name, SectionReader reader) {
  CString text;
  if (tm.ExcludeTag(name, text)) (look.*reader)(text);
}

}  // namespace

void CDovoVisualManager2007::RemakeBrush(CBrush& brush, COLORREF colour) {
  // A CBrush must give up its old handle before it can take a new one. The object itself stays, so
  // pointers to the member remain good while its handle changes.
  brush.DeleteObject();
  brush.CreateSolidBrush(colour);
}

void CDovoVisualManager2007::RemakePen(CPen& pen, COLORREF colour) {
  pen.DeleteObject();
  pen.CreatePen(PS_SOLID, 1, colour);
}

BOOL CDovoVisualManager2007::ParseStyleXML(CDovoTagManager& tm) {
  CString version;
  // A rejected version ends the parse before any other section is read. A style without a VERSION
  // tag passes.
  if (tm.ExcludeTag(L"VERSION", version) && !ParseStyleXMLVersion(version)) return FALSE;
  ReadSection(*this, tm, L"GLOBALS", &CDovoVisualManager2007::ParseStyleXMLGlobals);
  ReadSection(*this, tm, L"MAINWND", &CDovoVisualManager2007::ParseStyleXMLMainWnd);
  ReadSection(*this, tm, L"MENU", &CDovoVisualManager2007::ParseStyleXMLMenu);
  ReadSection(*this, tm, L"BARS", &CDovoVisualManager2007::ParseStyleXMLBars);
  // The menu parser leaves CLR_DEFAULT when no rarely-used colour was given. The fallback needs
  // the bar background, so it waits until BARS is done; the brush is made in either case.
  if (m_clrMenuRarelyUsed == CLR_DEFAULT) m_clrMenuRarelyUsed = m_clrBarBkgnd;
  RemakeBrush(m_brMenuRarelyUsed, m_clrMenuRarelyUsed);
  // This must follow MENU, whose ItemBorder gives the highlighted edit border, and precede EDIT,
  // which may replace what is set here.
  DeriveEditDefaults();
  ReadSection(*this, tm, L"EDIT", &CDovoVisualManager2007::ParseStyleXMLEdit);
  DeriveComboDefaults();
  ReadSection(*this, tm, L"COMBO", &CDovoVisualManager2007::ParseStyleXMLCombo);
  m_clrTaskPaneGradientDark = m_clrBarGradientLight;
  m_clrTaskPaneGradientLight = m_clrBarGradientLight;
  ReadSection(*this, tm, L"TASK", &CDovoVisualManager2007::ParseStyleXMLTask);
  ReadSection(*this, tm, L"TABS", &CDovoVisualManager2007::ParseStyleXMLTabs);
  // Unlike the other Derive steps, this one follows its section: it fills only the colours that
  // are still CLR_NONE and so can't overwrite one the style gave.
  DeriveTabTextDefaults();
  ReadSection(*this, tm, L"HEADER", &CDovoVisualManager2007::ParseStyleXMLHeader);
  DeriveRibbonDefaults();
  ReadSection(*this, tm, L"RIBBON", &CDovoVisualManager2007::ParseStyleXMLRibbon);
  // Same pattern as the rarely-used menu colour: the marker is resolved after the section, then
  // the brush is built from the final colour.
  if (m_clrRibbonMainPanelBkgnd == CLR_DEFAULT) m_clrRibbonMainPanelBkgnd = m_clrBarBkgnd;
  RemakeBrush(m_brRibbonMainPanelBkgnd, m_clrRibbonMainPanelBkgnd);
  ReadSection(*this, tm, L"PLANNER", &CDovoVisualManager2007::ParseStyleXMLPlanner);
  // The grid header starts from the header colours, so HEADER has to be read by now.
  DeriveGridDefaults();
  ReadSection(*this, tm, L"GRID", &CDovoVisualManager2007::ParseStyleXMLGrid);
  // The page text colours are copied from the caption text before OUTLOOK is read. A change to the
  // caption text made by that section does not reach them by itself.
  m_clrOutlookCaptionTextNormal = m_clrCaptionBarText;
  m_clrOutlookPageTextNormal = m_clrOutlookCaptionTextNormal;
  m_clrOutlookPageTextHighlighted = m_clrOutlookCaptionTextNormal;
  m_clrOutlookPageTextPressed = m_clrOutlookCaptionTextNormal;
  ReadSection(*this, tm, L"OUTLOOK", &CDovoVisualManager2007::ParseStyleXMLOutlook);
  m_clrPopupGradientLight = m_clrBarGradientLight;
  m_clrPopupGradientDark = m_clrBarGradientDark;
  ReadSection(*this, tm, L"POPUP", &CDovoVisualManager2007::ParseStyleXMLPopup);
  ReadSection(*this, tm, L"SLIDER", &CDovoVisualManager2007::ParseStyleXMLSlider);
  // The ribbon panel text is final only after RIBBON, so the calculator colours are taken from it
  // here, each from the one before. CALCULATOR can still replace them.
  m_clrCalculatorBtnText = m_clrRibbonPanelText;
  m_clrCalculatorBtnTextExtended = m_clrCalculatorBtnText;
  m_clrCalculatorBtnTextUser = m_clrCalculatorBtnTextExtended;
  m_clrScrollButtonFace = dovoGlobalData.m_colorInactiveCaption;
  m_clrScrollButtonBorder = m_clrToolBarBottomLine;
  ReadSection(*this, tm, L"CALCULATOR", &CDovoVisualManager2007::ParseStyleXMLCalculator);
  return TRUE;
}

void CDovoVisualManager2007::DeriveEditDefaults() {
  m_clrEditBorder = dovoGlobalData.m_colorWindow;
  m_clrEditBorderDisabled = dovoGlobalData.m_colorShadow;
  m_clrEditBorderHighlighted = m_clrHighlightBorder;
  m_clrEditSelection = dovoGlobalData.m_colorSelection;
}

// Later lines copy colours set a few lines earlier, such as the button border from
// m_clrComboBorder, so the order counts. The copies are plain values: changing the source
// afterwards leaves them as they are.
void CDovoVisualManager2007::DeriveComboDefaults() {
  m_clrComboBorder = dovoGlobalData.m_colorWindow;
  m_clrComboBorderDisabled = dovoGlobalData.m_colorShadow;
  m_clrComboBorderHighlighted = m_clrHighlightBorder;
  m_clrComboBorderPressed = m_clrComboBorderHighlighted;
  m_clrComboBtnBorder = m_clrComboBorder;
  m_clrComboBtnBorderHighlighted = m_clrComboBorderHighlighted;
  m_clrComboBtnBorderPressed = m_clrComboBorderHighlighted;
  m_clrComboSelection = dovoGlobalData.m_colorSelection;
  m_clrComboBtnStart = m_clrToolBarGradientDark;
  m_clrComboBtnFinish = m_clrToolBarGradientLight;
  m_clrComboBtnStartDisabled = dovoGlobalData.m_colorFace;
  m_clrComboBtnFinishDisabled = m_clrComboBtnStartDisabled;
  m_clrComboBtnStartHighlighted = m_clrHighlightGradientDark;
  m_clrComboBtnFinishHighlighted = m_clrHighlightGradientLight;
  m_clrComboBtnStartPressed = m_clrHighlightDnGradientDark;
  m_clrComboBtnFinishPressed = m_clrHighlightDnGradientLight;
}

void CDovoVisualManager2007::DeriveTabTextDefaults() {
  // Inactive is settled first because highlighted falls back on it. If the style gave red for
  // inactive and nothing for highlighted, both become red; if it gave neither, both take the menu
  // bar button text.
  if (m_clrTab3DTextInactive == CLR_NONE) m_clrTab3DTextInactive = m_clrMenuBarBtnText;
  if (m_clrTab3DTextActive == CLR_NONE) m_clrTab3DTextActive = m_clrMenuBarBtnTextHighlighted;
  if (m_clrTab3DTextHighlighted == CLR_NONE) m_clrTab3DTextHighlighted = m_clrTab3DTextInactive;
  if (m_clrTabFlatTextInactive == CLR_NONE) m_clrTabFlatTextInactive = m_clrMenuBarBtnTextHighlighted;
  if (m_clrTabFlatTextActive == CLR_NONE) m_clrTabFlatTextActive = m_clrMenuBarBtnTextHighlighted;
  // The flat tab's highlighted text follows the active colour, not the inactive one as on 3D tabs.
  if (m_clrTabFlatTextHighlighted == CLR_NONE) m_clrTabFlatTextHighlighted = m_clrTabFlatTextActive;
}

// Runs after EDIT and COMBO, so ribbon edits and combo buttons inherit what the style chose there,
// not merely the system defaults. Everything set here is overwritten on each parse, so it must
// stay ahead of the RIBBON section.
void CDovoVisualManager2007::DeriveRibbonDefaults() {
  m_clrRibbonBarBtnText = m_clrToolBarBtnText;
  m_clrRibbonBarBtnTextHighlighted = m_clrToolBarBtnTextHighlighted;
  m_clrRibbonBarBtnTextDisabled = m_clrToolBarBtnTextDisabled;
  m_clrRibbonEdit = dovoGlobalData.m_colorBarLight;
  m_clrRibbonEditHighlighted = dovoGlobalData.m_colorWindow;
  m_clrRibbonEditPressed = m_clrRibbonEditHighlighted;
  m_clrRibbonEditDisabled = dovoGlobalData.m_colorFace;
  m_clrRibbonEditBorder = m_clrEditBorder;
  m_clrRibbonEditBorderDisabled = m_clrEditBorderDisabled;
  m_clrRibbonEditBorderHighlighted = m_clrEditBorderHighlighted;
  m_clrRibbonEditSelection = m_clrEditSelection;
  m_clrRibbonEditBorderPressed = m_clrRibbonEditBorderHighlighted;
  m_clrRibbonComboBtnStart = m_clrComboBtnStart;
  m_clrRibbonComboBtnFinish = m_clrComboBtnFinish;
  m_clrRibbonComboBtnBorder = m_clrComboBtnBorder;
  m_clrRibbonComboBtnStartDisabled = m_clrComboBtnStartDisabled;
  m_clrRibbonComboBtnFinishDisabled = m_clrComboBtnFinishDisabled;
  m_clrRibbonComboBtnBorderDisabled = m_clrComboBtnBorderDisabled;
  m_clrRibbonComboBtnStartPressed = m_clrComboBtnStartPressed;
  m_clrRibbonComboBtnFinishPressed = m_clrComboBtnFinishPressed;
  m_clrRibbonComboBtnBorderPressed = m_clrComboBtnBorderPressed;
  m_clrRibbonComboBtnStartHighlighted = m_clrComboBtnStartHighlighted;
  m_clrRibbonComboBtnFinishHighlighted = m_clrComboBtnFinishHighlighted;
  m_clrRibbonComboBtnBorderHighlighted = m_clrComboBtnBorderHighlighted;
  m_clrRibbonCategoryText = m_clrMenuBarBtnText;
  m_clrRibbonCategoryTextHighlighted = m_clrMenuBarBtnTextHighlighted;
  m_clrRibbonCategoryTextDisabled = m_clrMenuBarBtnTextDisabled;
  m_clrRibbonPanelText = m_clrToolBarBtnText;
  m_clrRibbonPanelTextHighlighted = m_clrToolBarBtnTextHighlighted;
  // The panel caption colours repeat the panel text set two lines above, so these lines have to
  // stay below it.
  m_clrRibbonPanelCaptionText = m_clrRibbonPanelText;
  m_clrRibbonPanelCaptionTextHighlighted = m_clrRibbonPanelTextHighlighted;
}

void CDovoVisualManager2007::DeriveGridDefaults() {
  m_clrGridLeftOffset = dovoGlobalData.m_colorBarFace;
  m_clrGridGroupLine = dovoGlobalData.m_colorBarShadow;
  m_clrGridHeaderNormalStart = m_clrHeaderNormalStart;
  m_clrGridHeaderNormalFinish = m_clrHeaderNormalFinish;
  m_clrGridHeaderNormalBorder = m_clrHeaderNormalBorder;
  m_clrGridHeaderPressedStart = m_clrHeaderPressedStart;
  m_clrGridHeaderPressedFinish = m_clrHeaderPressedFinish;
  m_clrGridHeaderPressedBorder = m_clrHeaderPressedBorder;
  DeriveGridSelectAllColors();
}
