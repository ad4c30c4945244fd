#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr DWORD kTransparentStyle = 0x8000;  // TBSTYLE_TRANSPARENT
constexpr int kRowGap = 5;

BOOL HoldsImages(const CDovoToolBarImages* pImages) { return pImages != nullptr && pImages->GetCount() > 0; }

// The strip's images stand on the button face, which the system colours
// may have changed since its faded and disabled images were made.
void FollowButtonFace(CDovoToolBarImages& images) {
  const COLORREF face = dovoGlobalData.m_colorFace;
  if (images.GetTransparentColor() == face) return;
  images.SetTransparentColor(face);
  images.CreateStateImage(0);
  images.CreateStateImage(1);
}

CSize Scaled(CSize size, double scale) {
  return CSize(static_cast<int>(size.cx * scale + 0.5), static_cast<int>(size.cy * scale + 0.5));
}

// The strips of one paint, each chosen for the bar's locking and icon size.
struct Strips {
  CDovoToolBarImages* normal;
  CDovoToolBarImages* cold;
  CDovoToolBarImages* disabled;
  CDovoToolBarImages* menu;
  CDovoToolBarImages* menuDisabled;
};

Strips ChooseStrips(const CDovoToolBar& bar, CDovoToolBar::ImageStrips& images) {
  return {bar.SelectImageStrip(&images.normal, &images.large), bar.SelectImageStrip(&images.cold, &images.largeCold),
          bar.SelectImageStrip(&images.disabled, &images.largeDisabled), &images.menu, &images.menuDisabled};
}

// The strip a button draws from; `fromDisabled` tells that it shows the
// disabled state already, so the button does not grey it again.
CDovoToolBarImages* StripFor(const CDovoToolBar& bar, const Strips& strips, const CDovoToolbarButton& button,
                             BOOL bHighlighted, BOOL& fromDisabled) {
  fromDisabled = FALSE;
  // Without a user strip a user-image button has no image to show.
  if (button.m_bUserButton && button.m_iUserImage >= 0) return CDovoToolBar::m_pUserImages;
  const BOOL disabledNow = (button.m_nStyle & TBBS_DISABLED) != 0 && !CDovoToolBar::IsCustomizeMode();
  if (bar.IsMenuMode()) {
    if (disabledNow && HoldsImages(strips.menuDisabled)) {
      fromDisabled = TRUE;
      return strips.menuDisabled;
    }
    if (HoldsImages(strips.menu)) return strips.menu;
  }
  if (disabledNow && HoldsImages(strips.disabled)) {
    fromDisabled = TRUE;
    return strips.disabled;
  }
  // Cold images are for buttons at rest: never for a hot, pressed or open one.
  const BOOL atRest = !bHighlighted && (button.m_nStyle & TBBS_PRESSED) == 0 && !button.IsDroppedDown();
  if (!bar.IsMenuMode() && atRest && HoldsImages(strips.cold)) return strips.cold;
  return strips.normal;
}

// Keeps one strip prepared at a time: switching ends the drawing scope of
// the old strip before the new one starts.
class PreparedStrip {
 public:
  PreparedStrip(CSize imageSize, double scale, BOOL fade) : m_imageSize(imageSize), m_scale(scale), m_fade(fade) {}
  ~PreparedStrip() { Release(); }
  PreparedStrip(const PreparedStrip&) = delete;
  PreparedStrip& operator=(const PreparedStrip&) = delete;

  BOOL Prepare(CDovoToolBarImages* pImages) {
    Release();
    FollowButtonFace(*pImages);
    if (m_scale != 1.0 && pImages->GetScale() == 1.0) pImages->SmoothResize(m_scale);
    if (!pImages->PrepareDrawImage(m_record, m_imageSize, m_fade)) return FALSE;
    m_pImages = pImages;
    return TRUE;
  }
  void Release() {
    if (m_pImages == nullptr) return;
    m_pImages->EndDrawImage(m_record);
    m_record = CDovoImageDrawRecord();
    m_pImages = nullptr;
  }
  CDovoToolBarImages* Get() const { return m_pImages; }

 private:
  CDovoToolBarImages* m_pImages = nullptr;
  CDovoImageDrawRecord m_record;
  CSize m_imageSize;
  double m_scale;
  BOOL m_fade;
};

// The strips draw on glass exactly while a bar on glass paints.
class GlassScope {
 public:
  explicit GlassScope(BOOL onGlass) : m_saved(CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoToolBarImages::SetDrawingOnGlass(onGlass);
  }
  ~GlassScope() { CDovoToolBarImages::SetDrawingOnGlass(m_saved); }
  GlassScope(const GlassScope&) = delete;
  GlassScope& operator=(const GlassScope&) = delete;

 private:
  BOOL m_saved;
};

// The look's fade option as it was before the paint comes back after it.
class FadeScope {
 public:
  explicit FadeScope(CDovoVisualManager& look) : m_look(look), m_saved(look.m_bFadeInactiveImage) {}
  ~FadeScope() { m_look.m_bFadeInactiveImage = m_saved; }
  FadeScope(const FadeScope&) = delete;
  FadeScope& operator=(const FadeScope&) = delete;

 private:
  CDovoVisualManager& m_look;
  BOOL m_saved;
};

class FontScope {
 public:
  FontScope(CDC& dc, CFont* pFont) : m_dc(dc), m_pSaved(pFont) {}
  ~FontScope() {
    if (m_pSaved != nullptr) m_dc.SelectObject(m_pSaved);
  }
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  CDC& m_dc;
  CFont* m_pSaved;
};

}  // namespace

BOOL CDovoToolBar::IsButtonHighlighted(int iButton) const {
  if (m_bCustomizeMode && !m_locked) return FALSE;
  if (m_menuMode) return iButton == m_iHighlighted;
  // While a button is held down only it looks highlighted.
  if (m_pressedIndex >= 0 && iButton != m_pressedIndex) return FALSE;
  return iButton == m_iHighlighted || iButton == m_pressedIndex;
}

CDovoToolBarImages* CDovoToolBar::SelectImageStrip(CDovoToolBarImages* pNormal, CDovoToolBarImages* pLarge) const {
  return m_bLargeIcons && !m_menuMode && HoldsImages(pLarge) ? pLarge : pNormal;
}

BOOL CDovoToolBar::DrawButton(CDC* pDC, CDovoToolbarButton* pButton, CDovoToolBarImages* pImages, BOOL bHighlighted,
                              BOOL bDrawDisabledImages) {
  if (!pButton->m_bVisible || pButton->m_bIsHidden || !pDC->RectVisible(pButton->m_rect)) return TRUE;
  const BOOL bCustomize = m_bCustomizeMode && !m_bAltCustomizeMode && !m_locked;
  pButton->OnDraw(pDC, pButton->m_rect, pImages, IsHorizontal(), bCustomize, bHighlighted, m_bDrawButtonBorders,
                  m_bGrayDisabledButtons && !bDrawDisabledImages);
  return TRUE;
}

void CDovoToolBar::DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) {
  CDovoVisualManager::GetInstance()->OnDrawSeparator(pDC, this, rect, bHorz);
}

void CDovoToolBar::GetSeparatorRect(CDovoToolbarButton* pButton, CRect& rect, BOOL bHorz) const {
  rect = pButton->m_rect;
  if (!bHorz || !pButton->m_bWrap) return;
  // A separator that ends a row spans the gap below the row.
  CRect client;
  GetClientRect(client);
  rect = CRect(client.left, pButton->m_rect.bottom, client.right, pButton->m_rect.bottom + kRowGap);
}

CSize CDovoToolBar::GetPaintImageSize(double scale) const {
  if (m_menuMode) return GetMenuImageSize();
  return scale == 1.0 ? GetImageSize() : Scaled(GetImageSize(), scale);
}

void CDovoToolBar::DoPaint(CDC* pDCPaint) {
  GlassScope glass(IsOnGlass());
  CRect clip;
  pDCPaint->GetClipBox(clip);
  CRect client;
  GetClientRect(client);
  const BOOL bHorz = IsHorizontal();
  CDovoMemDC memDC(*pDCPaint, this);
  CDC& dc = memDC.GetDrawDC();

  CDovoVisualManager* pLook = CDovoVisualManager::GetInstance();
  if ((GetStyle() & kTransparentStyle) != 0) {
    m_ncImpl.DrawParentBackground(&dc);
  } else {
    pLook->OnFillBarBackground(&dc, this, client, clip, FALSE);
  }
  OnFillBackground(&dc);
  dc.SetTextColor(dovoGlobalData.m_colorBtnText);
  dc.SetBkMode(TRANSPARENT);

  const double scale = (m_locked ? m_lockedNoDpiScale : m_noDpiScale) ? 1.0 : GetImageScale();
  const Strips strips = ChooseStrips(*this, m_locked ? m_lockedImages : SharedImages());
  const BOOL drawable = strips.normal->GetImageWell() != nullptr;
  FadeScope fade(*pLook);
  PreparedStrip prepared(GetPaintImageSize(scale), scale, pLook->m_bFadeInactiveImage);
  if (drawable && !prepared.Prepare(strips.normal)) return;
  // A menu's rows read across whichever way its bar stands.
  FontScope font(dc, bHorz || m_menuMode ? SelectDefaultFont(&dc) : dc.SelectObject(&dovoGlobalData.m_fontVertDown));
  // Cold images show the inactive look already.
  if (HoldsImages(strips.cold)) pLook->m_bFadeInactiveImage = FALSE;

  int iButton = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++iButton) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr) break;
    if (pButton->IsSeparator()) {
      PaintSeparator(dc, *pButton, clip, bHorz);
      continue;
    }
    CRect common;
    if (!common.IntersectRect(pButton->m_rect, clip) || !dc.RectVisible(pButton->m_rect)) continue;
    const BOOL bHighlighted = IsButtonHighlighted(iButton);
    BOOL fromDisabled = FALSE;
    CDovoToolBarImages* pImages = nullptr;
    if (drawable) {
      CDovoToolBarImages* pChosen = StripFor(*this, strips, *pButton, bHighlighted, fromDisabled);
      OnChangeImageStrip(pButton, pChosen);
      if (pChosen != nullptr && pChosen != prepared.Get()) prepared.Prepare(pChosen);
      pImages = pChosen != nullptr ? prepared.Get() : nullptr;
    }
    DrawButton(&dc, pButton, pImages, bHighlighted, fromDisabled);
  }

  // Buttons removed since the selection was made leave it pointing nowhere.
  if (m_selectedIndex >= m_Buttons.GetCount()) m_selectedIndex = -1;
  DrawSelectionFrame(dc);
  if (m_bCustomizeMode && m_dropIndex >= 0 && !m_locked) DrawDragMarker(&dc);
}

void CDovoToolBar::PaintSeparator(CDC& dc, CDovoToolbarButton& separator, const CRect& clip, BOOL bHorz) {
  CRect rect;
  GetSeparatorRect(&separator, rect, bHorz);
  CRect common;
  if (separator.m_bIsHidden || !common.IntersectRect(rect, clip)) return;
  // The separator that wraps a horizontal bar lies across the row gap.
  DrawSeparator(&dc, rect, bHorz && !separator.m_bWrap);
}

void CDovoToolBar::DrawSelectionFrame(CDC& dc) {
  if (!m_bCustomizeMode && !m_bAltCustomizeMode) return;
  if (m_selectedIndex < 0 || m_locked || m_pSelectedToolBar != this) return;
  CDovoToolbarButton* pButton = GetButton(m_selectedIndex);
  if (pButton == nullptr || !pButton->CanBeStored()) return;
  CRect rect = pButton->m_rect;
  const COLORREF colour = dovoGlobalData.m_colorBarText;
  dc.Draw3dRect(rect, colour, colour);
  rect.DeflateRect(1, 1);
  dc.Draw3dRect(rect, colour, colour);
}
