/*
 * Routes the chevron menu's commands to the virtual methods that carry them out, and greys those
 * for more or fewer buttons at the limits set by the last layout.
 */
#include "ui/frames/CDovoOutlookOptionsDlg.h"
#include "ui/frames/CDovoOutlookWnd.h"

void CDovoOutlookWnd::OnPageButtonsCommand(UINT id) {
  switch (id) {
    case kShowMoreButtons:
      ShowMorePageButtons();
      break;
    case kShowFewerButtons:
      ShowFewerPageButtons();
      break;
    case kShowOptions:
      ShowOptionsDialog();
      break;
    default:
      // The small toolbar buttons activate their pages themselves.
      break;
  }
}

void CDovoOutlookWnd::OnUpdatePageButtonsCommand(CCmdUI* pCmdUI) {
  switch (pCmdUI->m_nID) {
    case kShowMoreButtons:
      pCmdUI->Enable(CanShowMorePageButtons());
      break;
    case kShowFewerButtons:
      pCmdUI->Enable(CanShowFewerPageButtons());
      break;
    default:
      break;
  }
}

void CDovoOutlookWnd::ShowOptionsDialog() {
  CDovoOutlookOptionsDlg dialog(*this);
  // The layout is redone only on OK; a cancelled dialog leaves the buttons where they are.
  if (dialog.DoModal() == IDOK) RecalcLayout();
}
