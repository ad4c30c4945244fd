// New and edited user images of the appearance dialog: drawn in the image
// editor into a bitmap of the strip's image size, then put into the
// dialog's working copy of the strip.
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/menus/CButtonAppearanceDlg.h"
#include "ui/menus/CDovoImageEditDlg.h"
#include "ui/menus/CDovoToolbarCustomize.h"

namespace {

constexpr UINT kCantCreateImage = 16003;
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// Every pixel of a 32-bit bitmap opaque, then those of the colour clear.
void MakeOpaqueExcept(HBITMAP bitmap, const CSize& size, COLORREF transparent) {
  DIBSECTION section = {};
  if (::GetObjectW(bitmap, sizeof(section), &section) != sizeof(section) || section.dsBm.bmBits == nullptr) return;
  auto* pixels = static_cast<RGBQUAD*>(section.dsBm.bmBits);
  const int count = size.cx * size.cy;
  for (int index = 0; index < count; ++index) {
    RGBQUAD& pixel = pixels[index];
    pixel.rgbReserved = 255;
    if (RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue) == transparent) pixel = RGBQUAD{0, 0, 0, 0};
  }
}

// The strip's faded and disabled images follow its transparent colour.
void SetStripTransparentColor(CDovoToolBarImages& strip, COLORREF colour) {
  strip.SetTransparentColor(colour);
  strip.CreateStateImage(0);
  strip.CreateStateImage(1);
}

}  // namespace

HBITMAP CButtonAppearanceDlg::CreateImageBitmap(BOOL reportFailure) {
  const CSize size = m_workImages.GetImageSize();
  if (Is32BitStrip()) {
    void* bits = nullptr;
    return CDovoDrawManager::CreateBitmap32(size, &bits);
  }
  CClientDC screen(&m_wndImageList);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen.GetSafeHdc(), size.cx, size.cy);
  if (bitmap == nullptr && reportFailure) AfxMessageBox(CString(MAKEINTRESOURCE(kCantCreateImage)));
  return bitmap;
}

// An open Customize sheet may run its own editor.
BOOL CButtonAppearanceDlg::EditBitmap(CBitmap& bitmap) {
  if (g_pActiveCustomizeSheet != nullptr) {
    return g_pActiveCustomizeSheet->EditButtonImage(this, &bitmap, m_workImages.GetBitsPerPixel());
  }
  CDovoImageEditDlg editor(&bitmap, this, m_workImages.GetBitsPerPixel());
  return editor.DoModal() == IDOK;
}

void CButtonAppearanceDlg::OnNewImage() {
  CBitmap bitmap;
  if (!bitmap.Attach(CreateImageBitmap(TRUE))) return;
  const CSize size = m_workImages.GetImageSize();
  {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillRect(CRect(CPoint(0, 0), size), &dovoGlobalData.m_brushFace);
    dc.SelectObject(previous);
  }
  if (Is32BitStrip()) MakeOpaqueExcept(bitmap, size, static_cast<COLORREF>(-1));
  if (!EditBitmap(bitmap)) return;
  if (Is32BitStrip()) MakeOpaqueExcept(bitmap, size, dovoGlobalData.m_colorFace);
  const int image = m_workImages.AddImage(bitmap);
  if (image < 0) {
    AfxMessageBox(CString(MAKEINTRESOURCE(kCantCreateImage)));
    return;
  }
  m_bImagesChanged = TRUE;
  RebuildImageList();
  m_wndImageList.SelectButton(image);
}

void CButtonAppearanceDlg::OnEditImage() {
  if (m_iImage < 0) return;
  CBitmap bitmap;
  if (!bitmap.Attach(CreateImageBitmap(FALSE))) return;
  const CSize size = m_workImages.GetImageSize();
  // The image is drawn over light grey, the colour the editor shows as clear.
  const COLORREF transparent = m_workImages.GetTransparentColor();
  if (transparent != kLightGrey) SetStripTransparentColor(m_workImages, kLightGrey);
  {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(CPoint(0, 0), size), kLightGrey);
    if (Is32BitStrip()) MakeOpaqueExcept(bitmap, size, static_cast<COLORREF>(-1));
    CDovoImageDrawRecord record;
    if (m_workImages.PrepareDrawImage(record)) {
      m_workImages.Draw(&dc, 0, 0, m_iImage);
      m_workImages.EndDrawImage(record);
    }
    dc.SelectObject(previous);
  }
  if (transparent != kLightGrey) SetStripTransparentColor(m_workImages, transparent);
  if (!EditBitmap(bitmap)) return;
  if (Is32BitStrip()) MakeOpaqueExcept(bitmap, size, kLightGrey);
  if (!m_workImages.UpdateImage(m_iImage, bitmap)) return;
  m_bImagesChanged = TRUE;
  m_wndImageList.Invalidate();
}
