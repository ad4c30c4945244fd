/*
 * Runs the button at the end of the quick access toolbar, which has two roles decided by
 * m_arHidden. While some toolbar buttons are hidden it opens a popup with them; otherwise it opens
 * the customize menu. The same list selects the key tip, the tooltip and the glyph, so they change
 * together when SetHiddenElements replaces it. Mouse, keyboard and programmatic opening all end in
 * OnLButtonDown.
 */
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"

#include <memory>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

IMPLEMENT_DYNCREATE(CDovoRibbonQuickAccessCustomizeButton, CDovoRibbonButton)

namespace {

BOOL IsApplicationRightToLeft() {
  DWORD layout = 0;
  // If the layout cannot be read, the answer is left to right.
  return ::GetProcessDefaultLayout(&layout) && (layout & LAYOUT_RTL) != 0;
}

}  // namespace

CDovoRibbonQuickAccessCustomizeButton::CDovoRibbonQuickAccessCustomizeButton() {
  m_bQuickAccessMode = TRUE;
  m_strMoreButtons.LoadString(kMoreButtonsStringId);
}

void CDovoRibbonQuickAccessCustomizeButton::SetHiddenElements(std::vector<CDovoBaseRibbonElement*> arHidden) {
  m_arHidden = std::move(arHidden);
  // Key tips number the shown buttons; the hidden ones are reached through this one.
  SetKeys(m_arHidden.empty() ? _T("") : _T("00"));
}

CString CDovoRibbonQuickAccessCustomizeButton::GetToolTipText() const {
  // No tooltip is given while the button's own popup is open.
  if (m_pPopupMenu != nullptr) return CString();
  if (!m_arHidden.empty()) return m_strMoreButtons;
  return CDovoRibbonButton::GetToolTipText();
}

CSize CDovoRibbonQuickAccessCustomizeButton::GetCompactSize(CDC* /*pDC*/) {
  const CSize glyph = CDovoGlyphImages::Size();
  // With a glyph of 9 by 9 and no padding, the button is 13 wide and 18 high.
  return CSize(glyph.cx + 4 + m_sizePadding.cx, 2 * glyph.cy + m_sizePadding.cy);
}

CSize CDovoRibbonQuickAccessCustomizeButton::GetImageSize(RibbonImageType /*type*/) const {
  return CDovoGlyphImages::Size();
}

BOOL CDovoRibbonQuickAccessCustomizeButton::OnShowPopupMenu() {
  // OnLButtonDown ignores the point. TRUE is returned even if it opened nothing.
  OnLButtonDown(m_rect.TopLeft());
  return TRUE;
}

void CDovoRibbonQuickAccessCustomizeButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  const auto* button = dynamic_cast<const CDovoRibbonQuickAccessCustomizeButton*>(&src);
  if (button == nullptr) return;
  // m_arHidden is not copied: a copy keeps its own list until SetHiddenElements is called on it.
  m_pRibbonBar = button->m_pRibbonBar;
  m_strMoreButtons = button->m_strMoreButtons;
}

void CDovoRibbonQuickAccessCustomizeButton::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnFillRibbonButton(pDC, this);
  UINT glyph = kCustomizeGlyph;
  if (!m_arHidden.empty()) glyph = IsApplicationRightToLeft() ? kMoreButtonsGlyphRTL : kMoreButtonsGlyph;
  // A light copy one pixel lower lifts the black glyph off the fill.
  CRect shadow = m_rect;
  shadow.OffsetRect(0, 1);
  CDovoGlyphImages::DrawCentered(pDC, glyph, shadow, CDovoGlyphImages::kLightGray);
  CDovoGlyphImages::DrawCentered(pDC, glyph, m_rect, CDovoGlyphImages::kBlack);
  look->OnDrawRibbonButtonBorder(pDC, this);
}

CRect CDovoRibbonQuickAccessCustomizeButton::GetKeyTipRect(CDC* pDC, BOOL /*bIsMenu*/) {
  const CSize size = GetKeyTipSize(pDC);
  if (size == CSize(0, 0) || m_rect.IsRectEmpty() || IsInPopup()) return CRect(0, 0, 0, 0);
  // The tip starts at the button's left edge and vertical middle: on a button from 0 to 22, its
  // top is at 11.
  return CRect(CPoint(m_rect.left, m_rect.CenterPoint().y), size);
}

BOOL CDovoRibbonQuickAccessCustomizeButton::OnKey(BOOL /*bIsMenuKey*/) {
  OnLButtonDown(CPoint(-1, -1));
  return FALSE;
}

void CDovoRibbonQuickAccessCustomizeButton::OnLButtonDown(CPoint /*point*/) {
  // With a popup already open, another press just restores the highlight and does not open a
  // second one.
  if (m_pPopupMenu != nullptr) {
    m_bIsHighlighted = TRUE;
    Redraw();
    return;
  }
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || bar->IsBackstageViewActive()) return;
  // m_rect is relative to the window that holds the button, so inside a popup that window must do
  // the conversion to screen coordinates.
  CWnd* window = IsInPopup() ? static_cast<CWnd*>(m_pParentMenu) : bar;
  if (window->GetSafeHwnd() == nullptr) return;
  CRect rect = m_rect;
  window->ClientToScreen(&rect);
  // The menu hangs from the bottom corner where reading starts: the right one on a mirrored bar,
  // the left one otherwise.
  const CPoint at((bar->GetExStyle() & WS_EX_LAYOUTRTL) != 0 ? rect.right : rect.left, rect.bottom);
  if (!m_arHidden.empty()) {
    ShowHiddenElements(*bar, at);
    return;
  }
  m_bIsDroppedDown = m_bIsHighlighted = TRUE;
  Redraw();
  // The handle is copied beforehand because bar and this button may be gone when the call returns.
  // The member is written only if the menu was not shown and the window still exists; after a
  // shown menu the button stays marked as dropped down.
  const HWND barWindow = bar->GetSafeHwnd();
  // The menu may close the frame, and the toolbar with it.
  if (!bar->OnShowRibbonQATMenu(bar, at.x, at.y, this) && ::IsWindow(barWindow)) m_bIsDroppedDown = FALSE;
}

void CDovoRibbonQuickAccessCustomizeButton::ShowHiddenElements(CDovoRibbonBar& bar, CPoint point) {
  auto menu = std::make_unique<CDovoRibbonPanelMenu>(&bar, m_arHidden, TRUE);
  menu->GetRibbonBar()->m_bQATPopup = TRUE;
  menu->SetParentRibbonElement(this);
  // On failure the unique_ptr destroys the menu and the button's state is unchanged. On success
  // ownership must be released, or the menu would be deleted a second time.
  if (!menu->Create(&bar, point.x, point.y, nullptr)) return;
  // From here the menu goes with its window.
  menu->m_bAutoDelete = TRUE;
  SetDroppedDown(menu.release());
  // During keyboard navigation the whole bar is repainted once the popup is up.
  if (bar.GetKeyboardNavLevel() >= 0) bar.RedrawWindow();
}
