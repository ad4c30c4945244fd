/*
 * Wraps a GDI bitmap handle in a class. The creating and loading methods pass a new handle to
 * Attach and return its result, and the others work on the handle held in m_hObject. Calls are
 * forwarded to GDI without checks of their own, so failures show only in the return values.
 */
#pragma once
#include "platform/mfc/CGdiObject.h"
#include "platform/mfc/CSize.h"

class CDC;

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

 public:
  static CBitmap* PASCAL FromHandle(HBITMAP hBitmap) { return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap)); }
  operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }

  // Loads from the resource module.
  BOOL LoadBitmap(LPCTSTR lpszResourceName);
  BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
  // A null module selects the system's predefined bitmaps.
  BOOL LoadOEMBitmap(UINT nIDBitmap) { return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(nIDBitmap))); }
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
  }
  BOOL CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }
  BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
  // Makes an ordinary compatible bitmap, so its contents are not discarded.
  BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight) {
    return CreateCompatibleBitmap(pDC, nWidth, nHeight);
  }
  int GetBitmap(BITMAP* pBitMap) { return ::GetObject(m_hObject, sizeof(BITMAP), pBitMap); }
  DWORD SetBitmapBits(DWORD dwCount, const void* lpBits) {
    return ::SetBitmapBits(static_cast<HBITMAP>(m_hObject), dwCount, lpBits);
  }
  DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
    return ::GetBitmapBits(static_cast<HBITMAP>(m_hObject), dwCount, lpBits);
  }
  CSize SetBitmapDimension(int nWidth, int nHeight) {
    // Receives the previous dimensions, which are returned; it stays 0 by 0 if the call fails.
    SIZE size = {};
    ::SetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), nWidth, nHeight, &size);
    return size;
  }
  CSize GetBitmapDimension() const {
    SIZE size = {};
    ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
    return size;
  }
};
