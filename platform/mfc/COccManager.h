#pragma once
#include "platform/mfc/AfxModuleState.h"

class CWnd;
class COleControlContainer;
class COleControlSite;
struct _AFX_OCC_DIALOG_INFO;

// Hosting of OLE controls: takes them out of dialog templates, which the
// dialog manager cannot make, and makes them in the dialog's window; and
// makes the container and sites that hold them.
class COccManager {
 public:
  virtual ~COccManager() = default;

  // The template to make a dialog from: the copy in *pOccDialogInfo without
  // the OLE control items, or pOrigTemplate when it has none.
  virtual const DLGTEMPLATE* PreCreateDialog(_AFX_OCC_DIALOG_INFO* pOccDialogInfo, const DLGTEMPLATE* pOrigTemplate);
  // Makes the controls of pOccDialogInfo in pWndParent, placed as the
  // template places them; FALSE when one of them could not be made (the
  // others are). The template name is part of the call the windows make;
  // nothing here needs it.
  virtual BOOL CreateDlgControls(CWnd* pWndParent, LPCTSTR lpszResourceName, _AFX_OCC_DIALOG_INFO* pOccDialogInfo);

  virtual COleControlContainer* CreateContainer(CWnd* pWnd);
  virtual COleControlSite* CreateSite(COleControlContainer* pCtrlCont);
};

// Lets this module's windows host OLE controls, through pOccManager or, when
// NULL, a manager of this layer's own.
void AFXAPI AfxEnableControlContainer(COccManager* pOccManager = nullptr);

#define afxOccManager AfxGetModuleState()->m_pOccManager
