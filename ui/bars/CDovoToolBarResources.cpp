#include <vector>

#include "ui/bars/CDovoToolBar.h"

namespace {

// RT_TOOLBAR: four 16-bit words (version, image width, image height, count)
// and then one command ID per position, 0 for a separator.
const LPCTSTR kToolBarResourceType = MAKEINTRESOURCE(241);
constexpr DWORD kHeaderWords = 4;
// Each button has a 3-pixel frame around its image.
constexpr int kButtonFrame = 6;

struct ToolBarResource {
  CSize imageSize;
  std::vector<UINT> ids;
};

// Reads a toolbar resource of the current resource module. A resource
// shorter than its count says is refused rather than read past its end.
BOOL ReadToolBarResource(UINT resourceId, ToolBarResource& resource) {
  HINSTANCE module = AfxGetResourceHandle();
  HRSRC found = ::FindResource(module, MAKEINTRESOURCE(resourceId), kToolBarResourceType);
  if (found == nullptr) return FALSE;
  HGLOBAL loaded = ::LoadResource(module, found);
  const auto* words = loaded != nullptr ? static_cast<const WORD*>(::LockResource(loaded)) : nullptr;
  const DWORD size = ::SizeofResource(module, found);
  if (words == nullptr || size < kHeaderWords * sizeof(WORD)) return FALSE;
  const WORD count = words[3];
  if (size < (kHeaderWords + count) * sizeof(WORD)) return FALSE;
  resource.imageSize = CSize(words[1], words[2]);
  resource.ids.assign(words + kHeaderWords, words + kHeaderWords + count);
  return TRUE;
}

int Round(double value) { return static_cast<int>(value + 0.5); }

// Loads a strip from a resource and has it remember the resource, so that
// it can load it again in new system colours. `add` appends to a shared
// strip; otherwise a bar's own strip is emptied first.
BOOL LoadStrip(CDovoToolBarImages& strip, UINT id, BOOL add) {
  if (!add) strip.Clear();
  return strip.Load(id, nullptr, TRUE);
}

// Loads every strip beside the normal one whose resource is given.
BOOL LoadOtherStrips(CDovoToolBar::ImageStrips& strips, const CDovoToolBar::ImageResourceSet& images, BOOL add) {
  const struct {
    UINT id;
    CDovoToolBarImages& strip;
  } others[] = {
      {images.cold, strips.cold},
      {images.menu, strips.menu},
      {images.disabled, strips.disabled},
      {images.menuDisabled, strips.menuDisabled},
      {images.largeNormal, strips.large},
      {images.largeCold, strips.largeCold},
      {images.largeDisabled, strips.largeDisabled},
  };
  for (const auto& other : others) {
    if (other.id != 0 && !LoadStrip(other.strip, other.id, add)) return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL CDovoToolBar::LoadBitmap(UINT normalId, UINT coldId, UINT menuId, BOOL locked, UINT disabledId,
                              UINT menuDisabledId) {
  ImageResourceSet images;
  images.normal = normalId;
  images.cold = coldId;
  images.menu = menuId;
  images.disabled = disabledId;
  images.menuDisabled = menuDisabledId;
  return LoadBitmapEx(images, locked);
}

BOOL CDovoToolBar::LoadToolBar(UINT resourceId, UINT coldId, UINT menuId, BOOL locked, UINT disabledId,
                               UINT menuDisabledId, UINT normalId) {
  ImageResourceSet images;
  images.normal = normalId;
  images.cold = coldId;
  images.menu = menuId;
  images.disabled = disabledId;
  images.menuDisabled = menuDisabledId;
  return LoadToolBarEx(resourceId, images, locked);
}

BOOL CDovoToolBar::LoadBitmapEx(const ImageResourceSet& images, BOOL locked) {
  m_locked = locked;
  return locked ? LoadLockedStrips(images) : LoadSharedStrips(images);
}

BOOL CDovoToolBar::LoadLockedStrips(const ImageResourceSet& images) {
  if (!LoadStrip(m_lockedImages.normal, images.normal, FALSE)) return FALSE;
  return LoadOtherStrips(m_lockedImages, images, FALSE);
}

BOOL CDovoToolBar::LoadSharedStrips(const ImageResourceSet& images) {
  ImageStrips& shared = SharedImages();
  if (!LoadStrip(shared.normal, images.normal, TRUE)) return FALSE;
  m_firstImage = shared.normal.GetResourceOffset(images.normal);
  return LoadOtherStrips(shared, images, TRUE);
}

BOOL CDovoToolBar::LoadToolBarEx(UINT resourceId, ImageResourceSet images, BOOL locked) {
  ToolBarResource resource;
  if (!ReadToolBarResource(resourceId, resource)) return FALSE;
  CSize buttonSize(resource.imageSize.cx + kButtonFrame, resource.imageSize.cy + kButtonFrame);
  const double scale = GetImageScale();
  if (!(locked ? m_lockedNoDpiScale : m_noDpiScale) && scale != 1.0) {
    buttonSize = CSize(Round(buttonSize.cx * scale), Round(buttonSize.cy * scale));
  }
  if (locked) {
    SetLockedSizes(buttonSize, resource.imageSize, m_lockedNoDpiScale);
  } else if (SharedImages().normal.GetScale() == 1.0) {
    // Once the shared strips were resized for the screen, their sizes stay.
    SetSizes(buttonSize, resource.imageSize);
  }
  if (images.normal == 0) images.normal = resourceId;
  // A bar loads its images once; reloading its resource keeps them.
  if (m_resourceId == 0 && !LoadBitmapEx(images, locked)) return FALSE;
  if (!m_locked) {
    int image = m_firstImage;
    for (const UINT id : resource.ids) {
      if (id != 0) DefaultImages()[id] = image++;
    }
  }
  m_resourceId = resourceId;
  const BOOL done = SetButtons(resource.ids.data(), static_cast<int>(resource.ids.size()), TRUE);
  if (!done) m_resourceId = 0;
  return done;
}

int CDovoToolBar::GetDefaultImage(UINT command) {
  int image = -1;
  return DefaultImages().Lookup(command, image) ? image : -1;
}

// The strips map the standard greys to the system colours when they load;
// loading them again follows a new colour scheme.
void CDovoToolBar::OnSysColorChange() {
  CDovoBaseToolBar::OnSysColorChange();
  dovoGlobalData.UpdateSysColors();
  CDovoVisualManager::GetInstance()->OnUpdateSystemColors();
  ResetImageColors();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CDovoToolBar::ResetImageColors() {
  for (ImageStrips* strips : {&SharedImages(), &m_lockedImages}) {
    for (CDovoToolBarImages* strip :
         {&strips->normal, &strips->cold, &strips->disabled, &strips->large, &strips->largeCold, &strips->largeDisabled,
          &strips->menu, &strips->menuDisabled}) {
      strip->Reload();
    }
  }
}
