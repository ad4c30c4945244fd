/*
 * Hands images to other parts of Windows as icons, image lists, clipboard bitmaps and regions, and
 * builds a strip from an image list. The exports work on duplicates or fresh drawings, so the
 * strip keeps its own bitmap. Import goes the other way through icons, each of which AddIcon
 * appends to the strip.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoImageListDepth.h"

namespace {

// A copy of the bitmap that an image list may take over.
HBITMAP Duplicate(HBITMAP bitmap) { return static_cast<HBITMAP>(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)); }

}  // namespace

HICON CDovoToolBarImages::ExtractIcon(int index) {
  if (index < 0 || index >= m_count) return nullptr;
  // At 32 bits the alpha channel carries the transparency, so the list is made without a mask.
  const bool alpha = m_bitsPerPixel == 32;
  CImageList list;
  if (!list.Create(m_imageSize.cx, m_imageSize.cy, DovoImageListColourFlags(m_bitsPerPixel) | (alpha ? 0 : ILC_MASK), 0,
                   0)) {
    return nullptr;
  }
  CBitmap copy;
  if (!copy.Attach(Duplicate(m_imageWell))) return nullptr;
  const COLORREF mask =
      m_transparentColor == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorFace : m_transparentColor;
  if (alpha) {
    list.Add(&copy, static_cast<CBitmap*>(nullptr));
  } else {
    list.Add(&copy, mask);
  }
  // The icon does not depend on the local list, which is destroyed on return; the caller must
  // destroy the icon.
  return ::ImageList_GetIcon(list, index, ILD_NORMAL);
}

BOOL CDovoToolBarImages::ExportToImageList(CImageList& list) {
  BITMAP info = {};
  if (m_imageWell == nullptr || ::GetObject(m_imageWell, sizeof(info), &info) == 0) return FALSE;
  list.DeleteImageList();
  // Depths outside 8 to 32, such as 1 or 4 bits, use a 16-colour list.
  const UINT colours =
      (m_bitsPerPixel >= 8 && m_bitsPerPixel <= 32) ? DovoImageListColourFlags(m_bitsPerPixel) : ILC_COLOR4;
  if (!list.Create(m_imageSize.cx, m_imageSize.cy, colours | ILC_MASK, 0, 0)) return FALSE;
  CBitmap copy;
  if (!copy.Attach(Duplicate(m_imageWell))) return FALSE;
  list.Add(&copy, m_transparentColor == static_cast<COLORREF>(-1) ? dovoGlobalData.m_colorFace : m_transparentColor);
  return TRUE;
}

BOOL CDovoToolBarImages::CreateFromImageList(const CImageList& list) {
  Clear();
  IMAGEINFO info = {};
  // The first image sets the size for the whole strip. An empty list leaves the strip cleared and
  // still counts as success.
  if (list.GetImageCount() > 0 && list.GetImageInfo(0, &info)) SetImageSize(CRect(info.rcImage).Size());
  for (int i = 0; i < list.GetImageCount(); ++i) {
    HICON icon = ::ImageList_GetIcon(list, i, ILD_NORMAL);
    AddIcon(icon, m_bitsPerPixel == 32);
    ::DestroyIcon(icon);
  }
  return TRUE;
}

BOOL CDovoToolBarImages::CopyImageToClipboard(int index) {
  CWindowDC screen(nullptr);
  CDC memory;
  CBitmap bitmap;
  if (!memory.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, m_imageSize.cx, m_imageSize.cy)) {
    AfxMessageBox(_T("Can't copy bitmap image into the clipboard!"));
    return FALSE;
  }
  CBitmap* previous = memory.SelectObject(&bitmap);
  // The face colour fills in behind transparent pixels before the image is drawn over it.
  memory.FillRect(CRect(CPoint(0, 0), m_imageSize), &dovoGlobalData.m_brushFace);
  DrawEx(&memory, CRect(CPoint(0, 0), m_imageSize), index);
  // The bitmap must be out of the device context before the clipboard takes it.
  memory.SelectObject(previous);
  CWnd* main = AfxGetMainWnd();
  if (!::OpenClipboard(main != nullptr ? main->GetSafeHwnd() : nullptr)) {
    AfxMessageBox(_T("Can't copy bitmap image into the clipboard!"));
    return FALSE;
  }
  const bool placed = ::EmptyClipboard() && ::SetClipboardData(CF_BITMAP, bitmap.GetSafeHandle()) != nullptr;
  ::CloseClipboard();
  // Ownership has not passed on failure, so the CBitmap destructor still frees the bitmap.
  if (!placed) {
    AfxMessageBox(_T("Can't copy bitmap image into the clipboard!"));
    return FALSE;
  }
  bitmap.Detach();  // the clipboard owns it now
  return TRUE;
}

// Starts from the full rectangle and cuts out each pixel that equals the transparent colour
// exactly. That costs one region operation per such pixel, so large bitmaps are slow. The caller
// owns the returned region.
HRGN CDovoToolBarImages::CreateRegionFromImage(HBITMAP bitmap, COLORREF transparent) {
  BITMAP info = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0) return nullptr;
  HRGN region = ::CreateRectRgn(0, 0, info.bmWidth, info.bmHeight);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  for (int y = 0; y < info.bmHeight; ++y) {
    for (int x = 0; x < info.bmWidth; ++x) {
      if (::GetPixel(dc, x, y) != transparent) continue;
      HRGN pixel = ::CreateRectRgn(x, y, x + 1, y + 1);
      ::CombineRgn(region, region, pixel, RGN_DIFF);
      ::DeleteObject(pixel);
    }
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return region;
}
