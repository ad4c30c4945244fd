/*
 * Stands in for a ribbon panel that has no room to show its elements and opens that panel in a
 * popup. Mouse press, click and key all lead to OnShowPopupMenu, which asks the parent panel for
 * the popup. An empty m_rect is the shared sign that the panel is shown in full: the tooltip is
 * then empty, and accessibility describes the panel instead of a button. Drawing goes to the
 * visual manager, except for a panel image or icon supplied by the application.
 */
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

IMPLEMENT_DYNCREATE(CDovoRibbonDefaultPanelButton, CDovoRibbonButton)

CString CDovoRibbonDefaultPanelButton::GetToolTipText() const { return m_rect.IsRectEmpty() ? CString() : m_strText; }

CSize CDovoRibbonDefaultPanelButton::GetImageSize(RibbonImageType /*type*/) const {
  const double scale = dovoGlobalData.m_dpiScale;
  if (scale == 1.0) return CSize(16, 16);
  // Adding 0.5 before the cast rounds to the nearest pixel: at scale 1.1, 17.6 becomes 18 where
  // plain truncation would give 17.
  const int side = static_cast<int>(16 * scale + 0.5);
  return CSize(side, side);
}

// The sources are tried in order: the original button, the strip image, the icon, then the look's
// default picture. A copy forwards to its original, so an image set there after the copying still
// shows up here.
BOOL CDovoRibbonDefaultPanelButton::DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) {
  if (auto* source = dynamic_cast<CDovoRibbonDefaultPanelButton*>(m_pOriginal)) {
    return source->DrawImage(pDC, type, rectImage);
  }
  if (m_pImages != nullptr && m_nSmallImageIndex >= 0) {
    return m_pImages->DrawEx(pDC, rectImage, m_nSmallImageIndex, 1, 1);
  }
  if (m_hIcon == nullptr) {
    CDovoVisualManager::GetInstance()->OnDrawDefaultRibbonImage(pDC, rectImage, m_bIsDisabled, m_bIsPressed,
                                                                m_bIsHighlighted);
    return TRUE;
  }
  const CSize size = GetImageSize(type);
  // Centres the icon: for left 10, right 42 and a 16 pixel icon, x is 26 - 8 = 18.
  const int x = (rectImage.left + rectImage.right) / 2 - size.cx / 2;
  const int y = (rectImage.top + rectImage.bottom) / 2 - size.cy / 2;
  CWnd* bar = GetParentRibbonBar();
  const BOOL rtl = bar != nullptr && bar->GetSafeHwnd() != nullptr && (bar->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  // DrawState neither stretches the icon nor controls mirroring, so it serves unscaled
  // left-to-right bars. DrawIconEx stretches to the scaled size, and DI_NOMIRROR keeps the picture
  // from being flipped on a right-to-left window.
  if (dovoGlobalData.m_dpiScale == 1.0 && !rtl) {
    pDC->DrawState(CPoint(x, y), size, m_hIcon, DSS_NORMAL, static_cast<HBRUSH>(nullptr));
  } else {
    ::DrawIconEx(pDC->GetSafeHdc(), x, y, m_hIcon, size.cx, size.cy, 0, nullptr, DI_NORMAL | (rtl ? DI_NOMIRROR : 0));
  }
  return TRUE;
}

BOOL CDovoRibbonDefaultPanelButton::OnShowPopupMenu() {
  CDovoRibbonPanel* panel = GetParentPanel();
  // The tests run left to right, so the base handler is not called without a panel or in a
  // backstage view, and its refusal stops the popup.
  if (panel == nullptr || panel->IsBackstageViewPanel() || !CDovoBaseRibbonElement::OnShowPopupMenu()) return FALSE;
  return panel->ShowPopup(this) != nullptr;
}

void CDovoRibbonDefaultPanelButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  const auto* button = dynamic_cast<const CDovoRibbonDefaultPanelButton*>(&src);
  if (button == nullptr) return;
  // The copy points at the same panel, category and strip as the source and owns none of them. It
  // needs the panel pointer to open that panel's popup from its own place.
  m_pParentPanel = button->m_pParentPanel;
  m_pParentCategory = button->m_pParentCategory;
  m_pImages = button->m_pImages;
  if (m_pParentPanel != nullptr) m_strToolTip = m_pParentPanel->GetDisplayName();
}

int CDovoRibbonDefaultPanelButton::AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL bDeep) {
  const CDovoRibbonPanel* panel = GetParentPanel();
  // -1 reports that no row was added.
  if (panel != nullptr && panel->IsMainPanel()) return -1;
  return CDovoRibbonButton::AddToListBox(pWndListBox, bDeep);
}

void CDovoRibbonDefaultPanelButton::OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect,
                                                 BOOL bIsSelected, BOOL bHighlighted) {
  // The name alone: a panel has no image of its own in the lists.
  DrawListRowText(pDC, strText, nTextOffset, rect);
  CDovoVisualManager::GetInstance()->OnDrawRibbonDefaultPaneButtonIndicator(pDC, this, rect, bIsSelected, bHighlighted);
}

void CDovoRibbonDefaultPanelButton::OnDraw(CDC* pDC) {
  CDovoVisualManager::GetInstance()->OnDrawRibbonDefaultPaneButton(pDC, this);
}

// The result is FALSE even after the popup has opened, so a caller can't tell from it whether the
// key did anything.
BOOL CDovoRibbonDefaultPanelButton::OnKey(BOOL /*bIsMenuKey*/) {
  CDovoRibbonPanel* panel = GetParentPanel();
  if (m_bIsDisabled || panel == nullptr) return FALSE;
  // Without one of these conditions the panel's elements are already visible on the ribbon and
  // there is nothing to pop up. A quick access copy opens the popup whatever state the panel is
  // in.
  if (panel->GetRect().IsRectEmpty() || panel->IsCollapsed() || m_bQuickAccessMode) {
    // The popup opens with its first item selected.
    if (OnShowPopupMenu() && m_pPopupMenu != nullptr && m_pPopupMenu->GetSafeHwnd() != nullptr) {
      m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    }
  }
  return FALSE;
}

void CDovoRibbonDefaultPanelButton::OnLButtonDown(CPoint point) {
  // Calls the base element's handler directly and so skips the one in CDovoRibbonButton; the popup
  // opens on the press, before the button is released.
  CDovoBaseRibbonElement::OnLButtonDown(point);
  OnShowPopupMenu();
}

void CDovoRibbonDefaultPanelButton::OnClick(CPoint /*point*/) { OnShowPopupMenu(); }

BOOL CDovoRibbonDefaultPanelButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonButton::FillAccessibilityData(pWnd, data)) return FALSE;
  CDovoRibbonPanel* panel = GetParentPanel();
  // With no rectangle of its own the button reports the panel as a group, at the panel's rectangle
  // converted to screen coordinates. State and default action, filled in by the base class, are
  // wiped because a group can't be pressed.
  if (m_rect.IsRectEmpty()) {
    data.m_elementRole = ROLE_SYSTEM_TOOLBAR;
    data.m_elementValue = _T("group");
    CRect location = panel != nullptr ? panel->GetRect() : CRect();
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr) pWnd->ClientToScreen(location);
    data.m_elementRect = location;
    data.m_elementState = 0;
    data.m_elementDefaultAction.Empty();
    return TRUE;
  }
  data.m_elementRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
  // Added to the state bits from the base class, not put in their place. An existing popup turns
  // the entry into a pressed button whose action is to close.
  data.m_elementState |= STATE_SYSTEM_HASPOPUP;
  data.m_elementDefaultAction = _T("Open");
  if (m_pPopupMenu != nullptr) {
    data.m_elementState |= STATE_SYSTEM_PRESSED;
    data.m_elementDefaultAction = _T("Close");
  }
  return TRUE;
}
