/*
 * Runs a gallery: a ribbon button that owns a list of icon elements, with captions between groups
 * and special icons for scrolling and for opening the rest. CreateIcons builds the list from the
 * icon count and the groups, so whatever changes those deletes the old elements first. In button
 * mode the gallery answers hit tests and highlighting as one button; otherwise its icons answer
 * for themselves. The selection is kept both in the object and in a static map, where it outlasts
 * the object.
 */
#include "ui/ribbon/CDovoRibbonPaletteButton.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonLabel.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

IMPLEMENT_DYNCREATE(CDovoRibbonPaletteButton, CDovoRibbonButton)

std::map<UINT, int> CDovoRibbonPaletteButton::s_mapSelected;

CDovoRibbonPaletteButton::CDovoRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                                   int nLargeImageIndex, UINT uiImagesPaletteResID, int nIconWidth)
    : CDovoRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex) {
  LoadImages(uiImagesPaletteResID, nIconWidth);
  // The strip decides how many icons there are, so the images must be loaded before CreateIcons
  // runs.
  m_nIcons = m_imagesPalette.GetCount();
  CreateIcons();
}

CDovoRibbonPaletteButton::CDovoRibbonPaletteButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                                   int nLargeImageIndex, CSize sizeIcon, int nIconsNum,
                                                   BOOL bDefaultButtonStyle)
    : CDovoRibbonButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex),
      m_bIsOwnerDraw(TRUE),
      m_bDefaultButtonStyle(bDefaultButtonStyle),
      m_nIcons(nIconsNum) {
  // The image list only carries the icon size here, which GetIconSize returns for an owner-drawn
  // gallery even without images. No icon elements are made yet, as AddGroup can still raise
  // m_nIcons.
  m_imagesPalette.SetImageSize(sizeIcon);
}

CDovoRibbonPaletteButton::~CDovoRibbonPaletteButton() { RemoveAllIcons(); }

void CDovoRibbonPaletteButton::LoadImages(UINT uiImagesPaletteResID, int nIconWidth) {
  if (uiImagesPaletteResID == 0) return;
  if (!m_imagesPalette.Load(uiImagesPaletteResID)) return;
  const CSize strip = m_imagesPalette.GetImageSize();
  // The strip loads as a single image and is cut into icons here: one of 320 by 32 with an
  // nIconWidth of 32 gives ten. The cut comes before the scaling, because nIconWidth is in the
  // strip's unscaled pixels.
  m_imagesPalette.SetImageSize(CSize(nIconWidth, strip.cy));
  m_imagesPalette.UpdateCount();
  if (dovoGlobalData.m_dpiScale != 1.0) {
    m_imagesPalette.SetTransparentColor(dovoGlobalData.m_colorFace);
    m_imagesPalette.SmoothResize(dovoGlobalData.m_dpiScale);
  }
}

void CDovoRibbonPaletteButton::CreateIcons() {
  if (m_bTextItems) return;
  size_t group = 0;
  for (int index = 0; index < m_nIcons; ++index) {
    // m_arGroupLen holds the index of a group's first icon, not its length. Groups of 3 and 4
    // added to an empty gallery store 0 and 3, so the captions go in before icons 0 and 3.
    if (group < m_arGroupLen.size() && m_arGroupLen[group] == index) {
      CString caption = m_arGroupNames[group++];
      if (!caption.IsEmpty()) caption = _T("   ") + caption;
      auto* label = new CDovoRibbonLabel(caption);
      label->SetCaptionLook();
      label->SetParentCategory(m_pParentCategory);
      m_arIcons.push_back(label);
    }
    auto* icon = new CDovoRibbonPaletteIcon(this, index);
    icon->m_bIsChecked = index == m_nSelected;
    m_arIcons.push_back(icon);
  }
  // kMore has to come last: GetDroppedDown and OnSetFocus use the last element of m_arIcons.
  for (int special :
       {CDovoRibbonPaletteIcon::kRowUp, CDovoRibbonPaletteIcon::kRowDown, CDovoRibbonPaletteIcon::kMore}) {
    m_arIcons.push_back(new CDovoRibbonPaletteIcon(this, special));
  }
}

// The list owns its elements through raw pointers, so a pointer to an icon held elsewhere is dead
// after this.
void CDovoRibbonPaletteButton::RemoveAllIcons() {
  for (CDovoBaseRibbonElement* icon : m_arIcons) delete icon;
  m_arIcons.clear();
}

void CDovoRibbonPaletteButton::AddGroup(LPCTSTR lpszGroupName, int nItemsCount) {
  // A gallery built from a strip takes no groups, as its icon count comes from the images.
  if (!m_bIsOwnerDraw) return;
  m_arGroupNames.emplace_back(lpszGroupName != nullptr ? lpszGroupName : _T(""));
  m_arGroupLen.push_back(m_nIcons);
  m_nIcons += nItemsCount;
  // The elements built so far lack the new caption and icons; CreateIcons must run again before
  // the gallery has any to show.
  RemoveAllIcons();
}

CDovoRibbonPaletteIcon* CDovoRibbonPaletteButton::AddTextItem(LPCTSTR lpszLabel, int nImageIndex) {
  // The count before the increment becomes the index, so the first item of an empty gallery is 0.
  // The gallery keeps ownership of the icon it returns.
  auto* icon = new CDovoRibbonPaletteIcon(this, m_nIcons++);
  icon->SetText(lpszLabel);
  icon->m_nImageIndex = nImageIndex;
  m_arIcons.push_back(icon);
  return icon;
}

void CDovoRibbonPaletteButton::AddSubItem(std::unique_ptr<CDovoBaseRibbonElement> pSubItem, int nIndex, BOOL bOnTop) {
  // The flag must be set before the call below, since the move leaves pSubItem empty.
  pSubItem->m_bIsOnPaletteTop = bOnTop;
  CDovoRibbonButton::AddSubItem(std::move(pSubItem), nIndex);
}

void CDovoRibbonPaletteButton::SetItemToolTip(int nItemIndex, LPCTSTR lpszToolTip) {
  if (nItemIndex < 0) return;
  // The array grows just far enough to hold the index: with 2 entries and an index of 5 it becomes
  // 6 long, and the entries between stay empty. A negative index is ignored.
  if (static_cast<size_t>(nItemIndex) >= m_arToolTips.size()) m_arToolTips.resize(static_cast<size_t>(nItemIndex) + 1);
  m_arToolTips[static_cast<size_t>(nItemIndex)] = lpszToolTip != nullptr ? lpszToolTip : _T("");
}

void CDovoRibbonPaletteButton::Clear() {
  s_mapSelected.erase(GetSelectionKey());
  RemoveAllIcons();
  m_arGroupNames.clear();
  m_arGroupLen.clear();
  m_arToolTips.clear();
  m_imagesPalette.Clear();
  m_nScrollOffset = 0;
  m_nScrollTotal = 0;
  // With a count of zero IsButtonMode is true, so a cleared gallery behaves as a single button
  // until it has items again.
  m_nIcons = 0;
}

void CDovoRibbonPaletteButton::SelectItem(int nItemIndex) {
  m_nSelected = nItemIndex;
  int position = 0;
  for (CDovoBaseRibbonElement* element : m_arIcons) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
    if (icon == nullptr || icon->IsSpecial()) continue;
    // The position counts neither captions nor special icons, so item 0 is the first real icon
    // even when a caption stands before it. An index that matches no icon, such as -1, unchecks
    // them all.
    icon->m_bIsChecked = position++ == nItemIndex;
  }
  s_mapSelected[GetSelectionKey()] = nItemIndex;
  Redraw();
  RedrawHost();
}

void CDovoRibbonPaletteButton::SetIconChecked(int nIconIndex, BOOL bChecked) {
  for (CDovoBaseRibbonElement* element : m_arIcons) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(element);
    if (icon != nullptr && icon->GetIndex() == nIconIndex) icon->SetCheckBoxChecked(bChecked, TRUE);
  }
  // Galleries with the same command ID are kept in step by calling this method on each of them.
  // The flag is set on the receiver, which then stops here; without it two galleries would call
  // each other without end.
  if (m_bSynchronizing) return;
  CDovoRibbonBar* bar = GetTopLevelRibbonBar();
  if (bar == nullptr) return;
  std::vector<CDovoBaseRibbonElement*> others;
  bar->GetElementsByID(m_nID, others, TRUE);
  for (CDovoBaseRibbonElement* other : others) {
    auto* gallery = dynamic_cast<CDovoRibbonPaletteButton*>(other);
    if (gallery == nullptr || gallery == this) continue;
    gallery->m_bSynchronizing = TRUE;
    gallery->SetIconChecked(nIconIndex, bChecked);
    gallery->m_bSynchronizing = FALSE;
    gallery->Redraw();
    gallery->RedrawHost();
  }
}

void CDovoRibbonPaletteButton::RedrawHost() {
  if (m_pHostWnd != nullptr && m_pHostWnd->GetSafeHwnd() != nullptr) {
    m_pHostWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void CDovoRibbonPaletteButton::RedrawIcons() {
  if (m_pPopupMenu != nullptr && m_pPopupMenu->GetSafeHwnd() != nullptr) {
    // The open popup's menu bar is redrawn as a whole, and the icons are not asked to redraw
    // themselves.
    if (CWnd* bar = m_pPopupMenu->GetMenuBar()) bar->RedrawWindow();
    return;
  }
  for (CDovoBaseRibbonElement* icon : m_arIcons) icon->Redraw();
}

CSize CDovoRibbonPaletteButton::GetIconSize() const {
  if (m_bIsOwnerDraw || m_imagesPalette.GetCount() > 0) return m_imagesPalette.GetImageSize();
  return CSize(0, 0);
}

CSize CDovoRibbonPaletteButton::GetItemSize() const {
  CSize size = GetIconSize();
  // Only a check box beside the icon widens the item: a 32 by 32 icon with a box 13 wide gives 45
  // by 32, while a box over the icon leaves 32 by 32.
  if (m_bHasCheckBoxes && !m_bCheckBoxOverIcon) {
    size.cx += CDovoVisualManager::GetInstance()->GetCheckRadioDefaultSize().cx;
  }
  return size;
}

BOOL CDovoRibbonPaletteButton::IsButtonMode() const {
  // Any one of these is enough, and HitTest, GetHighlighted and GetVisibleElements all depend on
  // the answer.
  return m_bQuickAccessMode || m_bAllCompactMode || m_bIsButtonMode || m_bIsCollapsed || m_bIsSearchResult ||
         m_pParentGroup != nullptr || m_nIcons == 0 || m_bIsCustom;
}

UINT CDovoRibbonPaletteButton::GetNotifyID() {
  if (!m_bNotifyPaletteID) return m_nID;
  // The palette's ID is given out once per request: reading it clears the flag here and on the
  // original, so the next call returns m_nID. A call made merely to look at the ID uses it up.
  m_bNotifyPaletteID = FALSE;
  if (auto* source = dynamic_cast<CDovoRibbonPaletteButton*>(m_pOriginal)) source->m_bNotifyPaletteID = FALSE;
  return m_nPaletteID;
}

void CDovoRibbonPaletteButton::SetParentCategory(CDovoRibbonCategory* pParent) {
  CDovoRibbonButton::SetParentCategory(pParent);
  // Icons built in the constructor exist before the button is given a category, so it is passed on
  // to them here.
  for (CDovoBaseRibbonElement* icon : m_arIcons) icon->SetParentCategory(pParent);
}

BOOL CDovoRibbonPaletteButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonButton::FillAccessibilityData(pWnd, data)) return FALSE;
  data.m_elementRole = ROLE_SYSTEM_BUTTONDROPDOWNGRID;
  return TRUE;
}

void CDovoRibbonPaletteButton::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  const auto* gallery = dynamic_cast<const CDovoRibbonPaletteButton*>(&src);
  if (gallery == nullptr) return;
  // CreateIcons only appends, so the old icons must go before the new ones are built.
  RemoveAllIcons();
  m_imagesPalette.Clear();
  const_cast<CDovoToolBarImages&>(gallery->m_imagesPalette).CopyTo(m_imagesPalette);
  m_imagesPalette.SetImageSize(gallery->m_imagesPalette.GetImageSize());
  m_bSmallIcons = gallery->m_bSmallIcons;
  m_nSelected = gallery->m_nSelected;
  m_bMenuResize = gallery->m_bMenuResize;
  m_bMenuResizeVertical = gallery->m_bMenuResizeVertical;
  m_nPaletteID = gallery->m_nPaletteID;
  m_bIsButtonMode = gallery->m_bIsButtonMode;
  m_nIconsInRow = gallery->m_nIconsInRow;
  m_nPanelColumns = gallery->m_nPanelColumns;
  m_bIsOwnerDraw = gallery->m_bIsOwnerDraw;
  m_bDefaultButtonStyle = gallery->m_bDefaultButtonStyle;
  m_nIcons = gallery->m_nIcons;
  m_bTextItems = gallery->m_bTextItems;
  m_bDrawDisabledItems = gallery->m_bDrawDisabledItems;
  m_bHasCheckBoxes = gallery->m_bHasCheckBoxes;
  m_bCheckBoxOverIcon = gallery->m_bCheckBoxOverIcon;
  m_nCheckBoxLocation = gallery->m_nCheckBoxLocation;
  m_arGroupNames = gallery->m_arGroupNames;
  m_arGroupLen = gallery->m_arGroupLen;
  m_arToolTips = gallery->m_arToolTips;
  // This has to follow the assignments above, because it reads the icon count, the groups, the
  // text item flag and the selection.
  CreateIcons();
  // Check states are matched by position, which needs two lists of the same length. A source whose
  // icons are not built, as after AddGroup, passes on no check states.
  if (!m_bHasCheckBoxes || m_arIcons.size() != gallery->m_arIcons.size()) return;
  for (size_t index = 0; index < m_arIcons.size(); ++index) {
    auto* icon = dynamic_cast<CDovoRibbonPaletteIcon*>(m_arIcons[index]);
    const auto* source = dynamic_cast<const CDovoRibbonPaletteIcon*>(gallery->m_arIcons[index]);
    if (icon != nullptr && source != nullptr) icon->SetCheckBoxChecked(source->IsCheckBoxChecked(), FALSE);
  }
}

CDovoBaseRibbonElement* CDovoRibbonPaletteButton::GetPressed() {
  for (CDovoBaseRibbonElement* icon : m_arIcons) {
    if (CDovoBaseRibbonElement* pressed = icon->GetPressed()) return pressed;
  }
  return nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonPaletteButton::GetDroppedDown() {
  if (!m_arIcons.empty() && m_arIcons.back()->IsDroppedDown()) return m_arIcons.back();
  return CDovoRibbonButton::GetDroppedDown();
}

CDovoBaseRibbonElement* CDovoRibbonPaletteButton::GetHighlighted() {
  if (IsButtonMode()) return CDovoRibbonButton::GetHighlighted();
  for (CDovoBaseRibbonElement* icon : m_arIcons) {
    if (CDovoBaseRibbonElement* highlighted = icon->GetHighlighted()) return highlighted;
  }
  return nullptr;
}

void CDovoRibbonPaletteButton::GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) {
  if (IsButtonMode()) {
    arElements.push_back(this);
    return;
  }
  for (CDovoBaseRibbonElement* icon : m_arIcons) icon->GetVisibleElements(arElements);
}

void CDovoRibbonPaletteButton::OnRTLChanged(BOOL bIsRTL) {
  CDovoRibbonButton::OnRTLChanged(bIsRTL);
  m_imagesPalette.Mirror();
}

void CDovoRibbonPaletteButton::OnSetFocus(BOOL bSet) {
  // Keyboard focus is shown on the last icon, not on the gallery as a whole.
  if (!m_arIcons.empty()) m_arIcons.back()->m_bIsFocused = bSet;
  Redraw();
}

void CDovoRibbonPaletteButton::OnEnable(BOOL bEnable) {
  // The icons are elements with a disabled flag of their own, so the button's state has to be
  // handed down to them.
  for (CDovoBaseRibbonElement* icon : m_arIcons) icon->m_bIsDisabled = !bEnable;
}

CDovoBaseRibbonElement* CDovoRibbonPaletteButton::HitTest(CPoint point) {
  if (IsButtonMode()) return this;
  // A disabled gallery offers none of its icons, though in button mode the button itself is still
  // returned above.
  if (m_bIsDisabled) return nullptr;
  for (CDovoBaseRibbonElement* icon : m_arIcons) {
    if (icon->GetRect().PtInRect(point)) return icon;
  }
  return nullptr;
}
