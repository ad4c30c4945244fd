/*
 * Declares the image list wrapper, most of whose methods are inline calls on m_hImageList. The
 * Create overloads make a new list and pass it to Attach, whose result they return, so a list that
 * could not be made gives FALSE. Image indexes count from 0, and the methods that add images
 * answer the new index or -1. Dragging is partly static, because the system keeps a single drag
 * image rather than one for each list.
 */
#pragma once
#include "platform/mfc/CObject.h"

// After the system headers that CObject.h brings in.
#include <commctrl.h>

class CBitmap;
class CDC;
class CWnd;

// An image list. The object owns its list and destroys it when it goes,
// unless the list was detached. Lists nobody wrapped are reached through
// temporary objects that live until the thread is next idle.
class CImageList : public CObject {
  DECLARE_DYNCREATE(CImageList)

 public:
  // Set through Attach and cleared through Detach, which also keep the thread's handle map right;
  // writing it directly bypasses the map.
  HIMAGELIST m_hImageList;

  CImageList() : m_hImageList(nullptr) {}
  ~CImageList() override;

  operator HIMAGELIST() const { return GetSafeHandle(); }
  HIMAGELIST GetSafeHandle() const { return AfxGetSafeHandle(this); }
  static HIMAGELIST AFXAPI AfxGetSafeHandle(const CImageList* pList);
  static CImageList* PASCAL FromHandle(HIMAGELIST hImageList);
  static CImageList* PASCAL FromHandlePermanent(HIMAGELIST hImageList);
  static void PASCAL DeleteTempMap();
  // Objects in this thread's map, permanent and temporary.
  static size_t PASCAL GetHandleMapCount();
  // On success the object owns the list; after Detach the caller does.
  BOOL Attach(HIMAGELIST hImageList);
  HIMAGELIST Detach();
  BOOL DeleteImageList();

  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
  }
  // A list of the images of a bitmap resource, cx wide each.
  BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask) {
    // MAKEINTRESOURCE makes the number a string pointer, which selects the overload below.
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
  }
  BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
  // The copy is a separate list, so each object destroys its own. pImageList must not be null.
  BOOL Create(CImageList* pImageList) { return Attach(ImageList_Duplicate(pImageList->m_hImageList)); }

  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  // Growing adds images with undefined contents, to be filled with Replace.
  BOOL SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }
  BOOL GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }
  BOOL SetIconSize(int cx, int cy) { return ImageList_SetIconSize(m_hImageList, cx, cy); }
  COLORREF SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
  COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
  BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const {
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
  }

  int Add(CBitmap* pbmImage, CBitmap* pbmMask);
  int Add(CBitmap* pbmImage, COLORREF crMask);
  // The list copies the icon's picture; the caller still owns hIcon.
  int Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
  BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
  BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
  // An nImage of -1 appends instead of replacing.
  int Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
  // Makes a new icon, which the caller must destroy.
  HICON ExtractIcon(int nImage) { return ImageList_ExtractIcon(nullptr, m_hImageList, nImage); }
  // Works within this one list: ILCF_MOVE copies the source over the destination, ILCF_SWAP
  // exchanges the two.
  BOOL Copy(int iDst, int iSrc, UINT uFlags = ILCF_MOVE) {
    return ImageList_Copy(m_hImageList, iDst, m_hImageList, iSrc, uFlags);
  }
  BOOL SetOverlayImage(int nImage, int nOverlay) { return ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay); }

  BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
  BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle);
  // The list drawn is the one named in pimldp->himl, not this object's.
  BOOL DrawIndirect(IMAGELISTDRAWPARAMS* pimldp) { return ImageList_DrawIndirect(pimldp); }

  BOOL BeginDrag(int nImage, POINT ptHotSpot) {
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
  }
  static void PASCAL EndDrag() { ImageList_EndDrag(); }
  static BOOL PASCAL DragMove(POINT pt) { return ImageList_DragMove(pt.x, pt.y); }
  static BOOL PASCAL DragEnter(CWnd* pWndLock, POINT point);
  static BOOL PASCAL DragLeave(CWnd* pWndLock);
  // Shows or hides the drag image without locking the window, so that what lies beneath can be
  // redrawn.
  static BOOL PASCAL DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
  BOOL SetDragCursorImage(int nDrag, POINT ptHotSpot) {
    return ImageList_SetDragCursorImage(m_hImageList, nDrag, ptHotSpot.x, ptHotSpot.y);
  }
  // Wraps the system's drag list, usually in a temporary object, which must not be kept beyond the
  // current message.
  static CImageList* PASCAL GetDragImage(LPPOINT lpPoint, LPPOINT lpPointHotSpot) {
    return FromHandle(ImageList_GetDragImage(lpPoint, lpPointHotSpot));
  }
};
