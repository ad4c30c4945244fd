#pragma once
#include "platform/mfc/AfxDefs.h"

#include <atomic>

class COccManager;

// What the class library keeps about a module: its instance, the module its
// resources are read from, and its name. The program is one module; code
// entered from outside (COM calls into interface parts) makes the state of
// the object it reaches current for the call with AFX_MANAGE_STATE.
struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  std::atomic<HINSTANCE> m_hCurrentResourceHandle{nullptr};
  LPCTSTR m_lpszCurrentAppName = nullptr;
  BOOL m_bDLL = FALSE;
  // Hosts OLE controls in the module's windows; NULL until
  // AfxEnableControlContainer.
  COccManager* m_pOccManager = nullptr;
};

// The state current on this thread: the program's unless a call made
// another one current.
AFX_MODULE_STATE* AFXAPI AfxGetModuleState();
AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState();
AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState();

// Makes a module state current for its own lifetime.
class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pNewState);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* m_pPrevModuleState;
};

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p);
