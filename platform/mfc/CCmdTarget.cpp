/*
 * Finds the handler of a command by walking the message maps from the object's own class towards
 * its bases. OnCmdMsg unpacks the code, AfxFindMessageEntry searches one map, and DispatchCmdMsg
 * calls the handler with the arguments its signature names, or only reports it when a handler-info
 * record is given. The result tells the caller whether the command was handled or may go on to
 * another target.
 */
#include "platform/mfc/CCmdTarget.h"

#include "platform/mfc/CCmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() : m_pModuleState(AfxGetModuleState()) {}

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
  // The null base link makes this the end of the chain that OnCmdMsg walks.
  static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
  return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode, UINT nID) {
  // The end marker is all that stops the loop, so each table must have one. Both ends of the id
  // range count: 100 to 105 matches six ids. The first match wins.
  for (; lpEntry->nSig != AfxSig_end; ++lpEntry) {
    if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID && nID <= lpEntry->nLastID)
      return lpEntry;
  }
  return nullptr;
}

namespace {

// The packed code of OnCmdMsg: a window message in the high word (0 for
// WM_COMMAND) and the notification code in the low word. The CN_ codes
// are negative and stand whole.
struct CommandCode {
  UINT message;
  UINT code;
};

CommandCode UnpackCommandCode(int nCode) {
  const UINT packed = static_cast<UINT>(nCode);
  // Tested before the split, because a negative code such as -1 has 0xFFFF as its high word, which
  // would pass for a message number.
  if (packed == CN_UPDATE_COMMAND_UI || packed == CN_EVENT || packed == CN_OLECOMMAND || packed == CN_OLE_UNREGISTER)
    return {WM_COMMAND, packed};
  const UINT message = HIWORD(packed);
  // For example, 0x004E0005 gives message 0x4E (WM_NOTIFY) and code 5, while 0 gives WM_COMMAND
  // and code 0.
  return {message == 0 ? static_cast<UINT>(WM_COMMAND) : message, LOWORD(packed)};
}

}  // namespace

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  const CommandCode command = UnpackCommandCode(nCode);
  for (const AFX_MSGMAP* pMessageMap = GetMessageMap(); pMessageMap != nullptr;
       pMessageMap = pMessageMap->pfnGetBaseMap == nullptr ? nullptr : (*pMessageMap->pfnGetBaseMap)()) {
    const AFX_MSGMAP_ENTRY* lpEntry = AfxFindMessageEntry(pMessageMap->lpEntries, command.message, command.code, nID);
    // The nearest match ends the search even if its handler returns FALSE; base maps are not tried
    // after it.
    if (lpEntry != nullptr) return DispatchCmdMsg(this, nID, lpEntry->pfn, pExtra, lpEntry->nSig, pHandlerInfo);
  }
  return FALSE;
}

BOOL PASCAL CCmdTarget::DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, AFX_PMSG pfn, void* pExtra, UINT_PTR nSig,
                                       AFX_CMDHANDLERINFO* pHandlerInfo) {
  // A query only: no handler runs and pExtra is not read. CCmdUI::DoUpdate uses this to learn
  // whether a command has a handler.
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = pTarget;
    pHandlerInfo->pmf = pfn;
    return TRUE;
  }
  // Meaningful only for the notify signatures; for the others pExtra may be something else and
  // this pointer is not used.
  auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
  switch (nSig) {
    case AfxSigCmd_v:
      (pTarget->*AfxHandlerAs<void (CCmdTarget::*)()>(pfn))();
      return TRUE;
    case AfxSigCmd_b:
      // The handler's own result decides here, so FALSE lets the command go on to another target.
      return (pTarget->*AfxHandlerAs<BOOL (CCmdTarget::*)()>(pfn))();
    case AfxSigCmd_RANGE:
      (pTarget->*AfxHandlerAs<void (CCmdTarget::*)(UINT)>(pfn))(nID);
      return TRUE;
    case AfxSigCmd_EX:
      return (pTarget->*AfxHandlerAs<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
    case AfxSigCmdUI: {
      // A handler that wants the next target to decide says so through
      // ContinueRouting; the flag is cleared again for the next command.
      auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
      pCmdUI->m_bContinueRouting = FALSE;
      (pTarget->*AfxHandlerAs<void (CCmdTarget::*)(CCmdUI*)>(pfn))(pCmdUI);
      const BOOL bHandled = !pCmdUI->m_bContinueRouting;
      pCmdUI->m_bContinueRouting = FALSE;
      return bHandled;
    }
    case AfxSigNotify_v:
      (pTarget->*AfxHandlerAs<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(notify->pNMHDR, notify->pResult);
      return TRUE;
    case AfxSigNotify_b:
      return (pTarget->*AfxHandlerAs<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(pfn))(notify->pNMHDR, notify->pResult);
    case AfxSigNotify_RANGE:
      (pTarget->*AfxHandlerAs<void (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, notify->pNMHDR, notify->pResult);
      return TRUE;
    case AfxSigNotify_EX:
      return (pTarget->*AfxHandlerAs<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(pfn))(nID, notify->pNMHDR,
                                                                                         notify->pResult);
    default:
      // A window-message signature is never a command handler.
      return FALSE;
  }
}
