/*
 * Ties CImageList objects to image list handles through a handle map kept per thread. Attach and
 * Detach keep the map and m_hImageList in step, and the Create overloads go through Attach;
 * FromHandle finds the owner or makes a temporary wrapper. The drawing and editing methods just
 * pass the handle on to the common controls library.
 */
#include "platform/mfc/CImageList.h"

#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CHandleMap.h"
#include "platform/mfc/CWnd.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {

// Sets the field directly, not by Attach, which would enter the wrapper as permanent.
CImageList* CreateTemporaryList(HIMAGELIST hImageList) {
  auto* pList = new CImageList;
  pList->m_hImageList = hImageList;
  return pList;
}

// The handle is cleared first, or the destructor would destroy a list the wrapper does not own.
void DeleteTemporaryList(CImageList* pList) {
  pList->m_hImageList = nullptr;
  delete pList;
}

// Null once the thread's maps are gone, so the callers check it.
CHandleMap<CImageList, HIMAGELIST>* ListMap() {
  return AfxThreadHandleMap<CImageList, HIMAGELIST>(CreateTemporaryList, DeleteTemporaryList);
}

HBITMAP BitmapOf(CBitmap* pBitmap) { return static_cast<HBITMAP>(pBitmap->GetSafeHandle()); }

}  // namespace

CImageList::~CImageList() { DeleteImageList(); }

HIMAGELIST AFXAPI CImageList::AfxGetSafeHandle(const CImageList* pList) {
  return pList == nullptr ? nullptr : pList->m_hImageList;
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList) {
  CHandleMap<CImageList, HIMAGELIST>* pMap = ListMap();
  return pMap == nullptr ? nullptr : pMap->FromHandle(hImageList);
}

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList) {
  CHandleMap<CImageList, HIMAGELIST>* pMap = ListMap();
  return pMap == nullptr || hImageList == nullptr ? nullptr : pMap->LookupPermanent(hImageList);
}

void PASCAL CImageList::DeleteTempMap() {
  if (CHandleMap<CImageList, HIMAGELIST>* pMap = ListMap()) pMap->DeleteTemp();
}

// Refuses a null handle, and an object that already holds a list. A temporary wrapper for the
// handle is deleted here, so pointers to it from an earlier FromHandle must not be used
// afterwards.
BOOL CImageList::Attach(HIMAGELIST hImageList) {
  if (hImageList == nullptr || m_hImageList != nullptr) return FALSE;
  if (CHandleMap<CImageList, HIMAGELIST>* pMap = ListMap()) {
    if (CImageList* pTemporary = pMap->LookupTemporary(hImageList)) {
      pMap->RemoveHandle(hImageList);
      DeleteTemporaryList(pTemporary);
    }
    pMap->SetPermanent(hImageList, this);
  }
  m_hImageList = hImageList;
  return TRUE;
}

// Removes the map entry only if it names this object; another object may be the one registered for
// the handle.
HIMAGELIST CImageList::Detach() {
  HIMAGELIST hImageList = m_hImageList;
  CHandleMap<CImageList, HIMAGELIST>* pMap = ListMap();
  if (hImageList != nullptr && pMap != nullptr && pMap->LookupPermanent(hImageList) == this)
    pMap->RemoveHandle(hImageList);
  m_hImageList = nullptr;
  return hImageList;
}

BOOL CImageList::DeleteImageList() {
  if (m_hImageList == nullptr) return FALSE;
  // Detach runs first, so the map no longer names the handle when the list is destroyed.
  return ImageList_Destroy(Detach());
}

// Looks for the module that holds the bitmap, then loads it from there. If loading fails, Attach
// gets a null handle and returns FALSE.
BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask) {
  return Attach(ImageList_LoadImage(AfxFindResourceHandle(lpszBitmapID, RT_BITMAP), lpszBitmapID, cx, nGrow, crMask,
                                    IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask) {
  return ImageList_Add(m_hImageList, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
  return ImageList_AddMasked(m_hImageList, BitmapOf(pbmImage), crMask);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask) {
  return ImageList_Replace(m_hImageList, nImage, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle) {
  return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle) {
  return ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg, nStyle);
}

BOOL PASCAL CImageList::DragEnter(CWnd* pWndLock, POINT point) {
  return ImageList_DragEnter(AfxGetSafeHwnd(pWndLock), point.x, point.y);
}

BOOL PASCAL CImageList::DragLeave(CWnd* pWndLock) { return ImageList_DragLeave(AfxGetSafeHwnd(pWndLock)); }

size_t PASCAL CImageList::GetHandleMapCount() {
  CHandleMap<CImageList, HIMAGELIST>* pMap = ListMap();
  return pMap == nullptr ? 0 : pMap->GetPermanentCount() + pMap->GetTemporaryCount();
}
