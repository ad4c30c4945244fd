/*
 * Finds the module state current on a thread: the one a guard put there, or else the program's
 * single static state. Guards nest, as each puts back what it found.
 */
#include "platform/mfc/AfxModuleState.h"

#include "platform/mfc/AfxThreadState.h"

AFX_MODULE_STATE* AFXAPI AfxGetAppModuleState() {
  static AFX_MODULE_STATE state;
  if (state.m_hCurrentInstanceHandle == nullptr) state.m_hCurrentInstanceHandle = ::GetModuleHandle(nullptr);
  return &state;
}

AFX_MODULE_STATE* AFXAPI AfxGetStaticModuleState() { return AfxGetAppModuleState(); }

AFX_MODULE_STATE* AFXAPI AfxGetModuleState() {
  AFX_MODULE_STATE* pState = AfxGetThreadState()->m_pModuleState;
  return pState != nullptr ? pState : AfxGetAppModuleState();
}

// The old pointer is saved before the body replaces it. It may be null, and putting null back
// makes the program's state current again.
AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pNewState)
    : m_pPrevModuleState(AfxGetThreadState()->m_pModuleState) {
  AfxGetThreadState()->m_pModuleState = pNewState;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() { AfxGetThreadState()->m_pModuleState = m_pPrevModuleState; }
