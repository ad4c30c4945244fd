/*
 * Keeps the background and text colour of each tab, the palette of automatic colours and the
 * colours of the active tab. The palette is either a built-in one, chosen by the depth of the
 * display, or the caller's own, and m_bIsDefaultAutoColor tells which. A tab takes its automatic
 * colour only when GetTabBkColor is asked for it and then stores it, so a new palette shows only
 * after ForgetTabBkColors has run.
 */
#include "ui/frames/CDovoBaseTabWnd.h"

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// RGB() leaves the top byte zero, so no colour made with it can equal this mark.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

// Soft tints that keep dark labels readable.
constexpr COLORREF kRichAutoColors[] = {
    RGB(197, 212, 242), RGB(255, 220, 120), RGB(190, 206, 161), RGB(240, 160, 161),
    RGB(188, 168, 225), RGB(156, 193, 182), RGB(247, 184, 134), RGB(217, 173, 194),
    RGB(165, 194, 215), RGB(179, 166, 190), RGB(234, 214, 163), RGB(246, 250, 125),
    RGB(181, 233, 157), RGB(95, 195, 207),  RGB(193, 131, 131), RGB(202, 202, 213),
};
// A palette display has few colours to spare: pure ones that it surely has.
constexpr COLORREF kPaletteAutoColors[] = {
    RGB(0, 255, 0), RGB(0, 255, 255), RGB(255, 0, 255), RGB(192, 192, 192), RGB(255, 255, 0),
};

}  // namespace

COLORREF CDovoBaseTabWnd::GetTabBkColor(int iTab) const {
  if (!IsTabIndex(iTab)) return kNoColor;
  CDovoTabInfo& tab = *m_arTabs[iTab];
  // A tab keeps the automatic colour it got, wherever it moves later.
  if (tab.m_clrBack == kNoColor && m_bIsAutoColor && !m_arAutoColors.IsEmpty()) {
    // The method is const, yet it writes to the record behind the pointer. The palette repeats:
    // with 16 colours, tab 17 gets colour 1.
    tab.m_clrBack = m_arAutoColors[iTab % m_arAutoColors.GetSize()];
  }
  return tab.m_clrBack;
}

BOOL CDovoBaseTabWnd::SetTabBkColor(int iTab, COLORREF color) {
  if (!IsTabIndex(iTab)) return FALSE;
  m_arTabs[iTab]->m_clrBack = color;
  return TRUE;
}

BOOL CDovoBaseTabWnd::SetTabTextColor(int iTab, COLORREF color) {
  if (!IsTabIndex(iTab)) return FALSE;
  m_arTabs[iTab]->m_clrText = color;
  return TRUE;
}

COLORREF CDovoBaseTabWnd::GetTabTextColor(int iTab) const {
  return IsTabIndex(iTab) ? m_arTabs[iTab]->m_clrText : kNoColor;
}

// Tells whether some tab has a colour, not whether m_bIsAutoColor is set: a colour from
// SetTabBkColor counts too. Asking can itself hand out automatic colours, up to the first tab that
// has one.
BOOL CDovoBaseTabWnd::IsAutoColor() const {
  for (int i = 0; i < m_iTabsNum; i++) {
    if (GetTabBkColor(i) != kNoColor) return TRUE;
  }
  return FALSE;
}

// Colours set through SetTabBkColor go as well, since the record does not tell them from automatic
// ones.
void CDovoBaseTabWnd::ForgetTabBkColors() {
  for (int i = 0; i < m_iTabsNum; i++) m_arTabs[i]->m_clrBack = kNoColor;
}

void CDovoBaseTabWnd::EnableAutoColor(BOOL bEnable) {
  if (!bEnable) ForgetTabBkColors();
  m_bIsAutoColor = bEnable;
  InitAutoColors();
  RedrawAtOnce();
}

void CDovoBaseTabWnd::SetAutoColors(const CArray<COLORREF, COLORREF>& colors) {
  ForgetTabBkColors();
  m_arAutoColors.RemoveAll();
  // An empty array brings the built-in palette back.
  m_bIsDefaultAutoColor = colors.IsEmpty();
  if (m_bIsDefaultAutoColor) {
    InitAutoColors();
  } else {
    m_arAutoColors.Copy(colors);
  }
  RedrawAtOnce();
}

void CDovoBaseTabWnd::InitAutoColors() {
  if (!m_bIsDefaultAutoColor) return;
  m_arAutoColors.RemoveAll();
  if (dovoGlobalData.m_bitsPerPixel > 8) {
    for (const COLORREF color : kRichAutoColors) m_arAutoColors.Add(color);
  } else {
    for (const COLORREF color : kPaletteAutoColors) m_arAutoColors.Add(color);
  }
}

void CDovoBaseTabWnd::SetActiveTabColor(COLORREF color) {
  m_clrActiveTabBk = color;
  // The old brush must go first, because a GDI object of MFC takes a new handle only while it
  // holds none. The colour is asked for after the field is stored, so kNoColor yields a brush in
  // the fallback colour.
  m_brActiveTab.DeleteObject();
  m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
}

COLORREF CDovoBaseTabWnd::GetActiveTabColor() const {
  return m_clrActiveTabBk == kNoColor ? dovoGlobalData.m_colorFace : m_clrActiveTabBk;
}

COLORREF CDovoBaseTabWnd::GetActiveTabTextColor() const {
  return m_clrActiveTabFg == kNoColor ? dovoGlobalData.m_colorBtnText : m_clrActiveTabFg;
}

void CDovoBaseTabWnd::OnSysColorChange() {
  CDovoWnd::OnSysColorChange();
  // Only the palette is rebuilt; tabs that already hold a colour keep it.
  InitAutoColors();
}
