#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/bars/DovoButtonArchiveVersion.h"

namespace {

// Stored state comes from outside the running program: what it may make of
// the memory it is read into is bounded.
constexpr int kMaxTextLength = 1024;
constexpr int kMaxContentsLength = 32767;
constexpr int kMaxWidth = 32767;

void ThrowBadData() { AfxThrowArchiveException(CArchiveException::badIndex); }

}  // namespace

void CDovoToolbarEditBoxButton::Serialize(CArchive& ar) {
  CDovoToolbarButton::Serialize(ar);
  // Writer and reader skip the same fields, so that every data version reads
  // back what it wrote.
  const BOOL hasContextMenu = DovoButtonArchiveHasEditBoxFields(kDovoEmbeddedContextMenuVersion);
  const BOOL hasCalculator = DovoButtonArchiveHasEditBoxFields(kDovoEditBoxCalculatorVersion);
  const BOOL hasPrompt = DovoButtonArchiveHasPrompt();
  if (ar.IsStoring()) {
    // Without a window the button's own contents are the contents.
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->GetWindowText(m_strContents);
    ar << m_iWidth << m_dwStyle << m_strContents;
    if (hasContextMenu) ar << m_uiMenuResID;
    if (hasCalculator) ar << m_bCalculatorMode;
    if (hasPrompt) ar << m_strPrompt << m_clrPrompt;
    return;
  }
  ar >> m_iWidth;
  if (m_iWidth < 0 || m_iWidth > kMaxWidth) ThrowBadData();
  m_rect.right = m_rect.left + m_iWidth;
  ar >> m_dwStyle >> m_strContents;
  if (m_strContents.GetLength() > kMaxContentsLength) ThrowBadData();
  if (hasContextMenu) ar >> m_uiMenuResID;
  if (hasCalculator) ar >> m_bCalculatorMode;
  if (hasPrompt) {
    ar >> m_strPrompt >> m_clrPrompt;
    if (m_strPrompt.GetLength() > kMaxTextLength) ThrowBadData();
  }
}
