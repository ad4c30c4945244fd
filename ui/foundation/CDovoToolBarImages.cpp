/*
 * Manages the bitmaps of an image strip and the drawing resources that all strips share. The first
 * strip built creates the two memory DCs and looks up the blending functions; CleanUp releases
 * them and resets the state, so a later use creates them again. The faded, shadow and grey images
 * are made from the strip bitmap, so code that changes the bitmap or the transparent colour must
 * drop or rebuild them. A strip that is not the owner leaves its bitmaps alone on destruction and
 * in Clear.
 */
#include "ui/foundation/CDovoToolBarImages.h"

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoSystemLibrary.h"

BOOL CDovoToolBarImages::s_drawOnGlass = FALSE;
BOOL CDovoToolBarImages::s_rightToLeft = FALSE;

namespace {

// Class-wide: the two memory DCs that every strip draws through and the
// optional blending entry points.
struct ClassState {
  bool created = false;
  HDC imageDC = nullptr;
  HDC maskDC = nullptr;
  HMODULE msimg32 = nullptr;
  CDovoToolBarImages::AlphaBlendFunction alphaBlend = nullptr;
  CDovoToolBarImages::TransparentBltFunction transparentBlt = nullptr;
};

// A local static is built on the first call, so strips constructed during static initialisation
// find it ready.
ClassState& State() {
  static ClassState state;
  return state;
}

}  // namespace

void CDovoToolBarImages::EnsureClassState() {
  ClassState& state = State();
  if (state.created) return;
  state.imageDC = ::CreateCompatibleDC(nullptr);
  state.maskDC = ::CreateCompatibleDC(nullptr);
  if (state.imageDC == nullptr || state.maskDC == nullptr) AfxThrowResourceException();
  // Set only once both DCs exist, so a call after a failure tries again.
  state.created = true;
  LoadBlendFunctions();
}

void CDovoToolBarImages::LoadBlendFunctions() {
  ClassState& state = State();
  // Gives back the module of an earlier call, so repeated calls do not pile up references.
  // Function pointers fetched before should be fetched again.
  if (state.msimg32 != nullptr) ::FreeLibrary(state.msimg32);
  state.msimg32 = DovoLoadSystemLibrary(L"msimg32.dll");
  DovoLookUpFunction(state.msimg32, "AlphaBlend", state.alphaBlend);
  // Cleared first because the lookup below may be skipped, which would leave a pointer into the
  // released module.
  state.transparentBlt = nullptr;
  if (!dovoGlobalData.m_isWin9x) DovoLookUpFunction(state.msimg32, "TransparentBlt", state.transparentBlt);
}

CDovoToolBarImages::CDovoToolBarImages() { EnsureClassState(); }

CDovoToolBarImages::~CDovoToolBarImages() {
  if (IsOwner()) {
    DeleteImageWell();
    DeleteDerivedImages();
  }
}

CDovoToolBarImages::AlphaBlendFunction CDovoToolBarImages::GetAlphaBlend() {
  EnsureClassState();
  return State().alphaBlend;
}

CDovoToolBarImages::TransparentBltFunction CDovoToolBarImages::GetTransparentBlt() {
  EnsureClassState();
  return State().transparentBlt;
}

HDC CDovoToolBarImages::ImageDC() { return State().imageDC; }

HDC CDovoToolBarImages::MaskDC() { return State().maskDC; }

void CDovoToolBarImages::CleanUp() {
  ClassState& state = State();
  if (state.imageDC != nullptr) ::DeleteDC(state.imageDC);
  if (state.maskDC != nullptr) ::DeleteDC(state.maskDC);
  if (state.msimg32 != nullptr) ::FreeLibrary(state.msimg32);
  state = ClassState();
}

void CDovoToolBarImages::DeleteImageWell() {
  if (m_imageWell != nullptr) ::DeleteObject(m_imageWell);
  m_imageWell = nullptr;
}

void CDovoToolBarImages::DeleteDerivedImages() {
  for (HBITMAP* image : {&m_fadedImage, &m_shadowImage, &m_grayImage}) {
    if (*image != nullptr) ::DeleteObject(*image);
    *image = nullptr;
  }
}

// Takes over the bitmap, which must not be the current one, since that is deleted first. The image
// count is not recalculated here.
void CDovoToolBarImages::ReplaceImageWell(HBITMAP bitmap) {
  DeleteImageWell();
  m_imageWell = bitmap;
  DeleteDerivedImages();
}

// Columns that do not fill an image are ignored: a bitmap 100 wide with images of 16 counts 6. The
// width check also prevents a division by zero.
void CDovoToolBarImages::UpdateCount() {
  BITMAP info = {};
  if (m_imageWell == nullptr || m_imageSize.cx <= 0 || ::GetObject(m_imageWell, sizeof(info), &info) == 0) {
    m_count = 0;
    return;
  }
  m_count = info.bmWidth / m_imageSize.cx;
}

// The transparent colour and the loading options survive, as does the image size of an unscaled
// strip.
void CDovoToolBarImages::Clear() {
  if (!IsOwner()) return;
  DeleteImageWell();
  DeleteDerivedImages();
  m_palePending = FALSE;
  m_palePercentage = 0;
  m_resourceIds.clear();
  m_resourceInstances.clear();
  m_resourceOffsets.clear();
  m_filePath.Empty();
  m_userImages = FALSE;
  m_count = 0;
  m_modified = FALSE;
  m_bitsPerPixel = 0;
  // A scaled strip returns to its original image size; at scale 1.0 the saved size is not used, as
  // it may be 0, 0.
  if (m_scale != 1.0) {
    m_imageSize = m_unscaledImageSize;
    m_unscaledImageSize = CSize(0, 0);
    m_scale = 1.0;
  }
}

void CDovoToolBarImages::FillDitheredRect(CDC* dc, const RECT& rect) {
  // On glass only the colour of the light brush is used, through the draw manager instead of
  // FillRect.
  if (s_drawOnGlass) {
    LOGBRUSH brush = {};
    dovoGlobalData.m_brushLight.GetLogBrush(&brush);
    CDovoDrawManager(*dc).DrawRect(rect, brush.lbColor, static_cast<COLORREF>(-1));
    return;
  }
  dc->FillRect(&rect, &dovoGlobalData.m_brushLight);
}

BOOL CDovoToolBarImages::IsAlphaBlendSupported() { return dovoGlobalData.m_layeredWindowsSupported; }

void CDovoToolBarImages::SetSingleImage(BOOL rebuild) {
  BITMAP info = {};
  if (m_imageWell == nullptr || ::GetObject(m_imageWell, sizeof(info), &info) == 0) return;
  m_imageSize = CSize(info.bmWidth, info.bmHeight);
  m_count = 1;
  // With rebuild, the faded and shadow images are made anew, while the grey one is only dropped.
  if (!rebuild) return;
  CreateStateImage(0);
  CreateStateImage(1);
  if (m_grayImage != nullptr) ::DeleteObject(m_grayImage);
  m_grayImage = nullptr;
}

// Derived images that were never made stay unmade; callers that need them call CreateStateImage
// themselves.
void CDovoToolBarImages::SetTransparentColor(COLORREF color) {
  if (color == m_transparentColor) return;
  m_transparentColor = color;
  if (m_fadedImage != nullptr) CreateStateImage(0);
  if (m_shadowImage != nullptr) CreateStateImage(1);
  if (m_grayImage != nullptr) CreateStateImage(2);
}

BOOL CDovoToolBarImages::UpdateImage(int index, HBITMAP bitmap) {
  if (!IsOwner() || !m_userImages || m_imageWell == nullptr || bitmap == nullptr || index < 0 || index >= m_count) {
    return FALSE;
  }
  HDC target = ::CreateCompatibleDC(nullptr);
  HDC source = ::CreateCompatibleDC(nullptr);
  // GDI lets a bitmap be selected into one DC at a time, so neither bitmap may be selected
  // elsewhere during the copy. Slot 2 of a strip with images 16 wide starts at column 32.
  HGDIOBJ oldTarget = ::SelectObject(target, m_imageWell);
  HGDIOBJ oldSource = ::SelectObject(source, bitmap);
  ::BitBlt(target, index * m_imageSize.cx, 0, m_imageSize.cx, m_imageSize.cy, source, 0, 0, SRCCOPY);
  ::SelectObject(target, oldTarget);
  ::SelectObject(source, oldSource);
  ::DeleteDC(target);
  ::DeleteDC(source);
  m_modified = TRUE;
  // The derived images still show the old slot, so they are discarded.
  DeleteDerivedImages();
  return TRUE;
}
