/*
 * Answers IDispatch calls for the part embedded in a command target. Identity and reference
 * counting go to the enclosing target, so the part has no count or lifetime of its own, and the
 * remaining methods report that there is no type information and no member.
 */
#include "platform/mfc/CCmdTargetDispatch.h"

#include "platform/mfc/CCmdTarget.h"

CCmdTarget* CCmdTargetDispatch::Outer() {
  // Computes the target from this object's offset as the m_xDispatch member, so it must not be
  // used on an object standing alone.
  METHOD_PROLOGUE(CCmdTarget, Dispatch)
  return pThis;
}

HRESULT CCmdTargetDispatch::QueryInterface(REFIID riid, void** ppvObject) {
  return static_cast<HRESULT>(Outer()->ExternalQueryInterface(&riid, ppvObject));
}

ULONG CCmdTargetDispatch::AddRef() { return Outer()->ExternalAddRef(); }

ULONG CCmdTargetDispatch::Release() { return Outer()->ExternalRelease(); }

HRESULT CCmdTargetDispatch::GetTypeInfoCount(UINT* pctinfo) {
  if (pctinfo == nullptr) return E_POINTER;
  *pctinfo = 0;
  return S_OK;
}

HRESULT CCmdTargetDispatch::GetTypeInfo(UINT iTInfo, LCID, ITypeInfo** ppTInfo) {
  if (ppTInfo == nullptr) return E_POINTER;
  *ppTInfo = nullptr;
  return iTInfo != 0 ? DISP_E_BADINDEX : E_NOTIMPL;
}

HRESULT CCmdTargetDispatch::GetIDsOfNames(REFIID riid, LPOLESTR*, UINT cNames, LCID, DISPID* rgDispId) {
  if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
  if (cNames == 0) return S_OK;
  if (rgDispId == nullptr) return E_POINTER;
  // The ids are filled in despite the failure, so a caller reading them finds no stale values.
  for (UINT i = 0; i < cNames; ++i) rgDispId[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT CCmdTargetDispatch::Invoke(DISPID, REFIID riid, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
  return IsEqualIID(riid, IID_NULL) ? DISP_E_MEMBERNOTFOUND : DISP_E_UNKNOWNINTERFACE;
}
