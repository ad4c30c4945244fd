/*
 * Draws the keys and display of the calculator and chooses the colour of the key text. A
 * calculator in a dialog that keeps the system's style goes to the Office 2003 look, as does any
 * when images cannot be drawn. Keys use the calculator's own skin if it has an image, and the
 * ribbon push button otherwise.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

bool IsUserCommand(int nCommand) { return nCommand > 99; }

bool IsExtendedCommand(int nCommand) { return (nCommand >= 1 && nCommand <= 16) || (nCommand >= 50 && nCommand <= 59); }

// A calculator in a dialog that keeps the system's style is drawn as the dialog's other controls.
bool KeepsSystemStyle(const CDovoCalculator* pCalculator) {
  return pCalculator != nullptr && pCalculator->IsDialogControl() && !pCalculator->IsVisualManagerStyle();
}

}  // namespace

int CDovoVisualManager2007::CalculatorKeyFrame(int nState, int nCommand) {
  // The push button skin orders its frames differently: state 1 takes frame 2, state 2 takes frame
  // 1, and any other state takes 0.
  if (!SkinHasImage(m_ctrlCalculatorBtn)) return nState == 1 ? 2 : nState == 2 ? 1 : 0;
  // In the calculator's own skin the state outranks the command. Command 55 at rest gives frame 1
  // and command 120 gives frame 2, but in state 1 both give 4.
  if (nState == 1) return 4;
  if (nState == 2) return 3;
  if (IsUserCommand(nCommand)) return 2;
  return IsExtendedCommand(nCommand) ? 1 : 0;
}

BOOL CDovoVisualManager2007::OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                                                    CDovoCalculator* pCalculator) {
  if (!CanDrawImage() || KeepsSystemStyle(pCalculator)) {
    return CDovoVisualManager2003::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommand, pCalculator);
  }
  // This test must match the one in CalculatorKeyFrame, or the frame number would belong to the
  // other skin.
  CDovoControlRenderer& skin = SkinHasImage(m_ctrlCalculatorBtn) ? m_ctrlCalculatorBtn : m_ctrlRibbonBtnPush;
  skin.Draw(pDC, rect, CalculatorKeyFrame(nState, nCommand));
  return TRUE;
}

BOOL CDovoVisualManager2007::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                                     CDovoCalculator* pCalculator) {
  if (!CanDrawImage() || KeepsSystemStyle(pCalculator)) {
    return CDovoVisualManager2003::OnDrawCalculatorDisplay(pDC, rect, strText, bMem, pCalculator);
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrRibbonEditHighlighted, m_clrRibbonEdit, TRUE);
  DrawOnePixelFrame(pDC, rect, m_clrRibbonEditBorder);
  return TRUE;
}

COLORREF CDovoVisualManager2007::GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetCalculatorButtonTextColor(bIsUserCommand, nCommand);
  // The caller's flag decides here, whereas CalculatorKeyFrame works out the same distinction from
  // the command number.
  if (bIsUserCommand) return m_clrCalculatorBtnTextUser;
  return IsExtendedCommand(nCommand) ? m_clrCalculatorBtnTextExtended : m_clrCalculatorBtnText;
}
