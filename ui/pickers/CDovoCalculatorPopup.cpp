#include "ui/pickers/CDovoCalculatorPopup.h"

#include <memory>

namespace {

// How a calculator bar stands in its popup and, torn off, in its frame.
constexpr DWORD kBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoCalculatorPopup, CDovoPopupMenu)
ON_WM_CREATE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

CDovoCalculatorPopup::CDovoCalculatorPopup(double dblValue, UINT nID, CDovoEdit* pParentEdit)
    : m_wndCalculator(dblValue, nID, pParentEdit) {}

CDovoCalculatorPopup::CDovoCalculatorPopup(double dblValue, UINT nID, CDovoRibbonComboBox* pParentCombo)
    : m_wndCalculator(dblValue, nID, pParentCombo) {}

BOOL CDovoCalculatorPopup::Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked, BOOL bOwnMessage) {
  if (!CDovoPopupMenu::Create(pWndParent, x, y, hMenu, bLocked, bOwnMessage)) return FALSE;
  // Before this, a failed creation leaves the object to the caller.
  m_bDeleteOnDestroy = TRUE;
  return TRUE;
}

// The popup holds no menu: only the calculator, made here in place of the
// menu's own items bar.
int CDovoCalculatorPopup::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CWnd* parent = GetParent();
  if (parent != nullptr && (parent->GetExStyle() & WS_EX_LAYOUTRTL) != 0) ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  DWORD style = kBarStyle;
  // An animated popup shows the bar as the animation reaches it.
  if (GetAnimationType() != kAnimationNone && !CDovoToolBar::IsCustomizeMode()) style &= ~WS_VISIBLE;
  if (!m_wndCalculator.Create(this, style | CBRS_TOOLTIPS | CBRS_FLYBY, kCalculatorId)) return -1;
  m_wndCalculator.SetOwner(parent);
  m_wndCalculator.SetBarStyle(m_wndCalculator.GetBarStyle() | CBRS_TOOLTIPS);
  ActivatePopupMenu(GetReportingFrame(this), this);
  RecalcLayout();
  return 0;
}

CDovoControlBar* CDovoCalculatorPopup::CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) {
  if (pWndMain == nullptr) return nullptr;
  auto bar = std::make_unique<CDovoCalculator>();
  if (!bar->Create(pWndMain, kBarStyle, uiID)) return nullptr;
  bar->m_nPromptCommand = static_cast<UINT>(m_wndCalculator.GetDlgCtrlID());
  bar->m_extraKeyIds = m_wndCalculator.m_extraKeyIds;
  bar->m_extraStrings = m_wndCalculator.m_extraStrings;
  bar->m_engine.TakeNumbersOf(m_wndCalculator.m_engine);
  bar->RebuildAndLayOut();
  bar->SetWindowText(lpszName);
  bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
  // It stays floating.
  bar->EnableDocking(0);
  return bar.release();
}

void CDovoCalculatorPopup::PostNcDestroy() {
  CDovoPopupMenu::PostNcDestroy();
  if (m_bDeleteOnDestroy) delete this;
}

void CDovoCalculatorPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_wndCalculator.GetSafeHwnd() != nullptr) {
    m_wndCalculator.SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
  }
}

void CDovoCalculatorPopup::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (m_wndCalculator.GetSafeHwnd() != nullptr) {
    m_wndCalculator.SendMessage(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
  }
}
