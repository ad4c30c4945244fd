/*
 * Exchanges one name between the edit box and m_strName, over the themed look that the global
 * settings ask for.
 */
#include "ui/ribbon/CDovoRenameDlg.h"

#include "ui/foundation/CDovoGlobalData.h"

CDovoRenameDlg::CDovoRenameDlg(CWnd* pParent) : CDovoDialog(IDD, pParent) {
  m_bLibraryTemplate = TRUE;
  EnableVisualManagerStyle(dovoGlobalData.m_dialogsUseLook, TRUE);
}

void CDovoRenameDlg::DoDataExchange(CDataExchange* pDX) {
  CDovoDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kNameEditId, m_strName);
}
