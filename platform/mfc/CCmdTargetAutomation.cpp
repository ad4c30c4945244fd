#include "platform/mfc/CCmdTarget.h"

// The command target as a COM object: interface lookup, reference counting
// and the automation interface.

const AFX_INTERFACEMAP* PASCAL CCmdTarget::GetThisInterfaceMap() {
  static const AFX_INTERFACEMAP_ENTRY entries[] = {{nullptr, nullptr}};
  static const AFX_INTERFACEMAP interfaceMap = {nullptr, &entries[0]};
  return &interfaceMap;
}

const AFX_INTERFACEMAP* CCmdTarget::GetInterfaceMap() const { return GetThisInterfaceMap(); }

void CCmdTarget::EnableAutomation() { m_bAutomationEnabled = true; }

LPDISPATCH CCmdTarget::GetIDispatch(BOOL bAddRef) {
  auto* pDispatch = static_cast<LPDISPATCH>(GetInterface(&IID_IDispatch));
  if (pDispatch != nullptr && bAddRef) pDispatch->AddRef();
  return pDispatch;
}

LPUNKNOWN CCmdTarget::GetInterface(const void* iid) {
  const IID& riid = *static_cast<const IID*>(iid);
  LPUNKNOWN pFirst = nullptr;
  for (const AFX_INTERFACEMAP* pMap = GetInterfaceMap(); pMap != nullptr;
       pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_INTERFACEMAP_ENTRY* pEntry = pMap->pEntry; pEntry->piid != nullptr; ++pEntry) {
      LPUNKNOWN pPart = pEntry->pfnGetPart(this);
      if (IsEqualIID(*pEntry->piid, riid)) return pPart;
      if (pFirst == nullptr) pFirst = pPart;
    }
  }
  LPUNKNOWN pDispatch = m_bAutomationEnabled ? &m_xDispatch : nullptr;
  if (IsEqualIID(riid, IID_IDispatch)) return pDispatch;
  // Every IUnknown asked for is the same pointer: that is the object's identity.
  if (IsEqualIID(riid, IID_IUnknown)) return pFirst != nullptr ? pFirst : pDispatch;
  return nullptr;
}

DWORD CCmdTarget::InternalQueryInterface(const void* iid, LPVOID* ppvObj) {
  if (ppvObj == nullptr) return static_cast<DWORD>(E_POINTER);
  LPUNKNOWN pPart = GetInterface(iid);
  *ppvObj = pPart;
  if (pPart == nullptr) return static_cast<DWORD>(E_NOINTERFACE);
  InternalAddRef();
  return S_OK;
}

DWORD CCmdTarget::InternalAddRef() { return static_cast<DWORD>(::InterlockedIncrement(&m_dwRef)); }

DWORD CCmdTarget::InternalRelease() {
  // A disconnected object has no count left to lose.
  if (m_dwRef == 0) return 0;
  const LONG nRefs = ::InterlockedDecrement(&m_dwRef);
  if (nRefs == 0) OnFinalRelease();
  return static_cast<DWORD>(nRefs);
}

void CCmdTarget::ExternalDisconnect() {
  if (m_dwRef == 0) return;
  LPUNKNOWN pUnknown = GetInterface(&IID_IUnknown);
  // Held up while COM drops its stubs, so that their releases cannot
  // delete the object under us.
  ::InterlockedIncrement(&m_dwRef);
  if (pUnknown != nullptr) ::CoDisconnectObject(pUnknown, 0);
  m_dwRef = 0;
}

void CCmdTarget::OnFinalRelease() { delete this; }
