/*
 * Tells the grid when the dialog is destroyed, unless DetachGrid came first.
 */
#include "ui/grid/CDovoGridFindDlg.h"

#include "ui/grid/CDovoGridCtrl.h"

IMPLEMENT_DYNAMIC(CDovoGridFindDlg, CFindReplaceDialog)

CDovoGridFindDlg::~CDovoGridFindDlg() {
  if (m_pGrid != nullptr) m_pGrid->OnFindDialogGone(this);
}
