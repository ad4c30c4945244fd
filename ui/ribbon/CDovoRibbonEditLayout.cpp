/*
 * Measures a ribbon edit and creates and places the child windows it needs. Measuring also stores
 * the vertical margin and the label width in the element, and placing the edit window later relies
 * on that margin. The windows are made on the first layout with a non-empty rect and a parent
 * window; they start hidden or without a size, and OnAfterChangeRect then moves and shows them.
 */
#include <afxrich.h>

#include <algorithm>

#include "ui/ribbon/CDovoClearButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
#include "ui/ribbon/CDovoRibbonSpinButtonCtrl.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// WS_VISIBLE is left out: the edit is created with an empty rect and shown once OnAfterChangeRect
// has placed it.
constexpr DWORD kEditStyle = WS_CHILD | WS_TABSTOP | ES_WANTRETURN | ES_AUTOHSCROLL;
constexpr DWORD kSpinStyle = WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;

}  // namespace

CSize CDovoRibbonEdit::GetIntermediateSize(CDC* pDC) {
  int width = GetEditBoxWidth();
  int textHeight = CDovoRibbonTextMeasure::GetFontHeight(pDC);
  if (textHeight % 2 != 0) ++textHeight;
  if (m_pParentCategory != nullptr) {
    // Aims for a box 6 pixels higher than the category's small image: an image of 16 and text of
    // 14 give a margin of 4 and a height of 22. The even text height above keeps the halving exact
    // when the image height is even.
    m_szMargin.cy = std::max<int>(2, (m_pParentCategory->GetImageSize(FALSE).cy + 6 - textHeight) / 2);
  }
  int height = textHeight + 2 * m_szMargin.cy;
  m_nLabelImageWidth = 0;
  if (!m_bQuickAccessMode && !m_bAllCompactMode) {
    const CSize image = GetImageSize(RibbonImageSmall);
    if (image.cx > 0) {
      m_nLabelImageWidth += image.cx + 2 * m_szMargin.cx;
      height = std::max<int>(height, image.cy);
    }
    if (m_sizeTextRight.cx > 0) {
      m_nLabelImageWidth += m_sizeTextRight.cx + 2 * m_szMargin.cx;
      height = std::max(height, textHeight);
    }
  }
  width += m_nLabelImageWidth;
  return CSize(width, height + m_sizePadding.cy - 1);
}

// Measures as if there were no label by zeroing its width for the call. m_nLabelImageWidth is left
// at the value without the label.
CSize CDovoRibbonEdit::GetCompactSize(CDC* pDC) {
  const int textWidth = m_sizeTextRight.cx;
  m_sizeTextRight.cx = 0;
  const CSize size = GetIntermediateSize(pDC);
  m_sizeTextRight.cx = textWidth;
  return size;
}

CRect CDovoRibbonEdit::GetEditWindowRect() const {
  CRect rect = m_rectCommand;
  rect.DeflateRect(0, m_sizePadding.cy / 2);
  rect.left = rect.right - GetEditBoxWidth();
  if (m_bHasSpinButtons) {
    rect.left += m_szMargin.cx;
    rect.top += m_szMargin.cy;
    rect.right -= 2;
    rect.bottom -= m_szMargin.cy;
  } else {
    rect.DeflateRect(m_szMargin.cx, m_szMargin.cy);
  }
  // Keeps the square at the right end free for the search picture and the clear button: with a
  // height of 22, an edit ending at 197 now ends at 175.
  if (m_bSearchMode) rect.right -= m_rect.Height();
  return rect;
}

void CDovoRibbonEdit::PlaceClearButton() {
  if (!m_bSearchMode || m_pBtnClear == nullptr || m_pBtnClear->GetSafeHwnd() == nullptr) return;
  const int side = m_rect.Height() - 2;
  m_pBtnClear->SetWindowPos(nullptr, m_rect.right - m_rect.Height() + 1, m_rect.top + 1, side, side,
                            SWP_NOZORDER | SWP_NOACTIVATE);
  m_pBtnClear->ShowWindow(m_strEdit.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
}

void CDovoRibbonEdit::OnAfterChangeRect(CDC* pDC) {
  CDovoRibbonButton::OnAfterChangeRect(pDC);
  if (m_rect.IsRectEmpty()) {
    OnShow(FALSE);
    return;
  }
  m_nGroupPosition = 1;
  const CRect oldCommand = m_rectCommand;
  m_rectCommand = m_rect;

  if (!EnsureEditWindow()) return;
  // An unchanged rect with a visible window needs no work, which spares the window needless moves.
  if (m_rectCommand == oldCommand && m_pWndEdit->IsWindowVisible()) return;

  const CRect rectEdit = GetEditWindowRect();
  m_pWndEdit->SetWindowPos(nullptr, rectEdit.left, rectEdit.top, rectEdit.Width(), rectEdit.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
  m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
  if (m_pWndSpin != nullptr && m_pWndSpin->GetSafeHwnd() != nullptr) {
    m_pWndSpin->m_bQuickAccessMode = m_bQuickAccessMode;
    // Setting the buddy again makes the spin control align itself to the edit's right edge, so it
    // has to follow the move above.
    m_pWndSpin->SetBuddy(m_pWndEdit);
    m_pWndSpin->ShowWindow(SW_SHOWNOACTIVATE);
  }
  PlaceClearButton();
}

// Returns FALSE while there is no parent window, and a later layout tries again.
BOOL CDovoRibbonEdit::EnsureEditWindow() {
  if (m_pWndEdit != nullptr) return TRUE;
  CWnd* parent = GetParentWnd();
  if (parent == nullptr) return FALSE;
  m_pWndEdit = CreateEdit(parent, kEditStyle | static_cast<DWORD>(m_nAlign));
  if (m_pWndEdit == nullptr) return FALSE;
  // A rich edit accepts a change of text mode only while it is empty, so this precedes
  // SetWindowText. It also sends no EN_CHANGE until ENM_CHANGE is in its event mask.
  m_pWndEdit->SetTextMode(TM_PLAINTEXT);
  m_pWndEdit->SetEventMask(m_pWndEdit->GetEventMask() | ENM_CHANGE);
  if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) {
    m_pWndEdit->SendMessage(WM_SETFONT, ribbon->SendMessage(WM_GETFONT), TRUE);
  }
  m_pWndEdit->SetWindowText(m_strEdit);
  return TRUE;
}

CDovoRibbonEditCtrl* CDovoRibbonEdit::CreateEdit(CWnd* pWndParent, DWORD dwEditStyle) {
  // The rich edit's class exists only once its library is loaded.
  if (!AfxInitRichEdit2()) return nullptr;
  auto* edit = new CDovoRibbonEditCtrl(*this);
  if (!edit->Create(dwEditStyle, CRect(0, 0, 0, 0), pWndParent, m_nID)) {
    delete edit;
    return nullptr;
  }
  // The spin and clear buttons are extras: if either cannot be created its pointer goes back to
  // null and the edit is still returned.
  if (m_bHasSpinButtons) {
    m_pWndSpin = new CDovoRibbonSpinButtonCtrl(this);
    if (m_pWndSpin->Create(kSpinStyle, CRect(0, 0, 0, 0), pWndParent, m_nID)) {
      m_pWndSpin->SetBuddy(edit);
      m_pWndSpin->SetRange32(m_nMin, m_nMax);
    } else {
      delete m_pWndSpin;
      m_pWndSpin = nullptr;
    }
  }
  if (m_bSearchMode && m_pBtnClear == nullptr) {
    m_pBtnClear = new CDovoClearButton(*this);
    if (m_pBtnClear->Create(_T(""), WS_CHILD, CRect(0, 0, 0, 0), pWndParent, static_cast<UINT>(-1))) {
      CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
      if (m_bQuickAccessMode && ribbon != nullptr && pWndParent == ribbon && ribbon->IsReplaceFrameCaption() &&
          ribbon->IsQuickAccessToolbarOnTop()) {
        m_pBtnClear->SetOnGlass(TRUE);
      }
    } else {
      delete m_pBtnClear;
      m_pBtnClear = nullptr;
    }
  }
  return edit;
}
