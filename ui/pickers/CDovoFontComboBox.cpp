/*
 * Lists font names in a combo box and draws them with a picture of their font type. The list is
 * filled as soon as the window exists, from WM_CREATE or on attaching, with names taken from a
 * temporary toolbar font button. Each item's data holds a CDovoFontDesc of its own, which
 * FreeFontList deletes; that needs a live window, so OnDestroy calls it before the base class.
 * Inside a toolbar, items are neither filled nor freed here, and some keys are handled before the
 * combo box sees them.
 */
#include "ui/pickers/CDovoFontComboBox.h"

#include <algorithm>

#include "platform/mfc/AfxThreadState.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/ActiveLibraryFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoFontDesc.h"
#include "ui/pickers/CDovoToolbarFontCombo.h"
#include "ui/pickers/DovoFontTypeImages.h"

BEGIN_MESSAGE_MAP(CDovoFontComboBox, CDovoComboBox)
ON_WM_CREATE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

int CDovoFontComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  const int result = CDovoComboBox::OnCreate(lpCreateStruct);
  if (result == -1) return -1;
  InitFontList();
  return result;
}

void CDovoFontComboBox::PreSubclassWindow() {
  CDovoComboBox::PreSubclassWindow();
  // A window being made fills itself from WM_CREATE; an existing one, as
  // a dialog's control is attached, here.
  if (AfxGetThreadState()->m_pWndInit == nullptr) InitFontList();
}

void CDovoFontComboBox::InitFontList() {
  // Decides who looks after the items, so it must be set before FillFontList or FreeFontList runs.
  m_bToolBarMode = dynamic_cast<CDovoToolBar*>(GetParent()) != nullptr;
  if (!m_bToolBarMode) FillFontList();
}

namespace {

// The high bit is set while the key is held down.
BOOL IsKeyDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

}  // namespace

BOOL CDovoFontComboBox::PreTranslateMessage(MSG* pMsg) {
  // Flat toolbar combos leave their keys to the button's edit.
  if (m_bToolBarMode && pMsg->message == WM_KEYDOWN && !CDovoToolbarComboBoxButton::m_bFlat &&
      OnToolBarKey(pMsg->wParam)) {
    return TRUE;
  }
  return CDovoComboBox::PreTranslateMessage(pMsg);
}

// TRUE means the key is used up and goes no further.
BOOL CDovoFontComboBox::OnToolBarKey(WPARAM key) {
  switch (key) {
    case VK_TAB: {
      CWnd* toolbar = GetParent();
      CWnd* next = toolbar != nullptr ? toolbar->GetNextDlgTabItem(this, FALSE) : nullptr;
      if (next != nullptr) next->SetFocus();
      // Used up even when the toolbar has no next item.
      return TRUE;
    }
    case VK_ESCAPE: {
      CFrameWnd* frame = ActiveLibraryFrame::Get();
      if (frame == nullptr) frame = GetTopLevelFrame();
      if (frame != nullptr) frame->SetFocus();
      return TRUE;
    }
    case VK_UP:
    case VK_DOWN:
      // With Alt or Ctrl held, the arrows keep their usual meaning in the combo box.
      if (IsKeyDown(VK_MENU) || IsKeyDown(VK_CONTROL)) return FALSE;
      if (!GetDroppedState()) ShowDropDown(TRUE);
      return TRUE;
    default:
      return FALSE;
  }
}

void CDovoFontComboBox::OnDestroy() {
  FreeFontList();
  CDovoComboBox::OnDestroy();
}

const CDovoFontDesc* CDovoFontComboBox::GetFontDesc(int index) const {
  if (GetSafeHwnd() == nullptr || index < 0 || index >= GetCount()) return nullptr;
  const DWORD_PTR data = GetItemData(index);
  // CB_ERR marks a failed read. Anything else is taken as a descriptor's address, so other data
  // must not be stored in the items.
  return data == static_cast<DWORD_PTR>(CB_ERR) ? nullptr : reinterpret_cast<const CDovoFontDesc*>(data);
}

BOOL CDovoFontComboBox::FillFontList(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily) {
  if (m_bToolBarMode) return FALSE;
  // Clears the old items first, so a second call with another filter replaces the list.
  FreeFontList();
  // A button like any other: it builds the shared list only when none
  // lives yet, and lets it go with it when it was the last.
  CDovoToolbarFontCombo fonts(0, -1, nFontType, nCharSet, CBS_DROPDOWN, 0, nPitchAndFamily);
  for (int item = 0; item < fonts.GetCount(); ++item) {
    const CString name = fonts.GetItem(item);
    // A name that occurs more than once keeps its first descriptor.
    if (FindStringExact(-1, name) != CB_ERR) continue;
    const auto* shared = reinterpret_cast<const CDovoFontDesc*>(fonts.GetItemData(item));
    const int index = AddString(name);
    // The copy is made only after the item exists, so a failed insertion leaks nothing.
    if (index < 0) continue;
    // A copy is needed because the shared list may vanish together with the temporary button.
    SetItemDataPtr(index, new CDovoFontDesc(*shared));
  }
  return TRUE;
}

void CDovoFontComboBox::FreeFontList() {
  if (m_bToolBarMode || GetSafeHwnd() == nullptr) return;
  // Deleting null is harmless for items without a descriptor. The reset must follow, as the items
  // still hold the old addresses.
  for (int item = 0; item < GetCount(); ++item) delete GetFontDesc(item);
  ResetContent();
}

void CDovoFontComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
  CRect rect;
  GetWindowRect(rect);
  lpMIS->itemWidth = static_cast<UINT>(rect.Width());
  lpMIS->itemHeight = static_cast<UINT>(std::max(dovoGlobalData.m_textHeight, kMinItemHeight));
}

int CDovoFontComboBox::CompareItem(LPCOMPAREITEMSTRUCT lpCIS) {
  CString first, second;
  GetLBText(static_cast<int>(lpCIS->itemID1), first);
  GetLBText(static_cast<int>(lpCIS->itemID2), second);
  // Compares by the user's locale rather than by character codes.
  return first.Collate(second);
}

void CDovoFontComboBox::LoadTypeImages() {
  // Set whatever the outcome, so the loading is tried only once.
  m_bImagesLoaded = TRUE;
  DovoLoadFontTypeImages(m_images);
}

void CDovoFontComboBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
  if (!m_bImagesLoaded) LoadTypeImages();
  CDC* pDC = CDC::FromHandle(lpDIS->hDC);
  // The text colour and background mode changed below are undone together at the end.
  const int saved = pDC->SaveDC();
  CRect rect(lpDIS->rcItem);
  const BOOL selected = (lpDIS->itemState & ODS_SELECTED) != 0;
  if (IsVisualManagerStyle()) {
    const COLORREF text =
        CDovoVisualManager::GetInstance()->OnFillComboBoxItem(pDC, this, lpDIS->itemID, rect, FALSE, selected);
    pDC->SetTextColor(text);
  } else if (selected) {
    pDC->FillSolidRect(rect, dovoGlobalData.m_colorSelection);
    pDC->SetTextColor(dovoGlobalData.m_colorSelectionText);
  } else {
    pDC->FillSolidRect(rect, pDC->GetBkColor());
  }
  pDC->SetBkMode(TRANSPARENT);
  // With no item to draw the number is -1, and only the background is painted.
  if (static_cast<int>(lpDIS->itemID) >= 0) {
    const CDovoFontDesc* font = GetFontDesc(static_cast<int>(lpDIS->itemID));
    if (font != nullptr) {
      // Other font types get no picture, but their names are indented all the same, so the texts
      // line up.
      if ((font->m_nType & (DEVICE_FONTTYPE | TRUETYPE_FONTTYPE)) != 0) {
        m_images.DrawEx(pDC, rect, font->GetImageIndex(), 0, 1);
      }
      rect.left += kTextIndent;
    }
    CString text;
    GetLBText(static_cast<int>(lpDIS->itemID), text);
    pDC->DrawText(text, rect, DT_SINGLELINE | DT_VCENTER);
  }
  pDC->RestoreDC(saved);
}
