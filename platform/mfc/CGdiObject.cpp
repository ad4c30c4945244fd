/*
 * Ties GDI handles to their wrapper objects through a per-thread map. Attach enters the owner as
 * permanent and Detach takes it out, while FromHandle goes through the map, whose temporary
 * wrappers must never delete the handle they show.
 */
#include "platform/mfc/CGdiObject.h"

#include "platform/mfc/CHandleMap.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {

CGdiObject* CreateTemporaryObject(HGDIOBJ hObject) {
  auto* pObject = new CGdiObject;
  pObject->m_hObject = hObject;
  return pObject;
}

void DeleteTemporaryObject(CGdiObject* pObject) {
  // The destructor deletes whatever handle is still held, so a temporary wrapper has to let go of
  // it first.
  pObject->m_hObject = nullptr;
  delete pObject;
}

CHandleMap<CGdiObject, HGDIOBJ>* ObjectMap() {
  return AfxThreadHandleMap<CGdiObject, HGDIOBJ>(CreateTemporaryObject, DeleteTemporaryObject);
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

HGDIOBJ AFXAPI CGdiObject::AfxGetSafeHandle(const CGdiObject* pObject) {
  return pObject == nullptr ? nullptr : pObject->m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
  CHandleMap<CGdiObject, HGDIOBJ>* pMap = ObjectMap();
  return pMap == nullptr ? nullptr : pMap->FromHandle(hObject);
}

void PASCAL CGdiObject::DeleteTempMap() {
  if (CHandleMap<CGdiObject, HGDIOBJ>* pMap = ObjectMap()) pMap->DeleteTemp();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  // A wrapper that already holds a handle refuses another, which would otherwise leak the first.
  if (hObject == nullptr || m_hObject != nullptr) return FALSE;
  if (CHandleMap<CGdiObject, HGDIOBJ>* pMap = ObjectMap()) {
    if (CGdiObject* pTemporary = pMap->LookupTemporary(hObject)) {
      pMap->RemoveHandle(hObject);
      DeleteTemporaryObject(pTemporary);
    }
    // Stock objects may be attached by several owners; the map keeps one.
    if (pMap->LookupPermanent(hObject) == nullptr) pMap->SetPermanent(hObject, this);
  }
  m_hObject = hObject;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  CHandleMap<CGdiObject, HGDIOBJ>* pMap = ObjectMap();
  // Another wrapper may be the one registered for a shared stock handle; its entry must stay.
  if (hObject != nullptr && pMap != nullptr && pMap->LookupPermanent(hObject) == this) pMap->RemoveHandle(hObject);
  m_hObject = nullptr;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  // Detach runs first, so the map entry is gone before the system can reuse the handle value.
  return ::DeleteObject(Detach());
}

size_t PASCAL CGdiObject::GetHandleMapCount() {
  CHandleMap<CGdiObject, HGDIOBJ>* pMap = ObjectMap();
  return pMap == nullptr ? 0 : pMap->GetPermanentCount() + pMap->GetTemporaryCount();
}
