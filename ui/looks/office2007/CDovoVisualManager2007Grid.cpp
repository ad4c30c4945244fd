/*
 * Loads the grid's colours and pens from a style's XML and fills the gaps from colours already
 * known. The header comes first, because the corner cell that selects all is derived from the
 * header's colours before its own section may override them. Row colours come from the style as
 * one block or, failing that, from the look's tool bar and ribbon combo colours. Later reads use
 * the results of earlier ones as fallbacks, so the sequence is part of the logic.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/StyleSectionReading.h"

using namespace style_reading;

namespace {

// Stores the fallback first and lets the tag replace it, so the target's former value is lost
// either way. The result tells whether the style named the colour itself. The fallback is passed
// by value and may therefore come from a member that changes later.
BOOL ReadOver(CDovoTagManager& tags, LPCTSTR key, COLORREF& target, COLORREF fallback) {
  target = fallback;
  return tags.ReadColor(key, target);
}

// Without the tag the pen is left as it was, unlike the colours read through ReadOver.
void ReadPen(CDovoTagManager& tags, LPCTSTR key, CPen& pen) {
  COLORREF color = kNone;
  if (tags.ReadColor(key, color)) CDovoVisualManager2007::RemakePen(pen, color);
}

}  // namespace

BOOL CDovoVisualManager2007::ParseStyleXMLGrid(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tags(strItem);
  WithItem(tags, L"HEADER", [this](CDovoTagManager& header) { ParseGridHeader(header); });
  ReadPen(tags, L"ExpandBoxLight", m_penGridExpandBoxLight);
  ReadPen(tags, L"ExpandBoxDark", m_penGridExpandBoxDark);
  ReadColors(tags, {{L"LeftOffset", &m_clrGridLeftOffset}, {L"GroupLine", &m_clrGridGroupLine}});
  // Must follow the read of GroupLine, whose colour it falls back on.
  ReadOver(tags, L"GroupSubLine", m_clrGridGroupSubLine, m_clrGridGroupLine);
  // The fallback copies tool bar and ribbon combo members, so those must already hold the style's
  // values when the grid section is parsed.
  if (!tags.ReadGridColors(L"COLORS", m_GridColors)) SetGridColorsFromLook();
  return TRUE;
}

void CDovoVisualManager2007::ParseGridHeader(CDovoTagManager& header) {
  ReadColors(header, {{L"NormalStart", &m_clrGridHeaderNormalStart},
                      {L"NormalFinish", &m_clrGridHeaderNormalFinish},
                      {L"NormalBorder", &m_clrGridHeaderNormalBorder}});
  // Pressed, the normal gradient runs the other way.
  ReadOver(header, L"PressedStart", m_clrGridHeaderPressedStart, m_clrGridHeaderNormalFinish);
  // With a normal gradient from A to B and no pressed tags, the pressed one becomes B to A.
  ReadOver(header, L"PressedFinish", m_clrGridHeaderPressedFinish, m_clrGridHeaderNormalStart);
  ReadOver(header, L"PressedBorder", m_clrGridHeaderPressedBorder, m_clrGridHeaderNormalBorder);
  // Needs the normal header colours read above, and has to run before ALL_AREA, whose plain
  // ReadColor calls keep these values where a tag is missing.
  DeriveGridSelectAllColors();
  WithItem(header, L"ALL_AREA", [this](CDovoTagManager& area) { ParseGridSelectAllArea(area); });
  ReadPen(header, L"Separator", m_penGridSeparator);
}

void CDovoVisualManager2007::DeriveGridSelectAllColors() {
  // Halfway between the two colours: channels of 200 and 100 give 150. Start and finish are equal,
  // so the corner's background is flat by default.
  m_clrGridHeaderAllNormalBackStart =
      CDovoDrawManager::InterpolateColors(m_clrGridHeaderNormalStart, m_clrGridHeaderNormalBorder, 0.5);
  m_clrGridHeaderAllNormalBackFinish = m_clrGridHeaderAllNormalBackStart;
  m_clrGridHeaderAllPressedBackStart = m_clrHeaderPressedBorder;
  m_clrGridHeaderAllPressedBackFinish = m_clrHeaderPressedBorder;
  m_clrGridHeaderAllNormalBorderHighlighted = m_clrGridHeaderNormalStart;
  m_clrGridHeaderAllNormalBorderShadow = m_clrGridHeaderNormalFinish;
  // The pressed border and sign copy the normal ones, so by default only the background shows the
  // press.
  m_clrGridHeaderAllPressedBorderHighlighted = m_clrGridHeaderAllNormalBorderHighlighted;
  m_clrGridHeaderAllPressedBorderShadow = m_clrGridHeaderAllNormalBorderShadow;
  m_clrGridHeaderAllNormalSignStart = m_clrGridHeaderNormalStart;
  m_clrGridHeaderAllNormalSignFinish = m_clrGridHeaderNormalFinish;
  m_clrGridHeaderAllPressedSignStart = m_clrGridHeaderAllNormalSignStart;
  m_clrGridHeaderAllPressedSignFinish = m_clrGridHeaderAllNormalSignFinish;
}

// A colour the style leaves out follows its sibling read just before.
void CDovoVisualManager2007::ParseGridSelectAllArea(CDovoTagManager& area) {
  area.ReadColor(L"NormalBackStart", m_clrGridHeaderAllNormalBackStart);
  // From here the section's own fallbacks replace the derived values. A style that gives only
  // NormalBackStart thus gets that one colour for the normal and the pressed background, both
  // flat.
  ReadOver(area, L"NormalBackFinish", m_clrGridHeaderAllNormalBackFinish, m_clrGridHeaderAllNormalBackStart);
  ReadOver(area, L"PressedBackStart", m_clrGridHeaderAllPressedBackStart, m_clrGridHeaderAllNormalBackStart);
  ReadOver(area, L"PressedBackFinish", m_clrGridHeaderAllPressedBackFinish, m_clrGridHeaderAllPressedBackStart);
  area.ReadColor(L"NormalBorderHighlighted", m_clrGridHeaderAllNormalBorderHighlighted);
  ReadOver(area, L"NormalBorderShadow", m_clrGridHeaderAllNormalBorderShadow,
           m_clrGridHeaderAllNormalBorderHighlighted);
  ReadOver(area, L"PressedBorderHighlighted", m_clrGridHeaderAllPressedBorderHighlighted,
           m_clrGridHeaderAllNormalBorderHighlighted);
  ReadOver(area, L"PressedBorderShadow", m_clrGridHeaderAllPressedBorderShadow,
           m_clrGridHeaderAllPressedBorderHighlighted);
  // A start colour given alone makes a flat sign. If it is missing, the finish derived from the
  // header stays, and so does the gradient.
  if (area.ReadColor(L"NormalSignStart", m_clrGridHeaderAllNormalSignStart)) {
    m_clrGridHeaderAllNormalSignFinish = m_clrGridHeaderAllNormalSignStart;
  }
  area.ReadColor(L"NormalSignFinish", m_clrGridHeaderAllNormalSignFinish);
  // Whether the pressed start was given decides the fallback for the finish. If given, the pressed
  // sign is flat in that colour; if not, it repeats the normal sign at both ends.
  const BOOL pressedStart =
      ReadOver(area, L"PressedSignStart", m_clrGridHeaderAllPressedSignStart, m_clrGridHeaderAllNormalSignStart);
  ReadOver(area, L"PressedSignFinish", m_clrGridHeaderAllPressedSignFinish,
           pressedStart ? m_clrGridHeaderAllPressedSignStart : m_clrGridHeaderAllNormalSignFinish);
}

// A style without its own grid colours paints rows like tool bars and
// selections like highlighted combo buttons.
void CDovoVisualManager2007::SetGridColorsFromLook() {
  CDovoGridColors& colors = m_GridColors;
  colors.m_clrHorzLine = m_clrToolBarGradientDark;
  colors.m_clrVertLine = m_clrToolBarBottomLine;
  colors.m_EvenColors.m_clrBackground = m_clrToolBarGradientLight;
  colors.m_EvenColors.m_clrText = m_clrToolBarBtnText;
  colors.m_OddColors.m_clrBackground = m_clrToolBarGradientDark;
  colors.m_OddColors.m_clrText = m_clrToolBarBtnText;
  colors.m_SelColors.m_clrBackground = m_clrRibbonComboBtnFinishHighlighted;
  colors.m_GroupColors.m_clrBackground = m_clrToolBarGradientDark;
  colors.m_GroupColors.m_clrGradient = m_clrToolBarGradientLight;
  colors.m_GroupColors.m_clrText = m_clrToolBarBtnText;
  colors.m_GroupSelColors.m_clrBackground = m_clrRibbonComboBtnStartHighlighted;
  colors.m_GroupSelColors.m_clrGradient = m_clrRibbonComboBtnFinishHighlighted;
  colors.m_HeaderSelColors.m_clrBackground = m_clrRibbonComboBtnStartHighlighted;
  colors.m_HeaderSelColors.m_clrGradient = m_clrRibbonComboBtnFinishHighlighted;
  colors.m_HeaderSelColors.m_clrBorder = m_clrRibbonComboBtnBorderHighlighted;
  colors.m_LeftOffsetColors.m_clrBackground = m_clrToolBarGradientDark;
  // Reads back the line colour set at the top of this method, so that assignment has to come
  // first.
  colors.m_LeftOffsetColors.m_clrBorder = colors.m_clrHorzLine;
}
