/*
 * Handles clicks on a gallery's icons, supplies their tooltips and opens its popup. A click either
 * scrolls the grid by a row or marks one icon as selected, and the choice is stored in
 * s_mapSelected under the palette or command ID. Opening the popup reads that entry back first, so
 * a copy that was not clicked itself still shows the latest choice.
 */
#include <algorithm>
#include <memory>

#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

namespace {

constexpr UINT kMoreToolTip = 17107;
// Takes two numbers: the row in view and the count of rows.
constexpr UINT kRowToolTip = 17108;
// Takes three numbers: the first and last rows in view and the count of rows.
constexpr UINT kRowsToolTip = 17109;

CString LoadText(UINT id) {
  CString text;
  if (!text.LoadString(id)) text.Empty();
  return text;
}

}  // namespace

// An ordinary pIcon has to be an element of this gallery's own m_arIcons, since icons are matched
// by pointer; a popup copy would match nothing and leave every icon unchecked.
void CDovoRibbonPaletteButton::OnClickPaletteIcon(CDovoRibbonPaletteIcon* pIcon) {
  switch (pIcon->GetIndex()) {
    case CDovoRibbonPaletteIcon::kMore:
      return;
    case CDovoRibbonPaletteIcon::kRowDown:
      m_nScrollOffset = std::min(m_nScrollOffset + 1, m_nScrollTotal);
      RepositionIcons();
      Redraw();
      return;
    case CDovoRibbonPaletteIcon::kRowUp:
      m_nScrollOffset = std::max(m_nScrollOffset - 1, 0);
      RepositionIcons();
      Redraw();
      return;
    default:
      break;
  }
  int position = 0;
  int clicked = -1;
  for (CDovoBaseRibbonElement* element : m_arIcons) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
    if (icon == nullptr || icon->IsSpecial()) continue;
    icon->m_bIsChecked = icon == pIcon;
    if (icon == pIcon) clicked = position;
    ++position;
  }
  if (clicked < 0) return;
  m_nSelected = clicked;
  // A choice scrolled out of view brings its row to the top, as far as the rows go.
  if (pIcon->GetRect().IsRectEmpty() && m_nColumns > 0) {
    m_nScrollOffset = std::min(clicked / m_nColumns, m_nScrollTotal);
    RepositionIcons();
  }
  Redraw();
  s_mapSelected[GetSelectionKey()] = pIcon->GetIndex();
  RedrawHost();
}

CString CDovoRibbonPaletteButton::GetIconToolTip(const CDovoRibbonPaletteIcon* pIcon) const {
  CString text;
  switch (pIcon->GetIndex()) {
    case CDovoRibbonPaletteIcon::kMore:
      return LoadText(kMoreToolTip);
    case CDovoRibbonPaletteIcon::kRowUp:
    case CDovoRibbonPaletteIcon::kRowDown:
      if (m_nRows == 1) {
        // m_nScrollTotal is the last possible first row, so adding m_nRows gives all rows: 20
        // icons in 6 columns with one row shown give 3 + 1 = 4.
        text.Format(LoadText(kRowToolTip), m_nScrollOffset + 1, m_nScrollTotal + m_nRows);
      } else {
        text.Format(LoadText(kRowsToolTip), m_nScrollOffset + 1, m_nScrollOffset + m_nRows, m_nScrollTotal + m_nRows);
      }
      return text;
    default:
      break;
  }
  const int index = pIcon->GetIndex();
  // The cast turns a negative index into a huge one, so it too yields an empty string.
  return static_cast<size_t>(index) < m_arToolTips.size() ? m_arToolTips[static_cast<size_t>(index)] : CString();
}

CString CDovoRibbonPaletteButton::GetIconDescription(const CDovoRibbonPaletteIcon* pIcon) const {
  return pIcon->IsSpecial() ? m_strDescription : CString();
}

BOOL CDovoRibbonPaletteButton::OnShowPopupMenu() {
  if (m_pHostWnd != nullptr && m_pRibbonBar == nullptr) {
    // A gallery in a dialog control opens through the main window's ribbon.
    CDovoRibbonBar* mainRibbon = nullptr;
    CWnd* main = AfxGetMainWnd();
    if (auto* frame = dynamic_cast<CDovoFrameWnd*>(main)) mainRibbon = frame->m_Impl.m_pRibbonBar;
    if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(main)) mainRibbon = frame->m_Impl.m_pRibbonBar;
    if (mainRibbon == nullptr) return FALSE;
    SetParentRibbonBar(mainRibbon);
  }
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  CWnd* window = m_pHostWnd != nullptr ? m_pHostWnd : GetParentWnd();
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return FALSE;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  if (!CDovoBaseRibbonElement::OnShowPopupMenu()) return FALSE;
  const BOOL rightToLeft = (bar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;

  if (m_arIcons.empty()) CreateIcons();
  const auto remembered = s_mapSelected.find(GetSelectionKey());
  if (remembered != s_mapSelected.end()) SelectItem(remembered->second);
  // In place the popup hangs from the last side button, so the icons have to exist by now.
  CDovoBaseRibbonElement* owner = IsButtonMode() || m_arIcons.empty() ? this : m_arIcons.back();

  auto menu = std::make_unique<CDovoRibbonPanelMenu>(this);
  menu->SetParentRibbonElement(owner);
  menu->GetRibbonBar()->m_bIsMenuMode = TRUE;
  menu->GetRibbonBar()->m_bHasImageColumn = FALSE;

  CRect rect = m_pHostWnd != nullptr ? CRect() : m_rect;
  if (m_pHostWnd != nullptr) m_pHostWnd->GetClientRect(rect);
  window->ClientToScreen(&rect);
  CPoint at(rightToLeft ? rect.right : rect.left, rect.bottom);
  // A gallery inside a menu opens its popup beside itself; one in place covers its own grid, and a
  // button drops it below.
  if (IsMenuMode()) {
    at = CPoint(rightToLeft ? rect.left : rect.right, rect.top);
  } else if (!IsButtonMode()) {
    at = CPoint(rightToLeft ? rect.right : rect.left, rect.top + 3);
  }
  {
    CClientDC dc(bar);
    // Text items are measured through this DC, so it needs the bar's font for the width to fit.
    CFont* old = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(bar->SendMessage(WM_GETFONT))));
    menu->GetRibbonBar()->SetPreferredSize(CSize(GetMenuWidth(&dc), 0));
    dc.SelectObject(old);
  }

  CWnd* ownerWnd = CWnd::GetSafeOwner(nullptr, nullptr);
  CFrameWnd* frame = bar->GetParentFrame();
  if (frame != nullptr && (ownerWnd == nullptr || frame != AfxGetMainWnd())) ownerWnd = frame;
  // On failure the unique_ptr still owns the menu and deletes it; ownership is given up only once
  // the window exists.
  if (!menu->Create(ownerWnd, at.x, at.y, nullptr)) return FALSE;
  // From here the menu goes with its window.
  menu->m_bAutoDelete = TRUE;
  owner->SetDroppedDown(menu.release());
  m_bOnBeforeShowItemMenuIsSent = FALSE;
  return TRUE;
}
