#pragma once
#include "platform/mfc/CObject.h"
#include "platform/mfc/CResourceException.h"

// A GDI object (pen, brush, font, bitmap, region, palette). The object owns
// its handle and deletes it when it goes, unless the handle was detached.
// Handles nobody wrapped are reached through temporary objects that own
// nothing and live until the thread is next idle.
class CGdiObject : public CObject {
  DECLARE_DYNCREATE(CGdiObject)

 public:
  HGDIOBJ m_hObject;

  CGdiObject() : m_hObject(nullptr) {}
  ~CGdiObject() override;

  operator HGDIOBJ() const { return AfxGetSafeHandle(this); }
  HGDIOBJ GetSafeHandle() const { return AfxGetSafeHandle(this); }
  static HGDIOBJ AFXAPI AfxGetSafeHandle(const CGdiObject* pObject);

  static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
  static void PASCAL DeleteTempMap();
  // Objects in this thread's map, permanent and temporary.
  static size_t PASCAL GetHandleMapCount();
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  BOOL DeleteObject();

  int GetObject(int nCount, LPVOID lpObject) const { return ::GetObject(m_hObject, nCount, lpObject); }
  UINT GetObjectType() const { return ::GetObjectType(m_hObject); }
  BOOL CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }
  BOOL UnrealizeObject() { return ::UnrealizeObject(m_hObject); }
  BOOL operator==(const CGdiObject& obj) const { return obj.m_hObject == m_hObject; }
  BOOL operator!=(const CGdiObject& obj) const { return obj.m_hObject != m_hObject; }
};
