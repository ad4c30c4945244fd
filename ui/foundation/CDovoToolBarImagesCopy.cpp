/*
 * Duplicates a strip of images, lends it out, or writes it to a bitmap file. CopyTo gives the
 * destination a bitmap of its own, while CopyTemp lets it share the handle and marks it as
 * borrowed and read-only. Those marks later make CopyTo refuse the borrowed strip as a destination
 * and Save refuse to write it. Save builds the whole DIB in memory before it opens the target, so
 * a failed conversion leaves an existing file untouched.
 */
#include <vector>

#include "ui/foundation/CDovoToolBarImages.h"

namespace {

constexpr WORD kBitmapFileType = 0x4D42;  // "BM"

// The bitmap as a packed DIB: header, colour table and bits, with the
// colour table mapped back to the standard colours so that a saved strip
// does not depend on the user's colour scheme.
bool BuildPackedDib(HBITMAP bitmap, std::vector<BYTE>& dib, DWORD& headerAndTable) {
  BITMAP info = {};
  if (::GetObject(bitmap, sizeof(info), &info) == 0) return false;
  const int bits = info.bmPlanes * info.bmBitsPixel;
  // A 4-bit bitmap gets 16 table entries; above 8 bits the pixels hold their colours themselves
  // and there is no table.
  const int colours = (bits <= 8) ? (1 << bits) : 0;
  headerAndTable = sizeof(BITMAPINFOHEADER) + colours * sizeof(RGBQUAD);
  // DIB rows are padded to 32 bits: 10 pixels of 24 bits are 240 bits, which gives (240 + 31) / 32
  // * 4 = 32 bytes.
  const DWORD imageSize = ((bits * info.bmWidth + 31) / 32 * 4) * info.bmHeight;
  dib.assign(headerAndTable + imageSize, 0);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = info.bmWidth;
  header->biHeight = info.bmHeight;
  header->biPlanes = 1;
  header->biBitCount = static_cast<WORD>(bits);
  header->biCompression = BI_RGB;
  HDC dc = ::CreateCompatibleDC(nullptr);
  HPALETTE oldPalette = ::SelectPalette(dc, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), FALSE);
  ::RealizePalette(dc);
  const int rows = ::GetDIBits(dc, bitmap, 0, info.bmHeight, dib.data() + headerAndTable,
                               reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS);
  ::SelectPalette(dc, oldPalette, FALSE);
  ::DeleteDC(dc);
  if (rows == 0) return false;
  header->biSizeImage = imageSize;
  auto* table = reinterpret_cast<RGBQUAD*>(dib.data() + sizeof(BITMAPINFOHEADER));
  for (int i = 0; i < colours; ++i) {
    COLORREF& entry = *reinterpret_cast<COLORREF*>(&table[i]);
    entry = CDovoToolBarImages::MapFromSysColor(entry, TRUE);
  }
  return true;
}

}  // namespace

BOOL CDovoToolBarImages::CopyTo(CDovoToolBarImages& destination) {
  // Refusing a self-copy matters because the destination is cleared before the source is read.
  if (destination.m_notOwner || &destination == this) return FALSE;
  if (destination.m_imageWell != nullptr) destination.Clear();
  if (m_imageWell != nullptr) {
    destination.m_imageWell = static_cast<HBITMAP>(::CopyImage(m_imageWell, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // The destination is left without a bitmap here, and the fields below keep their previous
    // values.
    if (destination.m_imageWell == nullptr) return FALSE;
  }
  destination.m_imageSize = m_imageSize;
  destination.m_destinationSize = m_destinationSize;
  destination.m_userImages = m_userImages;
  destination.m_filePath = m_filePath;
  destination.m_modified = m_modified;
  destination.m_count = m_count;
  destination.m_transparentColor = m_transparentColor;
  destination.m_readOnly = m_readOnly;
  destination.m_fade = m_fade;
  destination.m_bitsPerPixel = m_bitsPerPixel;
  destination.m_scale = m_scale;
  destination.m_unscaledImageSize = m_unscaledImageSize;
  destination.m_resourceIds = m_resourceIds;
  destination.m_resourceOffsets = m_resourceOffsets;
  destination.m_resourceInstances = m_resourceInstances;
  return TRUE;
}

void CDovoToolBarImages::CopyTemp(CDovoToolBarImages& destination) {
  destination.Clear();
  destination.m_notOwner = TRUE;
  destination.m_readOnly = TRUE;
  // Only the handle is shared, so the source strip must keep its bitmap for as long as the
  // borrower draws from it.
  destination.m_imageWell = m_imageWell;
  destination.m_imageSize = m_imageSize;
  destination.m_destinationSize = m_destinationSize;
  destination.m_userImages = m_userImages;
  destination.m_count = m_count;
  destination.m_bitsPerPixel = m_bitsPerPixel;
}

BOOL CDovoToolBarImages::Save(LPCTSTR path) {
  if (m_imageWell == nullptr || m_readOnly) return FALSE;
  const CString target = path != nullptr ? CString(path) : m_filePath;
  // Saving an unchanged strip to its own path succeeds without touching the disk.
  if (!m_modified && target == m_filePath) return TRUE;
  std::vector<BYTE> dib;
  DWORD headerAndTable = 0;
  if (!BuildPackedDib(m_imageWell, dib, headerAndTable)) return FALSE;
  BITMAPFILEHEADER header = {};
  header.bfType = kBitmapFileType;
  header.bfSize = static_cast<DWORD>(dib.size() + sizeof(header));
  // For a 4-bit strip the bits start at 14 + 40 + 16 * 4 = 118.
  header.bfOffBits = sizeof(header) + headerAndTable;
  CFile file;
  if (!file.Open(target, CFile::modeCreate | CFile::modeWrite)) return FALSE;
  file.Write(&header, sizeof(header));
  file.Write(dib.data(), static_cast<UINT>(dib.size()));
  file.Close();
  // CFile::Write throws on failure, so the flag is cleared only after both writes went through.
  m_modified = FALSE;
  return TRUE;
}
