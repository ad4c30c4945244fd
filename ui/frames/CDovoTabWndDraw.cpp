/*
 * Paints the tab strip and the frame around the tab window. Screen painting and print requests
 * both lead to DrawTabs, which lets the visual manager erase the background, draws the pointer or
 * the frame, then the tabs, and last the splitter and resize bar. Tabs are drawn by the visual
 * manager as well, the active one after the others. All positions come from rectangles that layout
 * has computed beforehand. The pens and brushes selected along the way are put back before their
 * owners go away.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoTabWnd::OnPaint() {
  CPaintDC paintDC(this);
  // Kept in a member so that Draw3DTab can skip tabs outside the area being painted.
  paintDC.GetClipBox(m_paintClip);
  {
    CDovoMemDC memDC(paintDC, this);
    CDC& dc = memDC.GetDrawDC();
    // The tab windows are never painted over.
    if (memDC.IsOffscreen()) paintDC.ExcludeClipRect(m_wndArea);
    DrawTabs(&dc);
  }
  // An empty clip means no restriction, which is what painting from OnPrintClient relies on.
  m_paintClip.SetRectEmpty();
}

// Draws into a device context supplied by the caller, and just when the client area is asked for.
// The tab window's area is left out, as in OnPaint.
LRESULT CDovoTabWnd::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return 0;
  CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  CRect client;
  GetClientRect(client);
  if (client.IsRectEmpty()) return 0;
  CDovoMemDC memDC(*pDC, client);
  pDC->ExcludeClipRect(m_wndArea);
  DrawTabs(&memDC.GetDrawDC());
  return 0;
}

// Returning TRUE keeps Windows from erasing, which avoids flicker because DrawTabs covers the
// background. A strip without visible tabs is filled here.
BOOL CDovoTabWnd::OnEraseBkgnd(CDC* pDC) {
  if (!m_noBackgroundErase && GetVisibleTabsNum() == 0) {
    CRect client;
    GetClientRect(client);
    pDC->FillRect(client, &dovoGlobalData.m_brushFace);
  }
  return TRUE;
}

// The order matters, since later parts are drawn over earlier ones. The resize bar's side is cut
// off the client rectangle first, so the frame ends beside the bar.
void CDovoTabWnd::DrawTabs(CDC* pDC) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  TabFrameColours colours;
  look->GetTabFrameColors(this, colours.dark, colours.black, colours.highlight, colours.face, colours.darkShadow,
                          colours.light, colours.faceBrush, colours.blackBrush);
  CRect client;
  GetClientRect(client);
  if (m_resizeMode == kResizeRight) {
    client.right -= m_resizeBar.Width();
  } else if (m_resizeMode == kResizeBottom) {
    client.bottom -= m_resizeBar.Height();
  }
  CBrush* oldBrush = pDC->SelectObject(colours.faceBrush);
  CPen penDark(PS_SOLID, 1, colours.dark);
  CPen penBlack(PS_SOLID, 1, colours.black);
  CPen penHighlight(PS_SOLID, 1, colours.highlight);
  CPen* oldPen = pDC->SelectObject(&penDark);
  const int border = GetTabBorderSize();
  const BOOL bottom = m_location == LOCATION_BOTTOM;

  CRect band = client;
  if (bottom) {
    band.top = m_tabsArea.top - m_additionalHeight;
  } else {
    band.bottom = m_tabsArea.bottom + m_additionalHeight;
  }
  pDC->ExcludeClipRect(m_wndArea);
  const BOOL lookErased = look->OnEraseTabContentArea(pDC, client, this);
  // The fallback fill is needed if the look did not erase and no 3D frame will fill its own bands.
  if ((!m_drawFrame || m_style8) && !lookErased) pDC->FillRect(client, colours.faceBrush);
  look->OnEraseTabsArea(pDC, band, this);

  if (m_style8) {
    CRect active;
    if (m_iActiveTab >= 0 && m_iActiveTab < m_iTabsNum) active = m_arTabs[m_iActiveTab]->m_rect;
    // The offset is negative when moving right, so the pointer starts at the old tab and slides to
    // the active one while the tab rectangles stay still.
    if (m_animationStep != 0) active.OffsetRect(m_animationOffset, 0);
    look->OnDrawTabsPointer(pDC, this, band, m_additionalHeight, active);
  } else {
    DrawTabsFrame(pDC, client, colours, lookErased, penBlack, penHighlight);
    pDC->SelectObject(&penDark);
    if (m_stripOutline && !bottom && (!m_bIsMDITab || look->DrawsMDITabsOutline())) {
      pDC->MoveTo(client.left, m_tabsArea.bottom);
      pDC->LineTo(client.left, client.top);
      // LineTo leaves out its end point, and right - 1 is the last column inside the client area.
      pDC->LineTo(client.right - 1, client.top);
      pDC->LineTo(client.right - 1, m_tabsArea.bottom);
    }
  }

  CFont* oldFont = pDC->SelectObject(GetTabFont());
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(dovoGlobalData.m_colorBtnText);
  // A strip of 5 pixels or less in either direction is too small for tabs and is left blank.
  if (m_tabsArea.Width() > 5 && m_tabsArea.Height() > 5) DrawTabStrip(pDC, border, penBlack);
  pDC->SelectObject(&penDark);

  if (!m_splitter.IsRectEmpty()) {
    pDC->FillRect(m_splitter, colours.faceBrush);
    CRect splitter = m_splitter;
    pDC->Draw3dRect(splitter, colours.darkShadow, colours.dark);
    splitter.DeflateRect(1, 1);
    pDC->Draw3dRect(splitter, colours.highlight, colours.dark);
  }
  // A line at the left edge shows that a flat strip is scrolled and that tabs continue there.
  if (m_flat && m_scrollOffset > 0) {
    const int x = m_tabsArea.left - 1;
    if (bottom) {
      pDC->MoveTo(x, m_tabsArea.top + 1);
      pDC->LineTo(x, m_tabsArea.bottom - 2);
    } else {
      pDC->MoveTo(x, m_tabsArea.bottom);
      pDC->LineTo(x, m_tabsArea.top + 2);
    }
  }
  if (!m_resizeBar.IsRectEmpty()) {
    look->OnDrawTabResizeBar(pDC, this, m_resizeMode == kResizeRight, m_resizeBar, colours.faceBrush, &penDark);
  }
  // The pens are locals, so they must be out of the device context before this method returns.
  pDC->SelectObject(oldFont);
  pDC->SelectObject(oldBrush);
  pDC->SelectObject(oldPen);
}

// Draws one of three frames: a single line when the border is 0, a raised 3D frame, or a flat one.
// For flat tabs the frame rectangle spans the whole client area, otherwise it stops at the strip.
void CDovoTabWnd::DrawTabsFrame(CDC* pDC, const CRect& client, const TabFrameColours& colours, BOOL lookErased,
                                CPen& penBlack, CPen& penHighlight) {
  const int border = GetTabBorderSize();
  const BOOL bottom = m_location == LOCATION_BOTTOM;
  if (border == 0) {
    CRect frame = client;
    if (bottom) {
      // The frame overlaps the strip by one pixel, so that its line lies on the edge where the two
      // meet.
      frame.bottom = m_tabsArea.top + 1;
    } else {
      frame.top = m_tabsArea.bottom - 1;
    }
    pDC->FrameRect(frame, m_flat ? colours.blackBrush : colours.faceBrush);
    return;
  }
  CRect frame = client;
  if (!m_flat) {
    if (bottom) {
      frame.bottom = m_tabsArea.top;
    } else {
      frame.top = m_tabsArea.bottom;
    }
  }
  const int y = bottom ? m_tabsArea.top : m_tabsArea.bottom;
  if (!m_flatFrame) {
    if (!m_drawFrame) return;
    pDC->Draw3dRect(frame, colours.highlight, colours.darkShadow);
    frame.DeflateRect(1, 1);
    pDC->Draw3dRect(frame, colours.light, colours.dark);
    frame.DeflateRect(1, 1);
    if (lookErased || frame.IsRectEmpty()) {
      frame.DeflateRect(2, 2);
      return;
    }
    FillFrameBands(pDC, frame, border, 0);
    if (m_flat) DrawFrameLine(pDC, frame, y, border, penBlack);
    // Two pixels have gone to the outer edges already. With a border of 5 the rest is 3, which
    // puts the inner edge 5 pixels in; its swapped colours make it look sunken.
    if (border > 2) frame.DeflateRect(border - 2, border - 2);
    pDC->Draw3dRect(frame, colours.darkShadow, colours.highlight);
    return;
  }
  frame.DeflateRect(1, 1);
  if (m_drawFrame && !lookErased && !frame.IsRectEmpty()) FillFrameBands(pDC, frame, border, 1);
  if (m_flat) DrawFrameLine(pDC, frame, y, border, penBlack);
  // Takes the full client width again, while top and bottom keep the one pixel inset.
  CRect outer(client.left, frame.top, client.right, frame.bottom);
  if (m_flat) {
    if (bottom) {
      // Gives back, on the strip's side, the pixel that the inset took.
      outer.bottom++;
    } else {
      outer.top--;
    }
  }
  if (IsPlain3D()) {
    CDovoVisualManager::GetInstance()->OnDrawTabFrame(pDC, this, outer, m_drawFrame ? colours.dark : colours.face,
                                                      bottom ? &penBlack : &penHighlight);
  } else {
    pDC->Draw3dRect(outer, colours.face, colours.face);
  }
}

// The face between the frame and the tab window, a border wide on each side.
void CDovoTabWnd::FillFrameBands(CDC* pDC, const CRect& frame, int border, int rightExtra) {
  pDC->PatBlt(frame.left, frame.top, frame.Width(), border, PATCOPY);
  pDC->PatBlt(frame.left, frame.bottom - border, frame.Width(), border, PATCOPY);
  pDC->PatBlt(frame.left, frame.top, border, frame.Height(), PATCOPY);
  // The extra width grows inwards: with a border of 3 and an extra of 1 the band starts 4 pixels
  // before the right edge.
  pDC->PatBlt(frame.right - border - rightExtra, frame.top, border + rightExtra, frame.Height(), PATCOPY);
  if (m_location == LOCATION_BOTTOM) {
    pDC->PatBlt(frame.left, m_wndArea.bottom, frame.Width(), m_tabsArea.top - m_wndArea.bottom, PATCOPY);
  } else {
    pDC->PatBlt(frame.left, m_tabsArea.bottom, frame.Width(), m_wndArea.top - m_tabsArea.bottom, PATCOPY);
  }
}

void CDovoTabWnd::DrawFrameLine(CDC* pDC, const CRect& frame, int y, int border, CPen& pen) {
  CPen* old = pDC->SelectObject(&pen);
  pDC->MoveTo(frame.left + border, y);
  pDC->LineTo(frame.right - border, y);
  pDC->SelectObject(old);
}

// Inactive tabs from the last to the first, so that each overlaps its right
// neighbour; the active tab last, over both of its neighbours.
void CDovoTabWnd::DrawTabStrip(CDC* pDC, int border, CPen& penBlack) {
  CRect clip = m_tabsArea;
  // One pixel at each side and a border's height above and below let tabs reach over the frame
  // line.
  clip.InflateRect(1, border);
  CRgn region;
  region.CreateRectRgnIndirect(clip);
  // The device context takes a copy of the region, and this replaces the earlier exclusion of the
  // tab window.
  pDC->SelectClipRgn(&region);
  for (int position = m_iTabsNum - 1; position >= 0; position--) {
    // Display order can differ from the array order, so the position is translated before the tab
    // is looked up.
    const int i = TabAtDisplayPosition(position);
    CDovoTabInfo* tab = m_arTabs[i];
    if (i == m_iActiveTab || !tab->m_bVisible || tab->m_rect.IsRectEmpty()) continue;
    if (!m_flat) {
      Draw3DTab(pDC, tab, FALSE);
    } else {
      CPen* old = pDC->SelectObject(&penBlack);
      DrawFlatTab(pDC, tab, FALSE);
      pDC->SelectObject(old);
    }
  }
  if (m_iActiveTab >= 0 && m_iActiveTab < m_iTabsNum && m_arTabs[m_iActiveTab]->m_bVisible &&
      !m_arTabs[m_iActiveTab]->m_rect.IsRectEmpty()) {
    pDC->SetTextColor(dovoGlobalData.m_colorWindowText);
    if (!m_flat) {
      DrawActive3DTab(pDC);
    } else {
      DrawActiveFlatTab(pDC, penBlack);
    }
  }
  // Selecting no region removes the clipping altogether, so what DrawTabs draws afterwards is not
  // held to the strip.
  pDC->SelectClipRgn(nullptr);
}

void CDovoTabWnd::DrawActive3DTab(CDC* pDC) {
  // Bold is left out when a custom or large font is in use, and for MDI tabs outside the active
  // group.
  const BOOL bold = m_boldActiveTab && m_hFontCustom == nullptr && !m_bLargeFont && (!m_bIsMDITab || m_activeGroup);
  CFont* old = bold ? pDC->SelectObject(&dovoGlobalData.m_fontMainBold) : nullptr;
  Draw3DTab(pDC, m_arTabs[m_iActiveTab], TRUE);
  if (old != nullptr) pDC->SelectObject(old);
}

// The active flat tab takes its own colour and opens into the window area.
void CDovoTabWnd::DrawActiveFlatTab(CDC* pDC, CPen& penBlack) {
  CDovoTabInfo* tab = m_arTabs[m_iActiveTab];
  // The brush is made on first use and kept; OnSysColorChange replaces it when the colour follows
  // the system.
  if (m_brActiveTab.GetSafeHandle() == nullptr) m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
  CBrush* oldBrush = pDC->SelectObject(&m_brActiveTab);
  CFont* oldFont = m_hFontCustom == nullptr ? pDC->SelectObject(&m_fontFlatBold) : nullptr;
  pDC->SetTextColor(GetActiveTabTextColor());
  CPen* oldPen = pDC->SelectObject(&penBlack);
  DrawFlatTab(pDC, tab, TRUE);
  // The joint is drawn over the frame line in the tab's colour. For a tab scrolled to left 4 in a
  // strip starting at 20, it begins at 21, and a tab ending at or before 21 gets none.
  if (tab->m_rect.right > m_tabsArea.left + 1) {
    CPen joint(PS_SOLID, 1, GetActiveTabColor());
    pDC->SelectObject(&joint);
    const int y = m_location == LOCATION_BOTTOM ? tab->m_rect.top : tab->m_rect.bottom;
    pDC->MoveTo(std::max(tab->m_rect.left, m_tabsArea.left) + 1, y);
    pDC->LineTo(tab->m_rect.right, y);
    // The joint pen is destroyed at the end of this block and must not still be selected then.
    pDC->SelectObject(&penBlack);
  }
  pDC->SelectObject(oldPen);
  if (oldFont != nullptr) pDC->SelectObject(oldFont);
  pDC->SelectObject(oldBrush);
}

void CDovoTabWnd::Draw3DTab(CDC* pDC, CDovoTabInfo* pTab, BOOL bActive) {
  // Overlapping tabs scrolled out at the left are not drawn at all.
  if (IsStyle4To7() && pTab->m_rect.left < m_tabsArea.left) return;
  CRect visible;
  // The test is skipped when the paint clip is empty, so outside OnPaint no tab is dropped by it.
  if (!m_paintClip.IsRectEmpty() && !visible.IntersectRect(pTab->m_rect, m_paintClip)) return;
  CDovoVisualManager::GetInstance()->OnDrawTab(pDC, pTab->m_rect, IndexOfTab(pTab), bActive, this);
}

void CDovoTabWnd::DrawFlatTab(CDC* pDC, CDovoTabInfo* pTab, BOOL bActive) {
  CDovoVisualManager::GetInstance()->OnDrawTab(pDC, pTab->m_rect, IndexOfTab(pTab), bActive, this);
}

// A linear search by address; -1 means the tab is not in the array.
int CDovoTabWnd::IndexOfTab(const CDovoTabInfo* pTab) const {
  for (int i = 0; i < m_iTabsNum; i++) {
    if (m_arTabs[i] == pTab) return i;
  }
  return -1;
}

// A custom font wins over the flat font, which wins over the large and main fonts. FromHandle can
// return a temporary object, so the pointer should be used at once and not stored.
CFont* CDovoTabWnd::GetTabFont() {
  // A font deleted behind the window's back is forgotten.
  if (m_hFontCustom != nullptr && ::GetObjectType(m_hFontCustom) != OBJ_FONT) m_hFontCustom = nullptr;
  if (m_hFontCustom != nullptr) return CFont::FromHandle(m_hFontCustom);
  if (m_flat && m_fontFlat.GetSafeHandle() != nullptr) return &m_fontFlat;
  return m_bLargeFont ? &dovoGlobalData.m_fontLarge : &dovoGlobalData.m_fontMain;
}

void CDovoTabWnd::OnSysColorChange() {
  CDovoBaseTabWnd::OnSysColorChange();
  // An active tab colour that was set explicitly does not follow the system, so its brush stays.
  if (m_flat && m_clrActiveTabBk == static_cast<COLORREF>(-1)) {
    // The old brush has to go first, because a CBrush that still holds a handle cannot take a new
    // one.
    m_brActiveTab.DeleteObject();
    m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
    Invalidate();
    UpdateWindow();
  }
}

void CDovoTabWnd::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoBaseTabWnd::OnSettingChange(uFlags, lpszSection);
  if (!m_flat) return;
  // The order counts: layout needs the new strip height, and the scroll bar needs the new layout.
  CalcTabsHeight();
  RecalcLayout();
  UpdateSharedScrollBar();
}

void CDovoTabWnd::DrawResizeTracker(const CRect& rectNew, const CRect& rectOld) {
  // Half the bar's thickness plus one, taken from both sides, leaves no hollow middle. A bar 6
  // pixels wide gets 4 from each side and is drawn solid.
  const int half = m_resizeMode == kResizeRight ? rectNew.Width() / 2 : rectNew.Height() / 2;
  const CSize thickness(half + 1, half + 1);
  CWnd* desktop = CWnd::GetDesktopWindow();
  // DCX_LOCKWINDOWUPDATE allows drawing even while window updates are locked, as they may be
  // during a drag.
  CDC* pDC = desktop->GetDCEx(nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
  if (pDC == nullptr) return;
  // The old rectangle is erased in the same call; an empty one marks the first draw, with nothing
  // to erase.
  pDC->DrawDragRect(rectNew, thickness, rectOld.IsRectEmpty() ? nullptr : &rectOld, thickness);
  desktop->ReleaseDC(pDC);
}
