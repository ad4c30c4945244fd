/*
 * Builds and removes the filter bar: one edit box per chosen column and a button with a clear
 * image. EnableFilterBar sets the shared flag and parameters, prepares the images and button, then
 * gives each column its box or takes it away. The boxes are handed to the column collection, which
 * is asked for them later.
 */
#include "ui/controls/DovoEditImages.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFilterEdit.h"

namespace {

const UINT kClearFilterButtonId = 101;
// All boxes share this id, so a box is told apart by the column passed to its constructor.
const UINT kFilterEditId = 0xFFFF;
const UINT kClearAllFiltersText = 17049;
// The text inset of a filter box, whatever the edit's own margins.
const int kFilterEditMargin = 3;

}  // namespace

void CDovoGridCtrl::EnableFilterBar(BOOL bEnable, LPCTSTR lpszPrompt, BOOL bCaseSensitive,
                                    const CList<int, int>* pColumns, BOOL bRecalcLayout) {
  // Set before the loop below, because SetFilterBarColumn refuses to add a box while the flag is
  // off.
  m_bFilterBar = bEnable;
  m_FilterParams.Clear();
  m_FilterParams.bIgnoreCase = !bCaseSensitive;
  // Without a window only the flag and parameters are kept.
  if (GetSafeHwnd() == nullptr) return;
  if (bEnable) {
    PrepareFilterBarImages();
    CreateClearFilterButton();
  } else {
    if (m_btnClearFilter.GetSafeHwnd() != nullptr) m_btnClearFilter.ShowWindow(SW_HIDE);
    if (m_FilterBarImages.GetCount() > 0) m_FilterBarImages.Clear();
  }
  for (int column = 0; column < m_Columns.GetColumnCount(); ++column) {
    // With three columns and a list of 0 and 2, column 1 is passed FALSE and loses any box from an
    // earlier call. A null list means every column.
    const BOOL listed = pColumns == nullptr || pColumns->Find(column) != nullptr;
    SetFilterBarColumn(bEnable && listed, column, lpszPrompt);
  }
  if (bEnable) ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
  if (bRecalcLayout) AdjustLayout();
}

void CDovoGridCtrl::PrepareFilterBarImages() {
  if (m_FilterBarImages.GetCount() == 0) {
    CDovoLocalResource libraryResources;
    DovoLoadSearchImage(m_FilterBarImages);
  }
  if (m_clrFilterBarImageFace != dovoGlobalData.m_colorFace) {
    m_clrFilterBarImageFace = dovoGlobalData.m_colorFace;
    m_FilterBarImages.CreateStateImage(0);
    m_FilterBarImages.CreateStateImage(1);
  }
}

void CDovoGridCtrl::CreateClearFilterButton() {
  if (m_btnClearFilter.GetSafeHwnd() != nullptr) return;
  if (!m_btnClearFilter.Create(L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kClearFilterButtonId)) return;
  // A flat button that shows its image alone.
  m_btnClearFilter.m_nFlatStyle = CDovoButton::BUTTONSTYLE_FLAT;
  m_btnClearFilter.m_bDrawFocus = FALSE;
  m_btnClearFilter.SetDrawText(FALSE, FALSE);
  CDovoLocalResource libraryResources;
  m_btnClearFilter.SetImage(DovoCanUse32BitImages() ? kDovoClearImage32Bit : kDovoClearImage4Bit);
  CString tip;
  if (!tip.LoadString(kClearAllFiltersText)) tip.Empty();
  m_btnClearFilter.SetTooltip(tip);
}

BOOL CDovoGridCtrl::SetFilterBarColumn(BOOL bEnable, int nColumn, LPCTSTR lpszPrompt) {
  // Removal is allowed while the bar is off, since EnableFilterBar clears the flag before it
  // removes the boxes.
  if (GetSafeHwnd() == nullptr || (bEnable && !m_bFilterBar)) return FALSE;
  if (nColumn < 0 || nColumn >= m_Columns.GetColumnCount()) return FALSE;
  CDovoEdit* edit = bEnable ? CreateFilterBarEdit(nColumn, lpszPrompt) : nullptr;
  return m_Columns.SetColumnFilterEdit(nColumn, edit);
}

CDovoEdit* CDovoGridCtrl::CreateFilterBarEdit(int nColumn, LPCTSTR lpszPrompt) {
  auto* edit = new CDovoGridFilterEdit(this, nColumn);
  // A box whose window could not be created is still returned, so users of it must check for a
  // window.
  if (!edit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, kFilterEditId)) return edit;
  edit->EnableSearchMode(TRUE, lpszPrompt, static_cast<COLORREF>(-1), TRUE);
  HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  // Without a font of its own the grid draws in the default one.
  edit->SetFont(CFont::FromHandle(font != nullptr ? font : GetDefaultFont()), TRUE);
  // The margin members are subtracted from the inset of 3: members of 2 and 0 send 1 for the left
  // and 3 for the right.
  edit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                    MAKELONG(kFilterEditMargin - m_nEditLeftMargin, kFilterEditMargin - m_nEditRightMargin));
  return edit;
}
