#pragma once
#include "platform/mfc/CObject.h"
#include "platform/mfc/MessageMap.h"

// Base of every object that receives commands: owns a message map and
// routes commands through it. Derived classes extend the routing by
// overriding OnCmdMsg.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;

  // Looks for a handler of nID/nCode in this object's message maps and calls
  // it, or, when pHandlerInfo is given, only says where it is.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

 protected:
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Calls one command handler found in a map; the result says whether it
  // handled the command.
  static BOOL PASCAL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, AFX_PMSG pfn, void* pExtra,
                                    UINT_PTR nSig, AFX_CMDHANDLERINFO* pHandlerInfo);
};

// The first entry of `entries` (up to the end marker) for the message, code
// and id, or NULL.
const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                                   UINT nID);
