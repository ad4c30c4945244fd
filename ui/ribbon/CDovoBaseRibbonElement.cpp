#include "ui/ribbon/CDovoBaseRibbonElement.h"

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

IMPLEMENT_DYNAMIC(CDovoBaseRibbonElement, CObject)

CDovoBaseRibbonElement::~CDovoBaseRibbonElement() {
  if (m_pPopupMenu == nullptr || !::IsWindow(m_pPopupMenu->GetSafeHwnd())) return;
  m_pPopupMenu->m_pParentRibbonElement = nullptr;
  m_pPopupMenu->CloseMenu();
}

void CDovoBaseRibbonElement::SetText(LPCTSTR lpszText) {
  m_strText = lpszText != nullptr ? lpszText : _T("");
  const int newline = m_strText.Find(_T('\n'));
  if (newline >= 0) {
    m_strKeys = m_strText.Mid(newline + 1);
    m_strText = m_strText.Left(newline);
  }
  m_strText.Trim();
}

CString CDovoBaseRibbonElement::GetToolTipText() const {
  if (m_bIsDroppedDown) return CString();
  if (m_strToolTip.IsEmpty() && m_bQuickAccessMode) return StripAmpersands(m_strText);
  return m_strToolTip;
}

CString CDovoBaseRibbonElement::StripAmpersands(const CString& strText) {
  // Two U+0001 hold the place of "&&" while the single ones go.
  CString text = strText;
  text.Replace(_T("&&"), _T("\x01\x01"));
  text.Remove(_T('&'));
  text.Replace(_T("\x01\x01"), _T("&"));
  return text;
}

void CDovoBaseRibbonElement::SetInitialMode(BOOL bSmallest) {
  m_bIsCompact = FALSE;
  m_bIsIntermediate = FALSE;
  if (m_pParentGroup != nullptr || bSmallest) {
    if (HasCompactMode()) {
      m_bIsCompact = TRUE;
    } else {
      m_bIsIntermediate = HasIntermediateMode();
    }
  } else if (!HasLargeMode()) {
    m_bIsIntermediate = HasIntermediateMode();
  }
}

void CDovoBaseRibbonElement::SetCompactMode(BOOL bCompact) {
  if (!bCompact) {
    if (m_bIsCompact) {
      m_bIsCompact = FALSE;
      m_bIsIntermediate = HasIntermediateMode();
    }
    return;
  }
  if (m_bIsCompact) return;
  if (m_bIsIntermediate) {
    if (HasCompactMode()) {
      m_bIsCompact = TRUE;
      m_bIsIntermediate = FALSE;
    }
  } else if (HasIntermediateMode()) {
    m_bIsIntermediate = TRUE;
  }
}

BOOL CDovoBaseRibbonElement::CanBeCompacted() const {
  if (IsAlwaysLarge() || m_bIsCompact) return FALSE;
  return m_bIsIntermediate ? HasCompactMode() : HasIntermediateMode();
}

CSize CDovoBaseRibbonElement::GetSize(CDC* pDC) {
  if (m_bIsCompact) return GetCompactSize(pDC);
  if (m_bIsIntermediate) return GetIntermediateSize(pDC);
  return GetRegularSize(pDC);
}

int CDovoBaseRibbonElement::GetDropDownImageWidth() const { return CDovoGlyphImages::Size().cx; }

int CDovoBaseRibbonElement::DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                           COLORREF clrText) {
  const COLORREF previous = clrText != static_cast<COLORREF>(-1) ? pDC->SetTextColor(clrText) : 0;
  const int height = pDC->DrawText(strText, rectText, uiDTFlags);
  if (clrText != static_cast<COLORREF>(-1)) pDC->SetTextColor(previous);
  return height;
}

BOOL CDovoBaseRibbonElement::OnKey(BOOL /*bIsMenuKey*/) {
  if (IsDisabled()) return FALSE;
  // A hidden element's key tip belongs to the popup of its collapsed panel.
  if (m_rect.IsRectEmpty()) return FALSE;
  return NotifyCommand(TRUE);
}

BOOL CDovoBaseRibbonElement::NotifyCommand(BOOL bWithDelay) {
  if (m_pOriginal != nullptr) {
    if (m_bQuickAccessMode && (m_bIsHighlighted || m_bIsPressed || m_bIsFocused)) {
      m_bIsHighlighted = m_bIsPressed = m_bIsFocused = FALSE;
      Redraw();
    }
    return m_pOriginal->NotifyCommand(bWithDelay);
  }
  const UINT id = GetNotifyID();
  if (id == 0 || id == static_cast<UINT>(-1)) return FALSE;
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  CWnd* notify = bar != nullptr && bar->GetSafeHwnd() != nullptr ? bar->GetParent() : nullptr;
  if (notify == nullptr) return FALSE;

  m_bIsHighlighted = m_bIsPressed = m_bIsFocused = FALSE;
  Redraw();

  const HWND child = reinterpret_cast<HWND>(m_dwData);
  auto* mdiFrame = dynamic_cast<CMDIFrameWnd*>(bar->GetTopLevelFrame());
  if (id == kMDIWindowItemId && ::IsWindow(child) && mdiFrame != nullptr) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(WINDOWPLACEMENT);
    if (::GetWindowPlacement(child, &placement) && placement.showCmd == SW_SHOWMINIMIZED) {
      ::ShowWindow(child, SW_RESTORE);
    }
    if (bWithDelay) {
      ::PostMessage(mdiFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    } else {
      ::SendMessage(mdiFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    }
    return TRUE;
  }
  if (bWithDelay) {
    notify->PostMessage(WM_COMMAND, id);
  } else {
    notify->SendMessage(WM_COMMAND, id);
  }
  return TRUE;
}

BOOL CDovoBaseRibbonElement::OnShowPopupMenu() {
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  CWnd* holder = bar->GetParent();
  if (holder == nullptr) return FALSE;
  // Opening again before the menu closed tells nobody twice.
  if (!m_bBeforeShowSent) {
    m_bBeforeShowSent = TRUE;
    holder->SendMessage(DOVO_WM_ON_BEFORE_SHOW_RIBBON_ITEM_MENU, 0, reinterpret_cast<LPARAM>(this));
  }
  return TRUE;
}

void CDovoBaseRibbonElement::SetDroppedDown(CDovoPopupMenu* pPopupMenu) {
  m_pPopupMenu = pPopupMenu;
  if (pPopupMenu != nullptr) {
    pPopupMenu->SetParentRibbonElement(this);
  } else {
    NotifyHighlightListItem(-1);
    m_bIsPressed = m_bIsHighlighted = FALSE;
    m_bBeforeShowSent = FALSE;
  }
  const BOOL droppedDown = pPopupMenu != nullptr;
  if (droppedDown == m_bIsDroppedDown) return;
  m_bIsDroppedDown = droppedDown;
  Redraw();
}

void CDovoBaseRibbonElement::ClosePopupMenu() {
  const BOOL popupWindow = m_pPopupMenu != nullptr && ::IsWindow(m_pPopupMenu->GetSafeHwnd());
  // A popup running one of its commands closes when the command is done.
  if (popupWindow && m_pPopupMenu->IsInCommand()) return;
  if (popupWindow) m_pPopupMenu->CloseMenu();
  m_pPopupMenu = nullptr;
  m_bBeforeShowSent = FALSE;
}

void CDovoBaseRibbonElement::CopyFrom(const CDovoBaseRibbonElement& src) {
  m_nID = src.m_nID;
  m_dwData = src.m_dwData;
  m_sizePadding = src.m_sizePadding;
  m_bTextAlwaysOnRight = src.m_bTextAlwaysOnRight;
  m_strText = src.m_strText;
  m_strKeys = src.m_strKeys;
  m_strMenuKeys = src.m_strMenuKeys;
  m_pParentCategory = src.m_pParentCategory;
  m_pParentGroup = src.m_pParentGroup;
  m_strToolTip = src.m_strToolTip;
  m_strDescription = src.m_strDescription;
  m_bQuickAccessMode = src.m_bQuickAccessMode;
  m_bMenuLook = src.m_bMenuLook;
  m_bIsRadio = src.m_bIsRadio;
  m_bIsAlwaysLarge = src.m_bIsAlwaysLarge;
  m_bBackstageViewMode = src.m_bBackstageViewMode;
  // MDI window items and other IDs the command update never reaches keep their check.
  if (m_nID > 0xFEFF) m_bIsChecked = src.m_bIsChecked;
}

void CDovoBaseRibbonElement::SetOriginal(CDovoBaseRibbonElement* pOriginal) {
  while (pOriginal != nullptr && pOriginal->m_pOriginal != nullptr) pOriginal = pOriginal->m_pOriginal;
  m_pOriginal = pOriginal;
}

CDovoBaseRibbonElement* CDovoBaseRibbonElement::CreateQATCopy() {
  auto* copy = static_cast<CDovoBaseRibbonElement*>(GetRuntimeClass()->CreateObject());
  if (copy == nullptr) return nullptr;
  copy->CopyFrom(*this);
  copy->m_pOriginal = m_pOriginal != nullptr ? m_pOriginal : this;
  copy->m_bQuickAccessMode = TRUE;
  return copy;
}

void CDovoBaseRibbonElement::Redraw() {
  if (m_rect.IsRectEmpty()) return;
  CWnd* window = m_pParentWnd != nullptr ? m_pParentWnd : m_pRibbonBar;
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return;
  window->RedrawWindow(m_rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CDovoBaseRibbonElement::NotifyHighlightListItem(int nIndex) {
  if (m_pRibbonBar == nullptr || m_pRibbonBar->GetSafeHwnd() == nullptr) return 0;
  CWnd* holder = m_pRibbonBar->GetParent();
  if (holder == nullptr) return 0;
  return holder->SendMessage(DOVO_WM_ON_HIGHLIGHT_RIBBON_LIST_ITEM, static_cast<WPARAM>(nIndex),
                             reinterpret_cast<LPARAM>(this));
}
