/*
 * Lets the user pick a colour from a ribbon button's palette menu and keeps it in m_Color, where
 * kNoColor stands for automatic. Each opening rebuilds the extra menu items and adds the
 * document's colours as a last group, which is dropped from the group lists afterwards. Icon
 * indices run through m_Colors first and m_DocumentColors next, so the groups must keep that
 * order. Palette clicks, the automatic item and the colour dialog all go through SetColor, which
 * also updates the other buttons with the same command.
 */
#include "ui/ribbon/CDovoRibbonColorButton.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoColorButton.h"
#include "ui/pickers/CDovoColorDialog.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonFloaty.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/RibbonSharedIcons.h"

IMPLEMENT_DYNCREATE(CDovoRibbonColorMenuButton, CDovoRibbonButton)
IMPLEMENT_DYNCREATE(CDovoRibbonColorButton, CDovoRibbonPaletteButton)

namespace {

// An RGB value has a zero top byte, so this cannot be mistaken for a real colour.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
// The frame of the face's bar while the colour is automatic.
constexpr COLORREF kAutomaticBorder = RGB(197, 197, 197);
constexpr int kMenuColumns = 5;

CString WithoutAmpersands(LPCTSTR text) {
  CString result = text != nullptr ? text : _T("");
  result.Remove(_T('&'));
  return result;
}

// Rounds to the nearest pixel: 22 gives 33 at a scale of 1.5, and 28 (from 27.5) at 1.25.
int Scaled(int value) {
  const double scale = dovoGlobalData.m_dpiScale;
  return scale != 1.0 ? static_cast<int>(std::lround(value * scale)) : value;
}

}  // namespace

void CDovoRibbonColorMenuButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  const auto* item = dynamic_cast<const CDovoRibbonColorMenuButton*>(&src);
  if (item == nullptr) return;
  m_bIsChecked = item->m_bIsChecked;
  // The copy refers to the same owner, which is not owned by the item, so the owner must outlive
  // both.
  m_pOwner = item->m_pOwner;
  m_nKind = item->m_nKind;
}

void CDovoRibbonColorMenuButton::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CRect imageColumn = m_rect;
  imageColumn.right = imageColumn.left + CDovoToolBar::GetMenuImageSize().cx + 2 * look->GetMenuImageMargin() + 2;

  COLORREF text = OnFillBackground(pDC);
  // The colour from OnFillBackground has priority; the disabled colour is used only when it gives
  // none.
  if (m_bIsDisabled && text == kNoColor) text = look->GetDisabledTextColor();
  CRect textRect = m_rect;
  textRect.left = imageColumn.right + 3;
  textRect.DeflateRect(m_szMargin.cx, m_szMargin.cx);
  const COLORREF oldText = text != kNoColor ? pDC->SetTextColor(text) : pDC->GetTextColor();
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(GetDisplayText(), textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldText);

  if (m_nKind == kOther) {
    if (const HICON icon = RibbonSharedIcons::OtherColors()) {
      const CPoint centre = imageColumn.CenterPoint();
      ::DrawIconEx(pDC->GetSafeHdc(), centre.x - 8, centre.y - 8, icon, 16, 16, 0, nullptr, DI_NORMAL);
    }
  }
  if (m_nKind == kAutomatic && m_pOwner != nullptr) {
    CRect box = imageColumn;
    box.DeflateRect(2, 2);
    // Makes the sample a centred square: a column of 26 by 22 shrinks to 22 by 18, which gives a
    // side of 18.
    const int side = std::min(box.Width(), box.Height());
    const CPoint centre = box.CenterPoint();
    box = CRect(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side, centre.y - side / 2 + side);
    // With no icon, DrawIcon paints the owner's automatic colour and marks it checked while that
    // is the current choice.
    m_pOwner->DrawIcon(pDC, box, -1, nullptr, kNoColor);
  }
  OnDrawBorder(pDC);
}

CDovoRibbonColorButton::CDovoRibbonColorButton() { Initialize(kAutomaticColor); }

CDovoRibbonColorButton::CDovoRibbonColorButton(UINT nID, LPCTSTR lpszText, BOOL bSimpleButtonLook, int nSmallImageIndex,
                                               int nLargeImageIndex, COLORREF color)
    : CDovoRibbonPaletteButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex, CSize(0, 0), 0, FALSE),
      m_bSimpleButtonLook(bSimpleButtonLook) {
  Initialize(color);
}

// Shared by both constructors. SetPalette(nullptr) fills m_Colors with the default colours and,
// having no palette, keeps the scaled box size set just above.
void CDovoRibbonColorButton::Initialize(COLORREF color) {
  m_Color = color;
  m_bIsOwnerDraw = TRUE;
  m_bDefaultButtonStyle = FALSE;
  m_bIsButtonMode = TRUE;
  m_nIconsInRow = kMenuColumns;
  m_bIsDefaultCommand = TRUE;
  m_ColorBoxSize = CSize(Scaled(22), Scaled(22));
  SetPalette(nullptr);
}

void CDovoRibbonColorButton::EnableAutomaticButton(LPCTSTR lpszLabel, COLORREF colorAutomatic, BOOL bEnable,
                                                   LPCTSTR lpszToolTip, BOOL bOnTop, BOOL bDrawBorder) {
  m_strAutomaticButtonLabel = lpszLabel != nullptr ? lpszLabel : _T("");
  // Without its own tooltip the item shows its label, stripped of the ampersands that mark access
  // keys. If both are null the tooltip is empty.
  m_strAutomaticToolTip = WithoutAmpersands(lpszToolTip != nullptr ? lpszToolTip : lpszLabel);
  m_ColorAutomatic = colorAutomatic;
  m_bIsAutomaticButton = bEnable;
  m_bIsAutomaticButtonOnTop = bOnTop;
  m_bIsAutomaticButtonBorder = bDrawBorder;
}

void CDovoRibbonColorButton::EnableOtherButton(LPCTSTR lpszLabel, LPCTSTR lpszToolTip) {
  // A null label turns the button off; an empty one still turns it on.
  m_bIsOtherButton = lpszLabel != nullptr;
  m_strOtherButtonLabel = lpszLabel != nullptr ? lpszLabel : _T("");
  m_strOtherToolTip = WithoutAmpersands(lpszToolTip != nullptr ? lpszToolTip : lpszLabel);
}

void CDovoRibbonColorButton::SetPalette(CPalette* pPalette) {
  // A button with its own colour items keeps them: the ranges in m_arColumnsRanges are indices
  // into m_Colors and would point at other colours if the list were replaced.
  if (m_bHasColorItems) return;
  if (pPalette != nullptr) m_ColorBoxSize = CSize(16, 16);
  CArray<COLORREF, COLORREF> colors;
  CDovoColorBar::InitColorsFromPalette(colors, pPalette);
  m_Colors.assign(colors.GetData(), colors.GetData() + colors.GetSize());
}

void CDovoRibbonColorButton::SetColorBoxSize(int cx, int cy) {
  m_ColorBoxSize = CSize(Scaled(cx), Scaled(cy));
  UpdateIconSize();
}

void CDovoRibbonColorButton::UpdateIconSize() {
  CSize size = m_ColorBoxSize;
  // Columns of shades touch: their boxes lose the room between rows.
  if (m_bHasColorItems && !m_arColumnsRanges.empty()) size.cy -= 3;
  m_imagesPalette.SetImageSize(size);
}

// Each range packs its first index into the low word and its last into the high word, both
// included: MAKELONG(10, 14) covers 10 to 14. Document colours have indices past m_Colors, so they
// are not in a column.
BOOL CDovoRibbonColorButton::IsInColumnRange(int nIndex) const {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_Colors.size()) return FALSE;
  return std::any_of(m_arColumnsRanges.begin(), m_arColumnsRanges.end(),
                     [nIndex](int range) { return nIndex >= LOWORD(range) && nIndex <= HIWORD(range); });
}

// With 40 palette colours and 3 document colours, index 41 is the second document colour, while 43
// and negative indices give kNoColor.
COLORREF CDovoRibbonColorButton::GetColorByIndex(int nIndex) const {
  if (nIndex < 0) return kNoColor;
  const size_t index = static_cast<size_t>(nIndex);
  if (index < m_Colors.size()) return m_Colors[index];
  if (index - m_Colors.size() < m_DocumentColors.size()) return m_DocumentColors[index - m_Colors.size()];
  return kNoColor;
}

void CDovoRibbonColorButton::SetColor(COLORREF color) {
  // Picking the current colour again ends here, so this method does not close the menu in that
  // case.
  if (color == m_Color) return;
  m_Color = color;
  // A picker control shows the colour itself: no ribbon is involved.
  if (auto* picker = dynamic_cast<CDovoColorButton*>(m_pHostWnd)) {
    picker->SetColor(color);
    return;
  }
  if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) {
    std::vector<CDovoBaseRibbonElement*> elements;
    ribbon->GetElementsByID(m_nID, elements, TRUE);
    for (CDovoBaseRibbonElement* element : elements) {
      auto* other = dynamic_cast<CDovoRibbonColorButton*>(element);
      if (other == nullptr || other == this) continue;
      // Written directly: calling SetColor on each button would start the same search of the
      // ribbon again from there.
      other->m_Color = color;
      other->Redraw();
    }
  }
  // A button outside a menu only needs a repaint. One inside a menu goes on to close the whole
  // chain of popups.
  if (m_pParentMenu == nullptr) {
    Redraw();
    return;
  }
  CDovoPopupMenu* popup = dynamic_cast<CDovoPopupMenu*>(m_pParentMenu->GetParent());
  if (popup == nullptr) return;
  while (CDovoPopupMenu* parent = popup->GetParentPopupMenu()) popup = parent;
  // A floaty as the outermost popup stays open after a choice.
  if (dynamic_cast<CDovoRibbonFloaty*>(popup) != nullptr) return;
  // Posted, not sent, so the popup does not handle the close inside this call; OnClickPaletteIcon
  // still uses the icon after SetColor returns.
  popup->PostMessage(WM_CLOSE);
}

// Erasing the items destroys them, so both raw pointers are cleared as well. Sub-items of other
// classes stay in the menu.
void CDovoRibbonColorButton::RemoveColorMenuItems() {
  m_arSubItems.erase(std::remove_if(m_arSubItems.begin(), m_arSubItems.end(),
                                    [](const std::unique_ptr<CDovoBaseRibbonElement>& item) {
                                      return dynamic_cast<CDovoRibbonColorMenuButton*>(item.get()) != nullptr;
                                    }),
                     m_arSubItems.end());
  m_pOtherButton = nullptr;
  m_pAutoButton = nullptr;
}

void CDovoRibbonColorButton::ReadDocumentColors() {
  // Cleared before the frame is looked up, so a missing window leaves no colours from an earlier
  // opening.
  m_DocumentColors.clear();
  CWnd* frame = dovoGlobalUtils.m_topLevelFrameOverride;
  if (frame == nullptr) {
    CWnd* parent = GetParentWnd();
    frame = parent != nullptr && parent->GetSafeHwnd() != nullptr ? parent->GetTopLevelFrame() : nullptr;
  }
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
  CList<COLORREF, COLORREF> colors;
  // The frame fills the local list through the pointer. This has to be a synchronous send, because
  // the list lives only until this method returns.
  frame->SendMessage(DOVO_WM_GETDOCUMENTCOLORS, m_nID, reinterpret_cast<LPARAM>(&colors));
  for (POSITION position = colors.GetHeadPosition(); position != nullptr;) {
    m_DocumentColors.push_back(colors.GetNext(position));
  }
}

// Rebuilds the menu before the palette base class opens it. The order matters: old items go first,
// then come the palette's groups, the document colours, the extra buttons and the icon size, and
// only then the base call.
BOOL CDovoRibbonColorButton::OnShowPopupMenu() {
  m_ColorHighlighted = kNoColor;
  // Calls the root element's version directly, to stop before any rebuilding if it refuses. The
  // palette's own version runs at the end.
  if (!CDovoBaseRibbonElement::OnShowPopupMenu()) return FALSE;
  RemoveColorMenuItems();
  if (!m_bHasColorItems) {
    Clear();
    // Without colour items of its own, the palette is a single unnamed group holding all of
    // m_Colors.
    AddGroup(_T(""), static_cast<int>(m_Colors.size()));
  } else {
    // The kept groups are made into icons again, without the last opening's
    // document colours.
    RemoveAllIcons();
  }
  // When the frame is not asked, m_DocumentColors keeps what it already held, such as colours
  // taken over by CopyFrom, and these are shown too.
  if (m_bAskFrameForDocumentColors && !m_strDocumentColors.IsEmpty()) ReadDocumentColors();
  const int documentCount = static_cast<int>(m_DocumentColors.size());
  // Added after the palette's groups so that icon indices match GetColorByIndex. The count is kept
  // in a local because the same number is taken off again below.
  if (documentCount > 0) AddGroup(m_strDocumentColors, documentCount);

  if (m_bIsOtherButton) {
    auto other =
        std::make_unique<CDovoRibbonColorMenuButton>(this, CDovoRibbonColorMenuButton::kOther, m_strOtherButtonLabel);
    other->SetToolTipText(m_strOtherToolTip);
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
    m_pOtherButton = other.get();
    AddSubItem(std::move(other), 0, FALSE);
  }
  if (m_bIsAutomaticButton) {
    auto automatic = std::make_unique<CDovoRibbonColorMenuButton>(this, CDovoRibbonColorMenuButton::kAutomatic,
                                                                  m_strAutomaticButtonLabel);
    automatic->SetToolTipText(m_strAutomaticToolTip);
    automatic->SetChecked(m_Color == kNoColor);
    m_pAutoButton = automatic.get();
    // Added after the other button, so with the on-top flag set it can still be placed above it.
    AddSubItem(std::move(automatic), 0, m_bIsAutomaticButtonOnTop);
  }
  UpdateIconSize();
  // The boxes touch: a box is its colour box size, with no cell padding.
  m_bSmallIcons = TRUE;
  const BOOL opened = CDovoRibbonPaletteButton::OnShowPopupMenu();
  // Only the group's name, length and icon count are undone: 40 palette and 3 document colours go
  // from 43 back to 40. m_DocumentColors itself stays filled, because the open menu still looks up
  // its icons' colours there.
  if (documentCount > 0) {
    // Asked for again at the next opening.
    m_arGroupNames.pop_back();
    m_arGroupLen.pop_back();
    m_nIcons -= documentCount;
  }
  return opened;
}

LRESULT CDovoRibbonColorButton::NotifyHighlightListItem(int nIndex) {
  // An index that belongs to no colour, such as -1, resets the highlight to kNoColor.
  m_ColorHighlighted = GetColorByIndex(nIndex);
  return CDovoRibbonPaletteButton::NotifyHighlightListItem(nIndex);
}

void CDovoRibbonColorButton::OnClickPaletteIcon(CDovoRibbonPaletteIcon* pIcon) {
  const COLORREF color = GetColorByIndex(pIcon->GetIndex());
  // Set before the base class handles the click, so that it runs with the new colour in place. An
  // icon without a colour leaves m_Color alone.
  if (color != kNoColor) SetColor(color);
  CDovoRibbonPaletteButton::OnClickPaletteIcon(pIcon);
}

// A name from the shared table wins; other colours show their components in hex, so RGB(255, 128,
// 0) reads Hex={FF,80,00}.
CString CDovoRibbonColorButton::GetIconToolTip(const CDovoRibbonPaletteIcon* pIcon) const {
  const COLORREF color = GetColorByIndex(pIcon->GetIndex());
  if (color == kNoColor) return CDovoRibbonPaletteButton::GetIconToolTip(pIcon);
  const auto named = CDovoColorBar::m_ColorNames.find(color);
  if (named != CDovoColorBar::m_ColorNames.end()) return named->second;
  CString text;
  text.Format(_T("Hex={%02X,%02X,%02X}"), GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

// The automatic item stores kNoColor and notifies the command here. The other item returns TRUE
// after ChooseOtherColor, which closes the popup and sends its own notification.
BOOL CDovoRibbonColorButton::OnClickPaletteSubItem(CDovoRibbonButton* pButton, CDovoRibbonPanelMenuBar* /*pMenuBar*/) {
  auto* item = dynamic_cast<CDovoRibbonColorMenuButton*>(pButton);
  if (item == nullptr) return FALSE;
  if (item->GetKind() == CDovoRibbonColorMenuButton::kAutomatic) {
    SetColor(kNoColor);
    NotifyCommand(TRUE);
    return FALSE;
  }
  if (item->GetKind() != CDovoRibbonColorMenuButton::kOther) return FALSE;
  ChooseOtherColor();
  return TRUE;
}

void CDovoRibbonColorButton::ChooseOtherColor() {
  auto* target = this;
  // The choice goes to the original button if this one has an original of the same class,
  // otherwise to this button itself.
  if (auto* source = dynamic_cast<CDovoRibbonColorButton*>(m_pOriginal)) target = source;
  ClosePopupMenu();
  CWnd* parent = m_pHostWnd != nullptr && m_pHostWnd->GetSafeHwnd() != nullptr
                     ? m_pHostWnd
                     : static_cast<CWnd*>(GetTopLevelRibbonBar());
  CDovoColorDialog dialog(m_Color, 0, parent, nullptr);
  // Cancelling keeps the old colour and sends no command.
  if (dialog.DoModal() != IDOK) return;
  target->SetColor(dialog.GetColor());
  target->NotifyCommand(FALSE);
}

// Serves both the palette icons and the automatic menu item, which passes no icon and so keeps the
// defaults set here.
void CDovoRibbonColorButton::DrawIcon(CDC* pDC, const CRect& rectIcon, int nIconIndex, CDovoRibbonPaletteIcon* pIcon,
                                      COLORREF /*clrText*/) {
  COLORREF color = m_ColorAutomatic;
  BOOL checked = m_Color == kNoColor;
  BOOL highlighted = FALSE;
  CRect box = rectIcon;
  int inset = 2;
  BOOL topEdge = TRUE;
  BOOL bottomEdge = TRUE;
  if (pIcon != nullptr) {
    color = GetColorByIndex(nIconIndex);
    // Compares colours, not indices, so a colour that occurs twice in the palette is shown checked
    // in both places.
    checked = color == m_Color;
    highlighted = pIcon->IsHighlighted();
    if (IsInColumnRange(nIconIndex)) {
      // A shade in a column touches the shades above and below it; only the
      // column's ends are closed.
      inset = 0;
      topEdge = pIcon->m_bIsFirstInColumn || pIcon->m_bNoNeighbourTop;
      bottomEdge = pIcon->m_bIsLastInColumn || pIcon->m_bNoNeighbourBottom;
      // Only a closed end gives up a pixel: a 19 pixel high box becomes 18 at the top of a column
      // and stays 19 in the middle.
      if (topEdge) box.top += 1;
      if (bottomEdge) box.bottom -= 1;
    } else if (!m_arColumnsRanges.empty()) {
      inset = 0;
      box.bottom -= 1;
    }
  }
  box.DeflateRect(2, inset);
  CDovoVisualManager::GetInstance()->OnDrawRibbonColorPaletteBox(pDC, this, pIcon, color, box, topEdge, bottomEdge,
                                                                 highlighted, checked);
}

// Unless the simple look is on, draws the image one pixel higher and then a bar in the current
// colour over its lower edge. The image must come first, or it would cover the bar.
BOOL CDovoRibbonColorButton::DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) {
  if (m_bSimpleButtonLook) return CDovoRibbonPaletteButton::DrawImage(pDC, type, rectImage);
  // Truncates, unlike Scaled: at a scale of 1.5 the bar is 7 pixels high, not 8.
  const int barHeight = dovoGlobalData.m_dpiScale != 1.0 ? static_cast<int>(5 * dovoGlobalData.m_dpiScale) : 5;
  CRect bar = rectImage;
  bar.top = bar.bottom - barHeight;
  if (m_rect.Width() % 2 == 0) bar.OffsetRect(1, 0);
  CRect image = rectImage;
  image.OffsetRect(0, -1);
  CDovoRibbonPaletteButton::DrawImage(pDC, type, image);

  const COLORREF color =
      m_bIsDisabled ? dovoGlobalData.m_colorShadow : (m_Color == kNoColor ? m_ColorAutomatic : m_Color);
  const COLORREF frame = m_bIsAutomaticButtonBorder && m_Color == kNoColor ? kAutomaticBorder : kNoColor;
  // Plain GDI fills do not set the alpha that glass is blended with, so the draw manager paints
  // the bar there.
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CRect inner = bar;
    inner.DeflateRect(1, 1);
    CDovoDrawManager draw(*pDC);
    draw.DrawRect(inner, color, frame);
    return TRUE;
  }
  CBrush brush(PALETTERGB(GetRValue(color), GetGValue(color), GetBValue(color)));
  pDC->FillRect(bar, &brush);
  if (frame != kNoColor) pDC->Draw3dRect(bar, frame, frame);
  return TRUE;
}

// Carries the colours, labels and settings over to a copy. The highlighted colour and the pointers
// to the two extra menu items are not taken over; the pointers refer to the source's own
// sub-items, and OnShowPopupMenu sets them anew.
void CDovoRibbonColorButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonPaletteButton::CopyFrom(src);
  const auto* other = dynamic_cast<const CDovoRibbonColorButton*>(&src);
  if (other == nullptr) return;
  m_Color = other->m_Color;
  m_ColorAutomatic = other->m_ColorAutomatic;
  m_Colors = other->m_Colors;
  // Colours that come from the frame are not copied, as the copy reads them itself when it opens.
  if (!other->m_bAskFrameForDocumentColors) m_DocumentColors = other->m_DocumentColors;
  m_bIsAutomaticButton = other->m_bIsAutomaticButton;
  m_bIsAutomaticButtonOnTop = other->m_bIsAutomaticButtonOnTop;
  m_bIsAutomaticButtonBorder = other->m_bIsAutomaticButtonBorder;
  m_bIsOtherButton = other->m_bIsOtherButton;
  m_strAutomaticButtonLabel = other->m_strAutomaticButtonLabel;
  m_strAutomaticToolTip = other->m_strAutomaticToolTip;
  m_strOtherButtonLabel = other->m_strOtherButtonLabel;
  m_strOtherToolTip = other->m_strOtherToolTip;
  m_strDocumentColors = other->m_strDocumentColors;
  m_bHasColorItems = other->m_bHasColorItems;
  m_arColumnsRanges = other->m_arColumnsRanges;
  m_ColorBoxSize = other->m_ColorBoxSize;
  m_bSimpleButtonLook = other->m_bSimpleButtonLook;
  // The image size is taken as it stands, so it matches the source even if m_ColorBoxSize has
  // changed since the last UpdateIconSize.
  m_imagesPalette.SetImageSize(other->m_imagesPalette.GetImageSize());
  m_bAskFrameForDocumentColors = other->m_bAskFrameForDocumentColors;
}
