/*
 * Shows the selected item of a gallery beside an arrow on a push button, and opens the gallery as
 * a popup below it. The items, images and selection live in m_menu, a ribbon element that the
 * control fills and sets up anew at each opening. Commands go to the control's parent. The face is
 * painted by the same element that draws the popup's rows, so colours and flags changed for it are
 * put back afterwards.
 */
#include "ui/ribbon/CDovoRibbonComboGalleryCtrl.h"

#include <memory>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

IMPLEMENT_DYNCREATE(CDovoRibbonComboGalleryCtrl, CDovoMenuButton)

namespace {

constexpr UINT kGlyphArrowDown = 13;
constexpr UINT kGlyphArrowRight = 14;

}  // namespace

// One icon to a row with text beside it makes the gallery a plain list.
CDovoRibbonComboGalleryCtrl::CDovoRibbonComboGalleryCtrl() {
  m_menu.SetIconsInRow(1);
  m_menu.m_bTextItems = TRUE;
  m_bDrawFocus = FALSE;
}

void CDovoRibbonComboGalleryCtrl::SetImages(UINT uiImagesResID, int nImageWidth) {
  m_menu.Clear();
  if (uiImagesResID == 0) return;
  CDovoToolBarImages& images = m_menu.GetImages();
  if (!images.Load(uiImagesResID)) return;
  BITMAP strip = {};
  ::GetObject(images.GetImageWell(), sizeof(strip), &strip);
  // The strip's height gives the image height and the width comes from the caller: a 64 x 16 strip
  // with a width of 16 holds 4 images. Scaling comes last, because nImageWidth counts pixels of
  // the unscaled strip.
  images.SetImageSize(CSize(nImageWidth, strip.bmHeight));
  images.UpdateCount();
  if (dovoGlobalData.m_dpiScale != 1.0) {
    images.SetTransparentColor(dovoGlobalData.m_colorFace);
    images.SmoothResize(dovoGlobalData.m_dpiScale);
  }
}

// The text up to the first line feed is the label and the rest the description: "Large\nFor
// headings" gives "Large" over "For headings".
int CDovoRibbonComboGalleryCtrl::AddItem(LPCTSTR lpszText, int nImageIndex) {
  CString label = lpszText != nullptr ? lpszText : _T("");
  CString description;
  const int lineFeed = label.Find(_T('\n'));
  if (lineFeed >= 0) {
    description = label.Mid(lineFeed + 1);
    label = label.Left(lineFeed);
  }
  auto* icon = m_menu.AddTextItem(label, nImageIndex);
  if (!description.IsEmpty() || m_bHasDescriptions) {
    // Items without a description keep a blank line so every row lays out alike.
    icon->SetDescription(description.IsEmpty() ? _T(" ") : description);
    // The first item with a description gives the blank line to the items added before it; later
    // ones get theirs as they are added.
    if (!m_bHasDescriptions) {
      for (CDovoBaseRibbonElement* other : m_menu.GetIcons()) {
        if (other != icon) other->SetDescription(_T(" "));
      }
      m_bHasDescriptions = TRUE;
    }
  }
  return icon->GetIndex();
}

void CDovoRibbonComboGalleryCtrl::AddSubItem(UINT uiCmdID, LPCTSTR lpszText, BOOL bOnTop) {
  auto item = std::make_unique<CDovoRibbonButton>(uiCmdID, lpszText);
  // GetParent needs the control's window, so items can be added only once it exists.
  item->SetNotifyWnd(GetParent());
  m_menu.AddSubItem(std::move(item), -1, bOnTop);
}

void CDovoRibbonComboGalleryCtrl::RemoveAll() {
  m_menu.Clear();
  m_menu.RemoveAllSubItems();
  m_menu.SelectItem(-1);
  // Reset so that a new set of items without descriptions gets no blank lines.
  m_bHasDescriptions = FALSE;
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

void CDovoRibbonComboGalleryCtrl::OnShowMenu() {
  if (m_menu.GetIconCount() == 0) return;
  // A second press closes the open popup instead of opening it again.
  if (m_menu.IsDroppedDown()) {
    m_menu.ClosePopupMenu();
    return;
  }
  m_menu.SetPaletteID(static_cast<UINT>(GetDlgCtrlID()));
  m_menu.m_bNotifyPaletteID = TRUE;
  m_menu.m_pHostWnd = this;
  m_menu.SetButtonMode();
  m_menu.SetNotifyWnd(GetParent());
  m_menu.OnShowPopupMenu();
}

// The selection counts ordinary icons only, so special ones are passed over without counting. With
// a special icon, A and B in the list, selection 1 is B; a selection of -1 matches nothing and
// gives null.
CDovoRibbonPaletteIcon* CDovoRibbonComboGalleryCtrl::GetSelectedIcon() const {
  int position = 0;
  for (CDovoBaseRibbonElement* element : m_menu.GetIcons()) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
    if (icon == nullptr || icon->IsSpecial()) continue;
    if (position++ == m_menu.GetSelectedItem()) return icon;
  }
  return nullptr;
}

void CDovoRibbonComboGalleryCtrl::OnDrawContent(CDC* pDC, const CRect& rectClient, UINT uiState) {
  CRect arrow = rectClient;
  arrow.left = arrow.right - (CDovoGlyphImages::Size().cx + 8);
  CRect item = rectClient;
  item.right = arrow.left;
  DrawSelectedItem(pDC, item, !IsWindowEnabled());
  const int variant = (uiState & ODS_DISABLED) != 0 ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase;
  CDovoGlyphImages::DrawCentered(pDC, m_bRightArrow ? kGlyphArrowRight : kGlyphArrowDown, arrow, variant);
}

void CDovoRibbonComboGalleryCtrl::DrawSelectedItem(CDC* pDC, const CRect& rectItem, BOOL bDisabled) {
  CDovoRibbonPaletteIcon* icon = GetSelectedIcon();
  if (icon == nullptr) return;
  CFont* oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMain);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const CSize size = icon->GetSize(pDC);
  // Centres the row by height: an item 20 high in a space of 30 runs from 5 to 25.
  CRect rect(rectItem.left, rectItem.top + (rectItem.Height() - size.cy) / 2, rectItem.right,
             rectItem.top + (rectItem.Height() + size.cy) / 2);
  CDovoToolBarImages& images = m_menu.GetImages();
  CDovoImageDrawRecord record;
  const BOOL strip = images.GetCount() > 0;
  if (strip) {
    images.SetTransparentColor(dovoGlobalData.m_colorFace);
    images.PrepareDrawImage(record, images.GetImageSize());
  }
  COLORREF text = m_clrText;
  const BOOL wasDisabled = m_menu.m_bIsDisabled;
  if (bDisabled) {
    text = dovoGlobalData.m_colorGrayText;
    m_menu.m_bIsDisabled = TRUE;
  }
  // Reached with -1 only when the control is enabled and has no text colour of its own; gray and a
  // set colour take precedence.
  if (text == static_cast<COLORREF>(-1)) {
    text = m_bVisualManagerStyle ? dovoGlobalData.m_colorBarText : dovoGlobalData.m_colorBtnText;
  }
  m_menu.DrawIcon(pDC, rect, icon->m_nImageIndex, icon, text);
  // The popup uses the same element, so the flag must not stay set after the face is drawn.
  m_menu.m_bIsDisabled = wasDisabled;
  if (strip) images.EndDrawImage(record);
  pDC->SetBkMode(oldMode);
  pDC->SelectObject(oldFont);
}
