/*
 * Reads two sections of a style's XML: the version, which decides whether the style fits this
 * look, and the global colours. The colours go partly to members and partly to dovoGlobalData,
 * which other drawing code shares, and brushes are rebuilt from the colours they follow. Defaults
 * are assigned before the optional tag that may replace them, so the order of the reads matters.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

BOOL CDovoVisualManager2007::ParseStyleXMLVersion(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  int number = 0;
  // A missing or different number rejects the style before a member has been changed.
  if (!tm.ReadInt(L"NUMBER", number) || number != 2007) return FALSE;
  // A one-digit type is scaled by ten: 3 becomes 30, while 30 stays as it is.
  if (tm.ReadInt(L"TYPE", m_nType) && m_nType < 10) m_nType *= 10;
  CString prefix;
  if (tm.ExcludeTag(L"ID_PREFIX", prefix)) {
    prefix.Trim();
    m_strImagePrefix = prefix;
  }
  return TRUE;
}

BOOL CDovoVisualManager2007::ParseStyleXMLGlobals(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  CDovoGlobalData& global = dovoGlobalData;
  tm.ReadColor(L"BarText", global.m_colorBarText);
  if (tm.ReadColor(L"BarFace", global.m_colorBarFace)) {
    RemakeBrush(global.m_brushBarFace, global.m_colorBarFace);
    m_clrPopupShadow = global.m_colorBarFace;
  }
  if (tm.ReadColor(L"ActiveCaption", global.m_colorActiveCaption)) {
    // Only a default: the InactiveCaption tag is read further down and must stay there, or this
    // copy would overwrite the style's own inactive colour.
    global.m_colorInactiveCaption = global.m_colorActiveCaption;
    RemakeBrush(global.m_brushActiveCaption, global.m_colorActiveCaption);
  }
  if (tm.ReadColor(L"CaptionText", global.m_colorCaptionText)) {
    global.m_colorInactiveCaptionText = global.m_colorCaptionText;
  }
  tm.ReadColor(L"InactiveCaption", global.m_colorInactiveCaption);
  // Done without a condition, since ActiveCaption alone may already have changed the inactive
  // colour.
  RemakeBrush(global.m_brushInactiveCaption, global.m_colorInactiveCaption);
  tm.ReadColor(L"InactiveCaptionText", global.m_colorInactiveCaptionText);
  tm.ReadColor(L"BarShadow", global.m_colorBarShadow);
  tm.ReadColor(L"BarDkShadow", global.m_colorBarDarkShadow);
  tm.ReadColor(L"BarLight", global.m_colorBarLight);
  tm.ReadColor(L"BarHilite", global.m_colorBarHighlight);
  COLORREF floatingBorder = CLR_NONE;
  if (tm.ReadColor(L"FloatToolBarBorder", floatingBorder)) RemakeBrush(m_brFloatingToolbarBorder, floatingBorder);
  ReadGlobalHighlights(tm);
  tm.ReadColor(L"MenuShadowColor", m_clrPopupShadow);
  m_clrDlgBackground = global.m_colorBarLight;
  tm.ReadColor(L"DlgBackColor", m_clrDlgBackground);
  RemakeBrush(m_brDlgBackground, m_clrDlgBackground);
  m_clrDlgButtonsArea = global.m_colorBarShadow;
  tm.ReadColor(L"DlgButtonsAreaColor", m_clrDlgButtonsArea);
  RemakeBrush(m_brBarShadow, m_clrDlgButtonsArea);
  m_bToolTipParams = tm.ReadToolTipParams(L"TOOLTIP", m_ToolTipParams);
  RemakeBrush(m_brListControlFill, global.m_colorBarLight);
  return TRUE;
}

void CDovoVisualManager2007::ReadGlobalHighlights(CDovoTagManager& tm) {
  tm.ReadColor(L"HighlightGradientDark", m_clrHighlightGradientDark);
  tm.ReadColor(L"HighlightGradientLight", m_clrHighlightGradientLight);
  // Pressed runs the highlight gradient backwards and checked turns it round again. With dark A
  // and light B and no further tags, pressed is B to A and checked is A to B, the same as the
  // plain highlight.
  m_clrHighlightDnGradientDark = m_clrHighlightGradientLight;
  m_clrHighlightDnGradientLight = m_clrHighlightGradientDark;
  tm.ReadColor(L"HighlightDnGradientDark", m_clrHighlightDnGradientDark);
  tm.ReadColor(L"HighlightDnGradientLight", m_clrHighlightDnGradientLight);
  m_clrHighlightCheckedGradientDark = m_clrHighlightDnGradientLight;
  m_clrHighlightCheckedGradientLight = m_clrHighlightDnGradientDark;
  tm.ReadColor(L"HighlightCheckedGradientDark", m_clrHighlightCheckedGradientDark);
  tm.ReadColor(L"HighlightCheckedGradientLight", m_clrHighlightCheckedGradientLight);
  tm.ReadColor(L"PressedButtonBorder", m_clrHighlightBorderAlt);
  COLORREF highlight = CLR_NONE;
  COLORREF highlightText = CLR_NONE;
  // Both tags are needed, so that the selection never pairs a new background with an old text
  // colour.
  if (tm.ReadColor(L"Highlight", highlight) && tm.ReadColor(L"HighlightText", highlightText)) {
    dovoGlobalData.m_colorSelection = highlight;
    RemakeBrush(dovoGlobalData.m_brushSelection, highlight);
    dovoGlobalData.m_colorSelectionText = highlightText;
  }
}
