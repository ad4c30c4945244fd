/*
 * Draws push buttons, the browse button of an edit and a clear button with the style's skins; the
 * first two also set the text colour to match the state. Those two share one skin, for which
 * PushButtonFrame picks the frame of a push button and nState that of a browse button. Without a
 * drawable style all three leave the work to the 2003 look.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"

namespace {

// The handle test matters because GetFocus can return null, which would otherwise match a window
// that does not exist yet.
BOOL HasFocus(CWnd* pWnd) { return pWnd->GetSafeHwnd() != nullptr && ::GetFocus() == pWnd->GetSafeHwnd(); }

BOOL IsDisabled(CWnd* pWnd) { return pWnd->GetSafeHwnd() != nullptr && !pWnd->IsWindowEnabled(); }

}  // namespace

// The first matching state wins, from disabled through pushed, checked and hot or focused to
// default. A checked button that is also pushed gets frame 2, and one that is checked and focused
// gets frame 4.
int CDovoVisualManager2007::PushButtonFrame(BOOL bDisabled, BOOL bFocused, BOOL bDefault, BOOL bPushed, BOOL bChecked,
                                            BOOL bHot) {
  if (bDisabled) return 6;
  if (bPushed) return 2;
  // Focus outranks the default frame, which would hide where the keyboard is.
  if (bChecked) return (bHot || bFocused) ? 4 : 3;
  if (bHot || bFocused) return 1;
  return bDefault ? 5 : 0;
}

BOOL CDovoVisualManager2007::OnDrawPushButton(CDC* pDC, CRect rect, CDovoButton* pButton, COLORREF& clrText) {
  if (!CanDrawImage() || pButton == nullptr) {
    return CDovoVisualManager2003::OnDrawPushButton(pDC, rect, pButton, clrText);
  }
  const BOOL bDisabled = IsDisabled(pButton);
  const BOOL bFocused = HasFocus(pButton);
  const BOOL bHot = pButton->IsHighlighted();
  // A held button counts as pushed only while highlighted; otherwise it may still get frame 1
  // through focus.
  const BOOL bPushed = pButton->IsPushed() && bHot;
  pButton->OnDrawParentBackground(pDC, rect);
  m_ctrlRibbonBtnPush.Draw(
      pDC, rect, PushButtonFrame(bDisabled, bFocused, pButton->IsDefaultButton(), bPushed, pButton->IsChecked(), bHot));
  clrText = dovoGlobalData.m_colorBarText;
  if (bDisabled) {
    clrText = m_clrRibbonBarBtnTextDisabled;
  } else if (bHot || bFocused) {
    clrText = m_clrRibbonBarBtnTextHighlighted;
  }
  return TRUE;
}

BOOL CDovoVisualManager2007::OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText) {
  // A null edit is still drawn in the style and treated as enabled.
  if (!CanDrawImage() || (pEdit != nullptr && !pEdit->IsVisualManagerStyle())) {
    return CDovoVisualManager2003::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
  }
  const BOOL bDisabled = pEdit != nullptr && IsDisabled(pEdit);
  // States and frames are crossed: state 1 takes frame 2 and state 2 takes frame 1.
  int frame = 0;
  if (bDisabled) {
    frame = 6;
  } else if (nState == 1) {
    frame = 2;
  } else if (nState == 2) {
    frame = 1;
  }
  pDC->FillRect(rect, bDisabled ? &dovoGlobalData.m_brushFace : &dovoGlobalData.m_brushWindow);
  m_ctrlRibbonBtnPush.Draw(pDC, rect, frame);
  clrText = dovoGlobalData.m_colorBarText;
  if (bDisabled) {
    clrText = m_clrRibbonBarBtnTextDisabled;
  } else if (nState == 2) {
    clrText = m_clrRibbonBarBtnTextHighlighted;
  }
  return TRUE;
}

void CDovoVisualManager2007::OnDrawClearButton(CDC* pDC, CDovoButton* pButton, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawClearButton(pDC, pButton, rect);
    return;
  }
  CDovoDrawManager(*pDC).DrawRect(rect, m_clrRibbonEdit, static_cast<COLORREF>(-1));
  // Without the highlight just the flat fill remains, even if the button is pushed.
  if (!SkinHasImage(m_ctrlRibbonComboBoxBtn) || pButton == nullptr || !pButton->IsHighlighted()) return;
  if (pButton->IsPushed()) {
    // The pressed skin overlaps the edit's border above and below.
    rect.InflateRect(0, 1);
    m_ctrlRibbonComboBoxBtn.Draw(pDC, rect, 2);
  } else {
    m_ctrlRibbonComboBoxBtn.Draw(pDC, rect, 1);
  }
}
