#pragma once
#include "platform/mfc/AfxModuleState.h"
#include "platform/mfc/CCmdTargetDispatch.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/InterfaceMap.h"
#include "platform/mfc/MessageMap.h"

// Base of every object that receives commands: owns a message map and
// routes commands through it. Derived classes extend the routing by
// overriding OnCmdMsg. It is also a COM object: the interfaces its
// interface map names, and an automation interface once enabled, all share
// one reference count, which starts at 1 for the object's owner.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget();

  // Automation and COM identity.
  void EnableAutomation();
  // The automation interface (NULL unless enabled or mapped), with a
  // reference added when bAddRef.
  LPDISPATCH GetIDispatch(BOOL bAddRef);
  // The implementing part of the interface *iid: one of the interface map
  // (IUnknown being the first there) or the automation interface.
  LPUNKNOWN GetInterface(const void* iid);
  DWORD InternalQueryInterface(const void* iid, LPVOID* ppvObj);
  DWORD InternalAddRef();
  DWORD InternalRelease();
  DWORD ExternalQueryInterface(const void* iid, LPVOID* ppvObj) { return InternalQueryInterface(iid, ppvObj); }
  DWORD ExternalAddRef() { return InternalAddRef(); }
  DWORD ExternalRelease() { return InternalRelease(); }
  // Cuts off the clients that still hold references; the count becomes 0.
  void ExternalDisconnect();
  // The last reference went: deletes the object.
  virtual void OnFinalRelease();

  // The module state current when the object was made, which calls into
  // its interfaces make current again.
  AFX_MODULE_STATE* m_pModuleState;
  LONG m_dwRef = 1;

  // Looks for a handler of nID/nCode in this object's message maps and calls
  // it, or, when pHandlerInfo is given, only says where it is.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

 protected:
  static const AFX_MSGMAP* PASCAL GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  static const AFX_INTERFACEMAP* PASCAL GetThisInterfaceMap();
  virtual const AFX_INTERFACEMAP* GetInterfaceMap() const;

  // Calls one command handler found in a map; the result says whether it
  // handled the command.
  static BOOL PASCAL DispatchCmdMsg(CCmdTarget* pTarget, UINT nID, AFX_PMSG pfn, void* pExtra, UINT_PTR nSig,
                                    AFX_CMDHANDLERINFO* pHandlerInfo);

 private:
  friend class CCmdTargetDispatch;
  // Next to the count, in the room its alignment leaves.
  bool m_bAutomationEnabled = false;
  CCmdTargetDispatch m_xDispatch;
};

// The first entry of `entries` (up to the end marker) for the message, code
// and id, or NULL.
const AFX_MSGMAP_ENTRY* AFXAPI AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode, UINT nID);
