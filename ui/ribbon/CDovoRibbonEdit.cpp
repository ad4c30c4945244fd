/*
 * Keeps the text and settings of a ribbon edit box and manages the child windows that do the
 * editing: the edit control, the spin buttons and the clear button. The element holds the master
 * copy of the text in m_strEdit and outlives its windows, which may be missing at any time, so the
 * methods check pointer and handle before using them. SetEditText carries a new text into the
 * window and on to the other edits with the same command ID. Focus is moved here, while the
 * control's own focus handlers record the outcome in m_bHasFocus.
 */
#include "ui/ribbon/CDovoRibbonEdit.h"

#include <oleacc.h>

#include <vector>

#include "ui/controls/DovoEditImages.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/ribbon/CDovoClearButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonSpinButtonCtrl.h"

IMPLEMENT_DYNCREATE(CDovoRibbonEdit, CDovoRibbonButton)

namespace {

// Room between the box and its label, and above and below the text.
const CSize kEditMargin(2, 3);

// The window is destroyed while its C++ object is still whole, so messages sent during destruction
// reach live handlers. The pointer is taken by reference and nulled, which makes a second call
// harmless.
template <class Window>
void DestroyOwned(Window*& window) {
  if (window == nullptr) return;
  if (window->GetSafeHwnd() != nullptr) window->DestroyWindow();
  delete window;
  window = nullptr;
}

BOOL IsShown(const CWnd* window) {
  return window != nullptr && window->GetSafeHwnd() != nullptr && window->IsWindowVisible();
}

}  // namespace

CDovoRibbonEdit::CDovoRibbonEdit() { m_szMargin = kEditMargin; }

// One width serves both modes until SetWidth changes either of them.
CDovoRibbonEdit::CDovoRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel, int nImage)
    : m_nWidth(nWidth), m_nWidthAllCompact(nWidth) {
  m_szMargin = kEditMargin;
  m_nID = nID;
  m_nSmallImageIndex = nImage;
  SetText(lpszLabel);
}

// In a destructor the virtual call resolves to this class's DestroyCtrl; a derived class must
// release its own windows itself.
CDovoRibbonEdit::~CDovoRibbonEdit() { DestroyCtrl(); }

void CDovoRibbonEdit::SetEditText(CString strText) {
  // An equal text skips the window and the redraw but not the loop below. While the user types,
  // the control writes m_strEdit directly, so the other elements can be out of date even when this
  // one matches.
  if (m_strEdit != strText) {
    m_strEdit = strText;
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->SetWindowText(m_strEdit);
    Redraw();
  }
  if (m_bDontNotify) return;
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  if (ribbon == nullptr) return;
  std::vector<CDovoBaseRibbonElement*> elements;
  ribbon->GetElementsByID(m_nID, elements, TRUE);
  for (CDovoBaseRibbonElement* element : elements) {
    auto* other = dynamic_cast<CDovoRibbonEdit*>(element);
    if (other == nullptr || other == this) continue;
    // The flag stops the recursion: with A and B sharing an ID, A sets B, and B updates itself and
    // returns before looking up A again.
    other->m_bDontNotify = TRUE;
    other->SetEditText(strText);
    other->m_bDontNotify = FALSE;
    other->m_nNotifyReason = m_nNotifyReason;
  }
}

void CDovoRibbonEdit::SetWidth(int nWidth, BOOL bAllCompact) { (bAllCompact ? m_nWidthAllCompact : m_nWidth) = nWidth; }

int CDovoRibbonEdit::GetEditBoxWidth() const {
  const int width = m_bAllCompactMode ? m_nWidthAllCompact : m_nWidth;
  const double scale = dovoGlobalData.m_dpiScale;
  // Scales up and rounds to the nearest pixel: a width of 50 at scale 1.25 gives 62.5 and so 63.
  // Search results and elements that opt out keep the stored width.
  if (m_bDontScaleInHighDPIMode || m_bIsSearchResult || scale <= 1.0) return width;
  return static_cast<int>(width * scale + 0.5);
}

void CDovoRibbonEdit::EnableSpinButtons(int nMin, int nMax) {
  m_nMin = nMin;
  m_nMax = nMax;
  m_bHasSpinButtons = TRUE;
  // A living spin control takes the range at once; otherwise it waits in m_nMin and m_nMax.
  if (m_pWndSpin != nullptr && m_pWndSpin->GetSafeHwnd() != nullptr) m_pWndSpin->SetRange32(nMin, nMax);
}

BOOL CDovoRibbonEdit::CanShowAlphaImages() { return DovoCanUse32BitImages(); }

void CDovoRibbonEdit::EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt) {
  m_bSearchMode = bEnable;
  if (!bEnable) {
    DestroyOwned(m_pBtnClear);
    return;
  }
  SetSearchPrompt(lpszPrompt);
  // The icon is loaded once; switching the mode off and on again reuses it.
  if (m_imageSearch.GetCount() == 0) DovoLoadSearchImage(m_imageSearch);
}

BOOL CDovoRibbonEdit::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonButton::FillAccessibilityData(pWnd, data)) return FALSE;
  data.m_elementValue = m_strEdit;
  // While the menu area is highlighted the element is reported as a push button with the base
  // state cleared; the focus bit is added afterwards so that it survives.
  if (IsMenuAreaHighlighted()) {
    data.m_elementRole = ROLE_SYSTEM_PUSHBUTTON;
    data.m_elementState = 0;
  } else {
    data.m_elementRole = ROLE_SYSTEM_TEXT;
  }
  if (m_bIsFocused) data.m_elementState |= STATE_SYSTEM_FOCUSED;
  return TRUE;
}

void CDovoRibbonEdit::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  const auto* edit = dynamic_cast<const CDovoRibbonEdit*>(&src);
  if (edit == nullptr) return;
  m_strEdit = edit->m_strEdit;
  // Windows belong to one element and are never shared, so the copy drops those it had, made for
  // its former settings, and starts without any.
  DestroyCtrl();
  m_nWidth = edit->m_nWidth;
  m_nWidthAllCompact = edit->m_nWidthAllCompact;
  m_bHasSpinButtons = edit->m_bHasSpinButtons;
  m_bHasDropDownList = edit->m_bHasDropDownList;
  m_nMin = edit->m_nMin;
  m_nMax = edit->m_nMax;
  m_nAlign = edit->m_nAlign;
  m_nLabelImageWidth = edit->m_nLabelImageWidth;
  m_bSearchMode = edit->m_bSearchMode;
  m_strSearchPrompt = edit->m_strSearchPrompt;
  m_imageSearch.Clear();
  // The cast is needed because CopyTo is not a const method. Clearing first keeps the copy from
  // adding to images already held.
  const_cast<CDovoToolBarImages&>(edit->m_imageSearch).CopyTo(m_imageSearch);
  m_bDontScaleInHighDPIMode = edit->m_bDontScaleInHighDPIMode;
  m_bIsAutoCompleteEdit = edit->m_bIsAutoCompleteEdit;
}

void CDovoRibbonEdit::DestroyCtrl() {
  DestroyOwned(m_pWndEdit);
  DestroyOwned(m_pWndSpin);
  DestroyOwned(m_pBtnClear);
}

void CDovoRibbonEdit::OnShow(BOOL bShow) {
  const int show = bShow ? SW_SHOWNOACTIVATE : SW_HIDE;
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->ShowWindow(show);
  if (m_pWndSpin != nullptr && m_pWndSpin->GetSafeHwnd() != nullptr) m_pWndSpin->ShowWindow(show);
  if (m_pBtnClear != nullptr && m_pBtnClear->GetSafeHwnd() != nullptr) {
    // The clear button has something to do only while there is text, so showing the element does
    // not bring it back for an empty box.
    m_pBtnClear->ShowWindow(bShow && !m_strEdit.IsEmpty() ? SW_SHOWNOACTIVATE : SW_HIDE);
  }
}

void CDovoRibbonEdit::OnEnable(BOOL bEnable) {
  for (CWnd* window :
       {static_cast<CWnd*>(m_pWndEdit), static_cast<CWnd*>(m_pWndSpin), static_cast<CWnd*>(m_pBtnClear)}) {
    if (window != nullptr && window->GetSafeHwnd() != nullptr) window->EnableWindow(bEnable);
  }
}

void CDovoRibbonEdit::OnHighlight(BOOL bHighlight) {
  if (!IsShown(m_pWndEdit)) return;
  // The control's OnPaint reads this flag for its colours, so it must be set before the redraw.
  m_pWndEdit->m_bIsHighlighted = bHighlight;
  m_pWndEdit->RedrawWindow();
}

void CDovoRibbonEdit::Redraw() {
  CDovoRibbonButton::Redraw();
  for (CWnd* window :
       {static_cast<CWnd*>(m_pWndEdit), static_cast<CWnd*>(m_pWndSpin), static_cast<CWnd*>(m_pBtnClear)}) {
    // RDW_UPDATENOW paints the child windows before returning, so they change together with the
    // element.
    if (IsShown(window)) window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void CDovoRibbonEdit::GiveFocusAway() {
  CWnd* parent = m_pWndEdit != nullptr ? m_pWndEdit->GetParent() : nullptr;
  if (parent == nullptr) return;
  if (auto* ribbon = dynamic_cast<CDovoRibbonBar*>(parent)) {
    // Set before SetFocus, because the ribbon handles the focus message inside that call.
    ribbon->m_bNoKeyTipsOnNextFocus = TRUE;
    ribbon->SetFocus();
  } else if (dynamic_cast<CDovoRibbonPanelMenuBar*>(parent) != nullptr && parent->GetParent() != nullptr) {
    // The menu bar is itself a child, so the focus goes to its parent, the popup, which keeps the
    // keyboard there.
    parent->GetParent()->SetFocus();
  }
}

void CDovoRibbonEdit::OnSetFocus(BOOL bSet) {
  if (!IsShown(m_pWndEdit)) return;
  if (bSet) {
    m_pWndEdit->SetFocus();
    m_pWndEdit->SetSel(0, -1);
  } else {
    // Moving the focus runs the control's OnKillFocus, which stores the text and may send the
    // command. When the parent is neither kind of window the focus stays put, so the flag is
    // cleared here as well.
    GiveFocusAway();
    m_bHasFocus = FALSE;
    m_pWndEdit->SetSel(0, 0);
    Redraw();
  }
  m_pWndEdit->RedrawWindow();
}

BOOL CDovoRibbonEdit::OnClickOutside(CPoint point) {
  // An element marked m_bIsFocused keeps editing even when the press lands outside it.
  if (m_rect.PtInRect(point) || !m_bHasFocus || m_bIsFocused) return FALSE;
  OnSetFocus(FALSE);
  return TRUE;
}

BOOL CDovoRibbonEdit::OnKey(BOOL bIsMenuKey) {
  if (IsDisabled()) return FALSE;
  // An empty rectangle means the box is not laid out, so there is nothing to type in and the
  // button's handling applies.
  if (m_rect.IsRectEmpty()) return CDovoRibbonButton::OnKey(bIsMenuKey);
  if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) ribbon->HideKeyTips();
  // A plain key tip enters the box with its text selected, ready to be overtyped; the menu key, or
  // a missing window, goes to the drop-down list.
  if (!bIsMenuKey && m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) {
    m_pWndEdit->SetFocus();
    if (m_pWndEdit->GetWindowTextLength() > 0) m_pWndEdit->SetSel(0, -1);
  } else {
    DropDownList();
  }
  return TRUE;
}

void CDovoRibbonEdit::OnRTLChanged(BOOL /*bIsRTL*/) {
  // Emptied before the early returns, so an element that is not shown keeps no rectangles from the
  // old direction either.
  m_rectCommand.SetRectEmpty();
  m_rectMenu.SetRectEmpty();
  if (m_rect.IsRectEmpty() || !IsShown(m_pWndEdit)) return;
  CWnd* parent = GetParentWnd();
  if (parent == nullptr) return;
  // Layout needs a device context, and none is supplied outside painting.
  CClientDC dc(parent);
  OnAfterChangeRect(&dc);
}
