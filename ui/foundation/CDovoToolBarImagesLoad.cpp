/*
 * Fills a strip from resources, files, single bitmaps or icons, and can load it again later.
 * Loaded bitmaps are brought into drawing form first: 32-bit pixels are premultiplied, and
 * shallower ones may have their greys mapped to system colours. Additions pass through AddImage,
 * which mirrors and rescales them as needed before AppendBitmap joins them to the strip. Resource
 * ids and the file path are remembered, so that Reload can repeat the work from the original
 * images.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoPngImage.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoAlphaPixels.h"
#include "ui/foundation/DovoBitmapCopy.h"

namespace {

// Zero means the handle is not a readable bitmap; both loaders treat that as failure.
int BitDepth(HBITMAP bitmap) {
  BITMAP info = {};
  if (::GetObject(bitmap, sizeof(info), &info) == 0) return 0;
  return info.bmBitsPixel;
}

// A bare file name is looked up beside the program; anything with a folder
// or drive part is taken as it stands.
CString ResolvePath(LPCTSTR path) {
  const CString given(path);
  if (given.FindOneOf(_T("\\/:")) >= 0) return given;
  TCHAR program[MAX_PATH] = {};
  ::GetModuleFileName(nullptr, program, MAX_PATH);
  CString folder(program);
  // Adding 1 keeps the backslash: "tools.bmp" with the program in "C:\App\" becomes
  // "C:\App\tools.bmp".
  return folder.Left(folder.ReverseFind(_T('\\')) + 1) + given;
}

}  // namespace

BOOL CDovoToolBarImages::Load(UINT id, HINSTANCE module, BOOL add) {
  return LoadImageResource(MAKEINTRESOURCE(id), module, add);
}

// A PNG resource of that name takes precedence over a bitmap resource. The caller owns the
// returned handle.
HBITMAP CDovoToolBarImages::LoadBitmapResource(LPCTSTR name, HINSTANCE module) const {
  CDovoPngImage png;
  if (png.LoadFromResource(name, module)) return static_cast<HBITMAP>(png.Detach());
  UINT flags = LR_CREATEDIBSECTION;
  if (m_mapTo3DColors && !dovoGlobalData.m_highContrastBlack) flags |= LR_LOADMAP3DCOLORS;
  if (module == nullptr) module = AfxGetResourceHandle();
  return static_cast<HBITMAP>(::LoadImage(module, name, IMAGE_BITMAP, 0, 0, flags));
}

BOOL CDovoToolBarImages::LoadImageResource(LPCTSTR name, HINSTANCE module, BOOL add) {
  if (!IsOwner() || name == nullptr) return FALSE;
  // A resource given by a string name has id 0; it is neither checked for duplicates nor
  // remembered for reloading.
  const UINT id = IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)) : 0;
  if (!add) {
    DeleteImageWell();
    m_resourceIds.clear();
    m_resourceInstances.clear();
    m_resourceOffsets.clear();
    m_bitsPerPixel = 0;
  } else if (id != 0 && m_resourceOffsets.count(id) != 0) {
    // Adding an id that is already in the strip succeeds without adding its images twice.
    return TRUE;
  }
  HBITMAP bitmap = LoadBitmapResource(name, module);
  if (bitmap == nullptr) return FALSE;
  const int depth = BitDepth(bitmap);
  if (depth == 0) {
    ::DeleteObject(bitmap);
    return FALSE;
  }
  if (depth >= 32) {
    // AlphaBlend expects colours already multiplied by their alpha.
    PreMultiply(bitmap);
  } else if ((depth > 8 && m_mapTo3DColors) || dovoGlobalData.m_highContrastBlack) {
    MapBmpTo3dColors(bitmap, FALSE);
  }
  // The strip is deepened before the new images join it, since AppendBitmap makes the joined
  // bitmap in the strip's format. It must also come before the next line, because UpgradeBitDepth
  // compares against the old m_bitsPerPixel.
  if (add && m_imageWell != nullptr && m_bitsPerPixel < depth) UpgradeBitDepth(bitmap);
  m_bitsPerPixel = std::max(m_bitsPerPixel, depth);
  if (add) {
    // Taken before AddImage raises the count: with 5 images present, the first image of this
    // resource gets index 5.
    if (id != 0) m_resourceOffsets[id] = m_count;
    AddImage(bitmap);
    if (id != 0) {
      m_resourceIds.push_back(id);
      m_resourceInstances.push_back(module);
    }
    ::DeleteObject(bitmap);
  } else {
    // Here the strip takes over the bitmap itself, whereas the add branch copies the pixels and
    // deletes it.
    m_imageWell = bitmap;
  }
  UpdateCount();
  DeleteDerivedImages();
  return TRUE;
}

BOOL CDovoToolBarImages::LoadFromFile(LPCTSTR path) {
  if (!IsOwner()) return FALSE;
  // The old strip is gone from here on, even if the file can't be loaded.
  DeleteImageWell();
  const CString fullPath = ResolvePath(path);
  HBITMAP bitmap = LoadFileImage(fullPath);
  if (bitmap == nullptr) return FALSE;
  const int depth = BitDepth(bitmap);
  if (depth == 0) {
    ::DeleteObject(bitmap);
    return FALSE;
  }
  m_imageWell = bitmap;
  m_userImages = TRUE;
  m_filePath = fullPath;
  const DWORD attributes = ::GetFileAttributes(fullPath);
  // INVALID_FILE_ATTRIBUTES has all its bits set, the read-only one included, so it is ruled out
  // first. The flag makes Save refuse the strip.
  m_readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  m_bitsPerPixel = depth;
  if (depth > 31) {
    PreMultiply(bitmap);
  } else if (depth > 8 && m_mapTo3DColors) {
    MapBmpTo3dColors(m_imageWell, FALSE);
  }
  UpdateCount();
  DeleteDerivedImages();
  return TRUE;
}

HBITMAP CDovoToolBarImages::LoadFileImage(const CString& path) const {
  if (path.Right(4).CompareNoCase(_T(".png")) == 0) {
    CDovoPngImage png;
    return png.LoadFromFile(path) ? static_cast<HBITMAP>(png.Detach()) : nullptr;
  }
  UINT flags = LR_LOADFROMFILE | LR_CREATEDIBSECTION;
  if (m_mapTo3DColors) flags |= LR_LOADMAP3DCOLORS;
  return static_cast<HBITMAP>(::LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, flags));
}

// The caller keeps ownership of the bitmap, as its pixels are copied into the strip. The result is
// the index of the last image, or -1.
int CDovoToolBarImages::AddImage(HBITMAP bitmap, BOOL takeDepth) {
  if (!IsOwner()) return -1;
  HBITMAP prepared = PrepareAddedBitmap(bitmap);
  const int index = AppendBitmap(prepared != nullptr ? prepared : bitmap, takeDepth);
  if (prepared != nullptr) ::DeleteObject(prepared);
  return index;
}

// Returns null when the bitmap can be added as it is, otherwise a new bitmap that the caller must
// delete.
HBITMAP CDovoToolBarImages::PrepareAddedBitmap(HBITMAP bitmap) const {
  HBITMAP mirrored = nullptr;
  if (s_rightToLeft) {
    // A copy is mirrored, so the caller's bitmap stays as it was.
    mirrored = static_cast<HBITMAP>(::CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (mirrored != nullptr) MirrorBitmap(mirrored, m_imageSize.cx);
  }
  HBITMAP added = mirrored != nullptr ? mirrored : bitmap;
  // A bitmap already as high as the rescaled images is taken to have the right size.
  if (m_scale == 1.0 || DovoBitmapSize(added).cy == m_imageSize.cy) return mirrored;
  // Images joining a rescaled strip are rescaled the same way first.
  CDovoToolBarImages unscaled;
  unscaled.SetImageSize(m_unscaledImageSize);
  unscaled.AppendBitmap(added, TRUE);
  unscaled.SmoothResize(m_scale);
  HBITMAP rescaled = unscaled.m_imageWell;
  // Detached, so that the rescaled bitmap outlives the temporary strip.
  unscaled.m_imageWell = nullptr;
  if (mirrored != nullptr) ::DeleteObject(mirrored);
  return rescaled;
}

int CDovoToolBarImages::AppendBitmap(HBITMAP bitmap, BOOL takeDepth) {
  const CSize added = CSize(DovoBitmapSize(bitmap));
  if (added.cx == 0) return -1;
  if (takeDepth) m_bitsPerPixel = BitDepth(bitmap);
  const CSize current = CSize(DovoBitmapSize(m_imageWell));
  // The existing strip fixes the height; anything lower down in a taller bitmap is cut off.
  const int height = m_imageWell != nullptr ? current.cy : added.cy;
  HDC screen = ::GetDC(nullptr);
  HDC target = ::CreateCompatibleDC(screen);
  HDC source = ::CreateCompatibleDC(screen);
  ::ReleaseDC(nullptr, screen);
  // The joined bitmap takes its format from what is selected here. A fresh memory device context
  // holds only a monochrome bitmap, so the selection has to come before CreateCompatibleBitmap.
  HGDIOBJ oldSource = ::SelectObject(source, m_imageWell != nullptr ? m_imageWell : bitmap);
  HBITMAP combined = ::CreateCompatibleBitmap(source, current.cx + added.cx, height);
  HGDIOBJ oldTarget = combined != nullptr ? ::SelectObject(target, combined) : nullptr;
  if (oldTarget != nullptr) {
    if (m_imageWell != nullptr) ::BitBlt(target, 0, 0, current.cx, height, source, 0, 0, SRCCOPY);
    ::SelectObject(source, bitmap);
    ::BitBlt(target, current.cx, 0, added.cx, added.cy, source, 0, 0, SRCCOPY);
    ::SelectObject(target, oldTarget);
  }
  ::SelectObject(source, oldSource);
  ::DeleteDC(source);
  ::DeleteDC(target);
  // The strip has not been touched yet, so a failure leaves it whole.
  if (oldTarget == nullptr) {
    if (combined != nullptr) ::DeleteObject(combined);
    return -1;
  }
  ReplaceImageWell(combined);
  m_modified = TRUE;
  UpdateCount();
  return m_count - 1;
}

BOOL CDovoToolBarImages::UpgradeBitDepth(HBITMAP bitmap) {
  if (m_imageWell == nullptr || bitmap == nullptr || BitDepth(bitmap) <= m_bitsPerPixel) return FALSE;
  HBITMAP upgraded = nullptr;
  if (BitDepth(bitmap) == 32) {
    // The key colour is passed on before it is dropped; from then on the strip relies on its alpha
    // channel.
    upgraded = CDovoDrawManager::CreateBitmap32FromBitmap(m_imageWell, m_transparentColor);
    m_transparentColor = static_cast<COLORREF>(-1);
  } else {
    upgraded = DovoCopyBitmapAs(m_imageWell, bitmap);
  }
  if (upgraded == nullptr) return FALSE;
  ReplaceImageWell(upgraded);
  m_bitsPerPixel = BitDepth(bitmap);
  return TRUE;
}

BOOL CDovoToolBarImages::PreMultiply(HBITMAP bitmap) { return PreMultiplyAlpha(bitmap, m_checkPremultiplied); }

BOOL CDovoToolBarImages::PreMultiplyAlpha(HBITMAP bitmap, BOOL checkFirst) {
  DIBSECTION section = {};
  // GetObject fills a whole DIBSECTION only for DIB sections; other bitmaps return a smaller size
  // and are refused, since their pixels can't be reached directly.
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(section), &section) != sizeof(section) ||
      section.dsBm.bmBitsPixel != 32 || section.dsBm.bmBits == nullptr) {
    return FALSE;
  }
  uint8_t* pixels = static_cast<uint8_t*>(section.dsBm.bmBits);
  const size_t count = static_cast<size_t>(section.dsBm.bmWidth) * section.dsBm.bmHeight;
  // Multiplying twice would darken the image: 200 at alpha 128 becomes about 100, and a second
  // pass would make it about 50.
  if (checkFirst && DovoIsPremultiplied(pixels, count)) return TRUE;
  DovoPremultiplyPixels(pixels, count);
  return TRUE;
}

void CDovoToolBarImages::Reload() {
  if (!IsOwner()) return;
  if (m_scale != 1.0) {
    // The scale goes back to 1.0 before anything is loaded, or PrepareAddedBitmap would rescale
    // the images that come in.
    m_scale = 1.0;
    m_bitsPerPixel = 0;
    if (m_savedTransparentColor != static_cast<COLORREF>(-1)) m_transparentColor = m_savedTransparentColor;
    m_savedTransparentColor = static_cast<COLORREF>(-1);
    m_imageSize = m_unscaledImageSize;
    m_unscaledImageSize = CSize(0, 0);
    m_destinationSize = CSize(0, 0);
    m_lastDrawRect.SetRectEmpty();
    m_sourcePart.SetRectEmpty();
  }
  if (m_imageWell != nullptr) {
    if (m_userImages) {
      const CString path = m_filePath;
      LoadFromFile(path);
    } else if (!m_resourceIds.empty()) {
      ReloadResources();
    } else {
      // A strip with neither a file nor remembered ids has no source to load from and keeps its
      // present bitmap.
      return;
    }
  }
  UpdateCount();
  // Resources came back through AddImage, which mirrors already.
  if (s_rightToLeft && m_userImages && m_imageWell != nullptr) MirrorBitmap(m_imageWell, m_imageSize.cx);
  DeleteDerivedImages();
  if (m_palePending) MakePale(m_palePercentage);
}

void CDovoToolBarImages::ReloadResources() {
  DeleteImageWell();
  m_bitsPerPixel = 0;
  // The lists are copied because LoadImageResource fills the members again during the loop. They
  // are emptied first, as an id still in m_resourceOffsets would be skipped as a duplicate.
  const std::vector<UINT> ids = m_resourceIds;
  const std::vector<HINSTANCE> modules = m_resourceInstances;
  m_resourceIds.clear();
  m_resourceInstances.clear();
  m_resourceOffsets.clear();
  for (size_t i = 0; i < ids.size(); ++i) LoadImageResource(MAKEINTRESOURCE(ids[i]), modules[i], TRUE);
}

int CDovoToolBarImages::AddIcon(HICON icon, BOOL alpha) {
  // Icons are drawn at the unscaled size, because AddImage rescales them afterwards.
  const CSize size = m_scale != 1.0 ? m_unscaledImageSize : m_imageSize;
  const bool withAlpha = icon != nullptr && alpha;
  HBITMAP bitmap = nullptr;
  CDC dc;
  CWindowDC screen(nullptr);
  if (!dc.CreateCompatibleDC(&screen)) return -1;
  if (withAlpha) {
    void* bits = nullptr;
    bitmap = CDovoDrawManager::CreateBitmap32(size, &bits);
  } else {
    bitmap = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
  }
  if (bitmap == nullptr) return -1;
  HGDIOBJ old = dc.SelectObject(static_cast<HGDIOBJ>(bitmap));
  // Without alpha the icon needs a solid ground, so its transparent parts take the face colour.
  if (!withAlpha) dc.FillRect(CRect(CPoint(0, 0), size), &dovoGlobalData.m_brushFace);
  dc.DrawState(CPoint(0, 0), size, icon, DST_ICON);
  dc.SelectObject(old);
  if (withAlpha) {
    m_bitsPerPixel = 32;
    PreMultiplyAlpha(bitmap, FALSE);
  }
  const int index = AddImage(bitmap);
  ::DeleteObject(bitmap);
  return index;
}
