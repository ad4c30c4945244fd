/*
 * Fills a check list with the frame's toolbars and keeps ticks, buttons and toolbar windows in
 * step. Each item carries its toolbar's pointer as item data, which the handlers read back instead
 * of searching by name. A tick change runs through OnCommand to ApplyTicks, while SetToolBarCheck
 * works the other way, from a toolbar to its tick. Selecting an item sets m_pSelectedToolbar, on
 * which the text label handler acts.
 */
#include "ui/menus/CDovoToolbarsPage.h"

#include "ui/bars/CDovoDropDownToolBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarCustomize.h"

IMPLEMENT_DYNAMIC(CDovoToolbarsPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDovoToolbarsPage, CPropertyPage)
ON_LBN_SELCHANGE(CDovoToolbarsPage::kToolbarList, OnSelchangeToolbarList)
ON_LBN_DBLCLK(CDovoToolbarsPage::kToolbarList, OnDblclkToolbarList)
ON_BN_CLICKED(CDovoToolbarsPage::kReset, OnResetToolbar)
ON_BN_CLICKED(CDovoToolbarsPage::kResetAll, OnResetAllToolbars)
ON_BN_CLICKED(CDovoToolbarsPage::kNew, OnNewToolbar)
ON_BN_CLICKED(CDovoToolbarsPage::kRename, OnRenameToolbar)
ON_BN_CLICKED(CDovoToolbarsPage::kDelete, OnDeleteToolbar)
ON_BN_CLICKED(CDovoToolbarsPage::kTextLabels, OnTextLabels)
END_MESSAGE_MAP()

namespace {

constexpr UINT kUntitledName = 16104;

// The style bit is the toolbar's own, so a toolbar inside a hidden parent still counts as shown.
BOOL IsShown(const CDovoToolBar& toolBar) { return (toolBar.GetStyle() & WS_VISIBLE) != 0; }

// Live, of the frame, and meant to be listed.
BOOL BelongsOnList(const CDovoToolBar& toolBar, CFrameWnd* pFrame) {
  // A toolbar object whose window was not created, or is already gone, has no entry in the
  // permanent handle map and is left out.
  if (CWnd::FromHandlePermanent(toolBar.GetSafeHwnd()) == nullptr) return FALSE;
  if (dynamic_cast<const CDovoDropDownToolBar*>(&toolBar) != nullptr) return FALSE;
  if (!toolBar.AllowShowOnList()) return FALSE;
  CFrameWnd* pTopFrame = pFrame != nullptr ? pFrame->GetTopLevelFrame() : nullptr;
  return toolBar.GetTopLevelFrame() == pTopFrame;
}

}  // namespace

CDovoToolbarsPage::CDovoToolbarsPage(CFrameWnd* pParentFrame)
    : CPropertyPage(CDovoToolbarsPage::IDD), m_pParentFrame(pParentFrame) {}

void CDovoToolbarsPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kTextLabels, m_wndTextLabels);
  DDX_Control(pDX, kRename, m_wndRenameToolbar);
  DDX_Control(pDX, kNew, m_wndNewToolbar);
  DDX_Control(pDX, kDelete, m_wndDeleteToolbar);
  DDX_Control(pDX, kReset, m_wndResetToolbar);
  DDX_Control(pDX, kToolbarList, m_wndToolbarList);
  DDX_Check(pDX, kTextLabels, m_bTextLabels);
}

BOOL CDovoToolbarsPage::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the control members. None of them may be
  // used before it.
  CPropertyPage::OnInitDialog();
  if (!m_bUserDefinedToolbars) {
    m_wndNewToolbar.EnableWindow(FALSE);
    m_wndNewToolbar.ShowWindow(SW_HIDE);
    m_wndDeleteToolbar.ShowWindow(SW_HIDE);
    m_wndRenameToolbar.ShowWindow(SW_HIDE);
  }

  CString strUntitled;
  strUntitled.LoadString(kUntitledName);
  CList<CDovoToolBar*, CDovoToolBar*>& toolBars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = toolBars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* pToolBar = toolBars.GetNext(position);
    if (!BelongsOnList(*pToolBar, m_pParentFrame)) continue;
    CString strName;
    pToolBar->GetWindowText(strName);
    AddToolbarItem(pToolBar, strName.IsEmpty() ? strUntitled : strName);
  }

  auto* pSheet = dynamic_cast<CDovoToolbarCustomize*>(GetParent());
  if (pSheet == nullptr || (pSheet->GetFlags() & CUSTOMIZE_TEXT_LABELS) == 0) m_wndTextLabels.ShowWindow(SW_HIDE);

  if (m_wndToolbarList.GetCount() > 0) {
    // SetCurSel sends no selection message, so the handler is called directly to set
    // m_pSelectedToolbar and the buttons.
    m_wndToolbarList.SetCurSel(0);
    OnSelchangeToolbarList();
  }
  return TRUE;
}

int CDovoToolbarsPage::AddToolbarItem(CDovoToolBar* pToolBar, LPCTSTR lpszName) {
  // The index comes from AddString because a sorted list may insert the item anywhere. A negative
  // value is an error, and there is then no item to attach the toolbar to.
  const int nIndex = m_wndToolbarList.AddString(lpszName);
  if (nIndex < 0) return nIndex;
  m_wndToolbarList.SetItemDataPtr(nIndex, pToolBar);
  m_wndToolbarList.SetCheck(nIndex, IsShown(*pToolBar) ? 1 : 0);
  m_wndToolbarList.EnableCheck(nIndex, pToolBar->CanBeClosed());
  return nIndex;
}

void CDovoToolbarsPage::SetToolBarCheck(CDovoToolBar* pToolBar, BOOL bCheck) {
  if (m_wndToolbarList.GetSafeHwnd() == nullptr) return;
  for (int i = 0; i < m_wndToolbarList.GetCount(); i++) {
    if (m_wndToolbarList.GetItemDataPtr(i) == pToolBar) {
      m_wndToolbarList.SetCheck(i, bCheck ? 1 : 0);
      return;
    }
  }
}

void CDovoToolbarsPage::OnSelchangeToolbarList() {
  const int nSelected = m_wndToolbarList.GetCurSel();
  // With nothing selected the pointer is cleared as well, so that OnTextLabels cannot act on the
  // toolbar selected before.
  if (nSelected < 0) {
    m_pSelectedToolbar = nullptr;
    m_wndResetToolbar.EnableWindow(FALSE);
    m_wndDeleteToolbar.EnableWindow(FALSE);
    m_wndRenameToolbar.EnableWindow(FALSE);
    m_wndTextLabels.EnableWindow(FALSE);
    return;
  }
  m_pSelectedToolbar = static_cast<CDovoToolBar*>(m_wndToolbarList.GetItemDataPtr(nSelected));
  m_wndResetToolbar.EnableWindow(m_pSelectedToolbar->CanBeRestored());
  m_wndDeleteToolbar.EnableWindow(m_pSelectedToolbar->IsUserDefined());
  m_wndRenameToolbar.EnableWindow(m_pSelectedToolbar->IsUserDefined());
  m_wndTextLabels.EnableWindow(m_pSelectedToolbar->AllowChangeTextLabels());
  // The member is loaded first and UpdateData(FALSE) then copies it to the check box, which would
  // otherwise still show the setting of the previous toolbar.
  m_bTextLabels = m_pSelectedToolbar->AreTextLabels();
  UpdateData(FALSE);
}

BOOL CDovoToolbarsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kToolbarList && HIWORD(wParam) == CLBN_CHKCHANGE) ApplyTicks();
  return CPropertyPage::OnCommand(wParam, lParam);
}

// The list reports a tick before it moves its selection, so the toolbars
// are compared with their ticks rather than taken from the selection.
void CDovoToolbarsPage::ApplyTicks() {
  for (int i = 0; i < m_wndToolbarList.GetCount(); i++) {
    auto* pToolBar = static_cast<CDovoToolBar*>(m_wndToolbarList.GetItemDataPtr(i));
    // The comparison with 0 turns the check state into 0 or 1, the same two values IsShown gives,
    // so the two can be compared directly.
    const BOOL bTicked = m_wndToolbarList.GetCheck(i) != 0;
    if (bTicked == IsShown(*pToolBar)) continue;
    if (pToolBar->CanBeClosed()) {
      pToolBar->ShowControlBar(bTicked, FALSE, TRUE);
      continue;
    }
    // A toolbar that cannot be closed is left alone if it is ticked but hidden, and so is an
    // unticked menu bar in auto-hide mode. Otherwise, a visible one (IsShown 1) whose tick was
    // cleared (0) gets the tick back with a beep.
    if (bTicked) continue;
    auto* pMenuBar = dynamic_cast<CDovoMenuBar*>(pToolBar);
    if (pMenuBar != nullptr && pMenuBar->IsAutoHideMode()) continue;
    m_wndToolbarList.SetCheck(i, 1);
    ::MessageBeep(static_cast<UINT>(-1));
  }
}

void CDovoToolbarsPage::OnDblclkToolbarList() {
  const int nSelected = m_wndToolbarList.GetCurSel();
  if (nSelected >= 0) {
    auto* pToolBar = static_cast<CDovoToolBar*>(m_wndToolbarList.GetItemDataPtr(nSelected));
    if (pToolBar->CanBeClosed()) {
      // Double-clicking an item flips its tick from code, so ApplyTicks is called here to bring
      // the toolbar's window in line with it.
      m_wndToolbarList.SetCheck(nSelected, m_wndToolbarList.GetCheck(nSelected) == 0 ? 1 : 0);
      ApplyTicks();
    } else {
      ::MessageBeep(static_cast<UINT>(-1));
    }
  }
  OnSelchangeToolbarList();
}

void CDovoToolbarsPage::OnTextLabels() {
  // Brings the box's new state into m_bTextLabels, which the next line passes to the toolbar.
  UpdateData(TRUE);
  if (m_pSelectedToolbar != nullptr) m_pSelectedToolbar->EnableTextLabels(m_bTextLabels);
}

BOOL CDovoToolbarsPage::Confirm(const CString& strQuestion) {
  return MessageBox(strQuestion, nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CDovoToolbarsPage::SelectItem(int nIndex) {
  m_wndToolbarList.SetCurSel(nIndex);
  m_wndToolbarList.SetTopIndex(nIndex);
  // Moving the selection from code sends no message, so the buttons are refreshed by hand.
  OnSelchangeToolbarList();
}
