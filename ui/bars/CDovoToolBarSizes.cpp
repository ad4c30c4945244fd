/*
 * Holds the sizes that toolbars lay out and draw with: one set for bars on the shared image
 * strips, another for locked bars, which have strips of their own. The setters store a plain size
 * and one enlarged for large icons, and pass them on to the strips; the getters choose by
 * m_locked, m_largeIconScaling and m_menuMode. LoadToolBarEx sets the sizes before it loads
 * images. The shared strips and the map of default images last until CleanUp empties them.
 */
#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoUILibraryCleanUps.h"

namespace {

// Linked in with the shared strips that the application's exit clean-up empties.
const bool cleanUpAdded = (DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kToolBars, &CDovoToolBar::CleanUp), true);

// Adding a half before the cast cuts the fraction rounds sizes of zero or more to the nearest
// pixel: 23 * 1.25 = 28.75 gives 29.
int Round(double value) { return static_cast<int>(value + 0.5); }

CSize Scale(CSize size, double factor) { return CSize(Round(size.cx * factor), Round(size.cy * factor)); }

BOOL IsEmptySize(SIZE size) { return size.cx <= 0 || size.cy <= 0; }

}  // namespace

CDovoToolBar::ImageStrips& CDovoToolBar::SharedImages() {
  static ImageStrips strips;
  return strips;
}

// Maps a command ID to its index in the shared normal strip. LoadToolBarEx fills it, and a command
// loaded again takes the later index.
CMap<UINT, UINT, int, int>& CDovoToolBar::DefaultImages() {
  static CMap<UINT, UINT, int, int> images;
  return images;
}

// Exactly 1.0 when scaling is off, which callers test for.
double CDovoToolBar::GetImageScale() { return dovoGlobalData.m_scaleImagesByDpi ? dovoGlobalData.m_dpiScale : 1.0; }

// Refuses an empty size before anything has changed. With a large icon factor of 2, a 22x22 button
// and a 16x16 image become 44x44 and 32x32.
BOOL CDovoToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
  if (IsEmptySize(sizeButton) || IsEmptySize(sizeImage)) return FALSE;
  m_defaultButtonSize = m_scaledButtonSize = sizeButton;
  m_defaultImageSize = m_scaledImageSize = sizeImage;
  ImageStrips& shared = SharedImages();
  shared.normal.SetImageSize(m_defaultImageSize);
  shared.cold.SetImageSize(m_defaultImageSize);
  shared.disabled.SetImageSize(m_defaultImageSize);
  const CSize large = Scale(m_defaultImageSize, m_largeIconFactor);
  shared.large.SetImageSize(large);
  shared.largeCold.SetImageSize(large);
  shared.largeDisabled.SetImageSize(large);
  // The scaled sizes were just reset to the plain ones, so a second call does not enlarge them
  // twice.
  if (m_bLargeIcons) {
    m_scaledButtonSize = Scale(m_scaledButtonSize, m_largeIconFactor);
    m_scaledImageSize = Scale(m_scaledImageSize, m_largeIconFactor);
  }
  return TRUE;
}

BOOL CDovoToolBar::SetLockedSizes(SIZE sizeButton, SIZE sizeImage, BOOL noDpiScale) {
  if (IsEmptySize(sizeButton) || IsEmptySize(sizeImage)) return FALSE;
  m_lockedNoDpiScale = noDpiScale;
  m_lockedButtonSize = m_lockedScaledButtonSize = sizeButton;
  m_lockedImageSize = m_lockedScaledImageSize = sizeImage;
  // The menu strips are sized here too, whereas the shared ones get theirs from SetMenuSizes.
  for (CDovoToolBarImages* strip : {&m_lockedImages.normal, &m_lockedImages.cold, &m_lockedImages.disabled,
                                    &m_lockedImages.menu, &m_lockedImages.menuDisabled}) {
    strip->SetImageSize(m_lockedImageSize);
  }
  const CSize large = Scale(m_lockedImageSize, m_largeIconFactor);
  m_lockedImages.large.SetImageSize(large);
  m_lockedImages.largeCold.SetImageSize(large);
  m_lockedImages.largeDisabled.SetImageSize(large);
  if (m_bLargeIcons) {
    m_lockedScaledButtonSize = Scale(m_lockedScaledButtonSize, m_largeIconFactor);
    m_lockedScaledImageSize = Scale(m_lockedScaledImageSize, m_largeIconFactor);
  }
  return TRUE;
}

void CDovoToolBar::SetMenuSizes(SIZE sizeButton, SIZE sizeImage) {
  m_menuButtonSize = sizeButton;
  m_menuImageSize = sizeImage;
  SharedImages().menu.SetImageSize(sizeImage);
  SharedImages().menuDisabled.SetImageSize(sizeImage);
}

CSize CDovoToolBar::GetButtonSize() const {
  CSize size;
  if (m_locked) {
    size = m_largeIconScaling ? m_lockedScaledButtonSize : m_lockedButtonSize;
  } else {
    size = m_largeIconScaling ? m_scaledButtonSize : m_defaultButtonSize;
  }
  if (AllowLookButtonPadding()) size += CDovoVisualManager::GetInstance()->GetButtonExtraBorder();
  return size;
}

CSize CDovoToolBar::GetImageSize() const {
  if (m_locked) return m_largeIconScaling ? m_lockedScaledImageSize : m_lockedImageSize;
  return m_largeIconScaling ? m_scaledImageSize : m_defaultImageSize;
}

// A width of -1 means that no menu size was set.
CSize CDovoToolBar::GetMenuButtonSize() { return m_menuButtonSize.cx != -1 ? m_menuButtonSize : m_defaultButtonSize; }

CSize CDovoToolBar::GetMenuImageSize() {
  const CSize size = m_menuImageSize.cx != -1 ? m_menuImageSize : m_defaultImageSize;
  const double scale = GetImageScale();
  return scale == 1.0 ? size : Scale(size, scale);
}

int CDovoToolBar::GetRowHeight() const {
  // Text labels make all rows as tall as the tallest labelled button.
  if (m_bLabelRowValid) return m_nLabelRowHeight;
  int height = GetButtonSize().cy;
  // Menu mode leaves out the look's padding, which GetButtonSize may have added.
  if (m_menuMode) height = m_menuButtonSize.cy > 0 ? m_menuButtonSize.cy : m_defaultButtonSize.cy;
  // Text taller than the buttons would be cut.
  const int textHeight = IsHorizontal() ? dovoGlobalData.m_textHeight : dovoGlobalData.m_vertTextHeight;
  return std::max(height, textHeight);
}

int CDovoToolBar::GetColumnWidth() const {
  if (m_menuMode) return m_menuButtonSize.cx > 0 ? m_menuButtonSize.cx : m_defaultButtonSize.cx;
  return GetButtonSize().cx;
}

void CDovoToolBar::CleanUp() {
  ImageStrips& shared = SharedImages();
  for (CDovoToolBarImages* strip : {&shared.normal, &shared.cold, &shared.disabled, &shared.large, &shared.largeCold,
                                    &shared.largeDisabled, &shared.menu, &shared.menuDisabled}) {
    strip->Clear();
  }
  // The indices point into the strips just emptied, so they go with them. Locked strips belong to
  // their bars and are left alone.
  DefaultImages().RemoveAll();
  m_UsageCount.Reset();
  CDovoToolBarImages::CleanUp();
}
