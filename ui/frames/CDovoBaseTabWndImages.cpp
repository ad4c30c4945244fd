/*
 * Supplies the tabs' images from one of two sources: a list built from a bitmap resource and held
 * in m_Images, or a caller's handle that is merely stored in m_hImageList. Setting one drops the
 * other, and each successful change also updates the image size and the height of the strip.
 */
#include "ui/frames/CDovoBaseTabWnd.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoImageListDepth.h"

BOOL CDovoBaseTabWnd::SetImageList(UINT uiBitmapResId, int cx, COLORREF clrTransparent) {
  CBitmap bitmap;
  const LPCTSTR name = MAKEINTRESOURCE(uiBitmapResId);
  // LR_CREATEDIBSECTION keeps the colour depth of the resource, so bmBitsPixel below describes the
  // bitmap and not the display.
  if (!bitmap.Attach(
          ::LoadImage(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {
    return FALSE;
  }
  BITMAP info = {};
  bitmap.GetBitmap(&info);
  const BOOL masked = clrTransparent != static_cast<COLORREF>(-1);
  m_Images.DeleteImageList();
  m_ImagesGray.DeleteImageList();
  // The bitmap is one row of images, each cx wide and as high as the bitmap: 64 by 16 with cx 16
  // gives four.
  if (!m_Images.Create(cx, info.bmHeight, DovoImageListColourFlags(info.bmBitsPixel) | (masked ? ILC_MASK : 0), 0, 0)) {
    return FALSE;
  }
  if (masked) {
    m_Images.Add(&bitmap, clrTransparent);
  } else {
    m_Images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
  }
  m_hImageList = nullptr;
  m_sizeImage = CSize(cx, info.bmHeight);
  CalcTabsHeight();
  return TRUE;
}

BOOL CDovoBaseTabWnd::SetImageList(HIMAGELIST hImageList) {
  int cx = 0;
  int cy = 0;
  // Checked before anything is deleted, so a bad handle leaves the present images in use.
  if (hImageList == nullptr || !::ImageList_GetIconSize(hImageList, &cx, &cy)) return FALSE;
  m_Images.DeleteImageList();
  m_ImagesGray.DeleteImageList();
  m_hImageList = hImageList;
  m_sizeImage = CSize(cx, cy);
  CalcTabsHeight();
  return TRUE;
}

void CDovoBaseTabWnd::ClearImageList() {
  m_Images.DeleteImageList();
  m_ImagesGray.DeleteImageList();
  m_hImageList = nullptr;
  m_sizeImage = CSize(0, 0);
  CalcTabsHeight();
}

const CImageList* CDovoBaseTabWnd::GetImageList() const {
  // FromHandle may return a temporary MFC object, so callers should use the pointer at once and
  // not keep it.
  if (m_Images.GetSafeHandle() == nullptr) return CImageList::FromHandle(m_hImageList);
  return &m_Images;
}

BOOL CDovoBaseTabWnd::HasImage(int iTab) const {
  if (!IsTabIndex(iTab)) return FALSE;
  const CDovoTabInfo& tab = *m_arTabs[iTab];
  // A tab's own icon needs no image list.
  if (tab.m_hIcon != nullptr) return TRUE;
  return GetImageList() != nullptr && GetImageList()->GetSafeHandle() != nullptr &&
         tab.m_uiIcon != static_cast<UINT>(-1);
}
