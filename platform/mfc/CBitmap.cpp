/*
 * Holds the bitmap loaders that need the module lookup or the full CDC type.
 */
#include "platform/mfc/CBitmap.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CDC.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
  return Attach(::LoadBitmap(AfxFindResourceHandle(lpszResourceName, RT_BITMAP), lpszResourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  // Reads pDC directly, so it must not be null.
  return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}
