/*
 * Keeps a combo's items as two parallel vectors, texts and data words, and ties them to the edit
 * text, the drop-down and the ribbon's other combos with the same command ID. Layout splits the
 * element's rectangle into a text part and a button part, which drawing and mouse handling then
 * rely on. The button opens a list or, in calculator mode, a calculator, and SetDroppedDown is
 * told of either. A choice in the list returns through OnSelectItem, which selects, sends the
 * command and then gives up the keyboard. One index serves both vectors, so they must change
 * together.
 */
#include "ui/ribbon/CDovoRibbonComboBox.h"

#include <oleacc.h>

#include <algorithm>

#include "ui/controls/DovoEditImages.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/pickers/CDovoCalculatorPopup.h"
#include "ui/ribbon/CDovoClearButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonEditCtrl.h"
#include "ui/ribbon/CDovoRibbonFloaty.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

IMPLEMENT_DYNCREATE(CDovoRibbonComboBox, CDovoRibbonEdit)

namespace {

constexpr int kDefaultComboWidth = 108;
// Between the box and the drop-down button, and after the button.
constexpr int kDropButtonGap = 3;

}  // namespace

// Dynamic creation uses this constructor, which leaves m_bHasEditBox at FALSE; the other
// constructor gives an edit box unless told not to.
CDovoRibbonComboBox::CDovoRibbonComboBox() {
  m_bHasDropDownList = TRUE;
  m_nMenuArrowMargin = kDropButtonGap;
}

CDovoRibbonComboBox::CDovoRibbonComboBox(UINT nID, BOOL bHasEditBox, int nWidth, LPCTSTR lpszLabel, int nImage,
                                         int nSortOrder)
    : CDovoRibbonEdit(nID, nWidth == -1 ? kDefaultComboWidth : nWidth, lpszLabel, nImage),
      m_bHasEditBox(bHasEditBox),
      m_nSortOrder(nSortOrder) {
  m_bHasDropDownList = TRUE;
  m_nMenuArrowMargin = kDropButtonGap;
}

CDovoRibbonComboBox::~CDovoRibbonComboBox() { ClearData(); }

CWnd* CDovoRibbonComboBox::GetEditWindow() const { return m_pWndEdit; }

// Finds the place by a linear scan that relies on the list already being in sort order; with no
// sort order the item goes to the end. Adding "Calibri" to an ascending Arial, Courier passes
// Arial, stops at Courier and answers 1.
int CDovoRibbonComboBox::PlaceItem(const CString& strItem, DWORD_PTR dwData) {
  const int count = GetCount();
  int index = count;
  if (m_nSortOrder == SortAscending) {
    for (index = 0; index < count && m_lstItems[index].CompareNoCase(strItem) <= 0; ++index) {
    }
  } else if (m_nSortOrder == SortDescending) {
    // The descending scan runs from the end towards the front while the items there sort at or
    // below the new text. For Courier, Arial and a new "Calibri" it steps from 2 to 1 and stops,
    // since Courier sorts higher.
    for (index = count; index > 0 && m_lstItems[index - 1].CompareNoCase(strItem) <= 0; --index) {
    }
  }
  m_lstItems.insert(m_lstItems.begin() + index, strItem);
  m_lstItemData.insert(m_lstItemData.begin() + index, dwData);
  return index;
}

int CDovoRibbonComboBox::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData) {
  const CString item = lpszItem != nullptr ? lpszItem : _T("");
  const int existing = FindItem(item);
  return existing >= 0 ? existing : PlaceItem(item, dwData);
}

// An index inside the list is taken as given, whatever the sort order. One equal to the count or
// outside the list goes through AddItem, where the sort order decides the place.
int CDovoRibbonComboBox::InsertItem(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwData) {
  if (nIndex < 0 || nIndex >= GetCount()) return AddItem(lpszItem, dwData);
  const CString item = lpszItem != nullptr ? lpszItem : _T("");
  const int existing = FindItem(item);
  if (existing >= 0) return existing;
  m_lstItems.insert(m_lstItems.begin() + nIndex, item);
  m_lstItemData.insert(m_lstItemData.begin() + nIndex, dwData);
  return nIndex;
}

// The answer points into the stored string, so it holds only until the items change. With nothing
// selected, -1 is replaced by another -1 and the range check answers null.
LPCTSTR CDovoRibbonComboBox::GetItem(int nIndex) const {
  if (nIndex == -1) nIndex = m_iSelIndex;
  return nIndex >= 0 && nIndex < GetCount() ? m_lstItems[nIndex].GetString() : nullptr;
}

DWORD_PTR CDovoRibbonComboBox::GetItemData(int nIndex) const {
  if (nIndex == -1) nIndex = m_iSelIndex;
  return nIndex >= 0 && nIndex < GetCount() ? m_lstItemData[nIndex] : 0;
}

int CDovoRibbonComboBox::FindItem(LPCTSTR lpszItem) const {
  const CString item = lpszItem != nullptr ? lpszItem : _T("");
  for (int index = 0; index < GetCount(); ++index) {
    if (m_lstItems[index].CompareNoCase(item) == 0) return index;
  }
  return -1;
}

// Sets index, text and edit window, then repeats the selection by index, not by text, in the other
// combos of the same command. It sends no command itself; OnSelectItem does that.
BOOL CDovoRibbonComboBox::SelectItem(int nIndex) {
  if (nIndex >= GetCount()) return FALSE;
  m_iSelIndex = std::max(-1, nIndex);
  m_strEdit = m_iSelIndex >= 0 ? m_lstItems[m_iSelIndex] : CString();
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->SetWindowText(m_strEdit);
  // While a combo is being set by another one its m_bDontNotify is TRUE, so it skips this block.
  // Without that flag two combos with the same ID would go on selecting in each other without end.
  if (!m_bDontNotify) {
    if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) {
      std::vector<CDovoBaseRibbonElement*> elements;
      ribbon->GetElementsByID(m_nID, elements, TRUE);
      for (CDovoBaseRibbonElement* element : elements) {
        auto* other = dynamic_cast<CDovoRibbonComboBox*>(element);
        if (other == nullptr || other == this) continue;
        other->m_bDontNotify = TRUE;
        // A combo with fewer items refuses an index past its own list and keeps its selection.
        other->SelectItem(nIndex);
        other->m_bDontNotify = FALSE;
        other->m_nNotifyReason = m_nNotifyReason;
      }
    }
  }
  Redraw();
  return TRUE;
}

void CDovoRibbonComboBox::RemoveAllItems() {
  // Must run before the vectors are emptied, because an override finds what it has to release
  // through the data words.
  ClearData();
  m_lstItems.clear();
  m_lstItemData.clear();
  m_strEdit.Empty();
  m_iSelIndex = -1;
  Redraw();
}

void CDovoRibbonComboBox::EnableAutoComplete(BOOL bEnable) {
  if (m_bHasEditBox) m_bIsAutoCompleteEdit = bEnable;
}

// Compares upper-case copies but answers the item in its own spelling: "co" finds "Courier". The
// first match in list order wins, an empty prefix matches the first item, and strResult is left
// alone when nothing matches.
int CDovoRibbonComboBox::FindItemByPrefix(LPCTSTR lpszPrefix, CString& strResult) {
  CString prefix = lpszPrefix != nullptr ? lpszPrefix : _T("");
  prefix.MakeUpper();
  for (int index = 0; index < GetCount(); ++index) {
    CString item = m_lstItems[index];
    item.MakeUpper();
    if (item.Left(prefix.GetLength()) == prefix) {
      strResult = m_lstItems[index];
      return index;
    }
  }
  return -1;
}

// The order matters: the text and selection are in place and the reason is set before the command
// goes out, so its handler can read them. Leaving comes last, as it may close the popup that holds
// the element.
void CDovoRibbonComboBox::OnSelectItem(int nItem) {
  SelectItem(nItem);
  m_nNotifyReason = NotifyItemChosen;
  NotifyCommand();
  LeaveAfterChoice();
}

void CDovoRibbonComboBox::LeaveAfterChoice() {
  if (CDovoRibbonPanelMenuBar* menuBar = GetParentMenuBar()) {
    CDovoRibbonFloaty* floaty = CDovoRibbonFloaty::GetCurrent();
    // On a floaty the bar stays open after the choice; only the keyboard goes back to the frame.
    if (floaty != nullptr && menuBar->GetParent() == floaty) {
      CFrameWnd* frame = GetEditWindow() != nullptr ? GetEditWindow()->GetTopLevelFrame() : nullptr;
      if (frame != nullptr) frame->SetFocus();
      Redraw();
      return;
    }
    // Climbs from the popup around the element to the outermost one, so that the whole chain is
    // asked to close and not just the innermost menu.
    CWnd* top = menuBar->GetParent();
    for (auto* popup = dynamic_cast<CDovoPopupMenu*>(top); popup != nullptr; popup = popup->GetParentPopupMenu()) {
      top = popup;
    }
    // Posted, not sent: this call, which runs inside an element of that popup, does not wait for
    // the close to be handled.
    if (top != nullptr && top->GetSafeHwnd() != nullptr) top->PostMessage(WM_CLOSE);
    return;
  }
  m_bIsDroppedDown = FALSE;
  CFrameWnd* frame = GetEditWindow() != nullptr ? GetEditWindow()->GetTopLevelFrame() : nullptr;
  if (frame != nullptr) {
    m_bHasFocus = FALSE;
    // The choice was sent: leaving the edit must not send it again with
    // another reason.
    m_bNotifyCommand = FALSE;
    frame->SetFocus();
  }
  Redraw();
}

BOOL CDovoRibbonComboBox::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonEdit::FillAccessibilityData(pWnd, data)) return FALSE;
  data.m_elementRole = ROLE_SYSTEM_COMBOBOX;
  data.m_elementState = m_bHasEditBox ? 0 : STATE_SYSTEM_READONLY;
  if (m_bIsFocused) data.m_elementState |= STATE_SYSTEM_FOCUSED;
  // Assigned, not added: a disabled combo reports neither focus nor read-only.
  if (IsDisabled()) data.m_elementState = STATE_SYSTEM_UNAVAILABLE;
  return TRUE;
}

int CDovoRibbonComboBox::GetDropDownImageWidth() const {
  if (m_bIsCalculator && m_imagesCalc.GetCount() > 0) return m_imagesCalc.GetImageSize().cx;
  return CDovoRibbonEdit::GetDropDownImageWidth();
}

// The extra keys are replaced on each call, not added to, while a null format keeps the earlier
// one. The strings and IDs are copied, so the caller's lists need not outlive the call.
void CDovoRibbonComboBox::EnableCalculator(BOOL bEnable, const CStringList* pLstAdditionalButtons,
                                           const CList<UINT, UINT>* pLstAdditionalButtonsIDs,
                                           LPCTSTR lpszDisplayFormat) {
  if (!m_bHasEditBox) return;
  m_bIsCalculator = bEnable;
  m_lstCalcAdditional.RemoveAll();
  m_lstCalcAdditionalIDs.RemoveAll();
  if (bEnable && pLstAdditionalButtons != nullptr) m_lstCalcAdditional.AddTail(pLstAdditionalButtons);
  if (pLstAdditionalButtonsIDs != nullptr) m_lstCalcAdditionalIDs.AddTail(pLstAdditionalButtonsIDs);
  if (lpszDisplayFormat != nullptr) m_strCalcDisplayFormat = lpszDisplayFormat;
  // The browse strip's third image is the calculator.
  if (bEnable && m_imagesCalc.GetCount() == 0) DovoLoadBrowseImages(m_imagesCalc);
}

void CDovoRibbonComboBox::OnCalculatorClosed(CWnd* pPopup) {
  // Only the popup on record clears the state; a notice from another window must not mark the
  // current calculator as closed.
  if (pPopup == nullptr || pPopup != m_pCalcPopup) return;
  m_pCalcPopup = nullptr;
  SetDroppedDown(nullptr);
}

// With a calculator on record it closes that one; otherwise it opens a new one just under the edit
// window, which must exist for the position.
void CDovoRibbonComboBox::ToggleCalculator() {
  if (m_pCalcPopup != nullptr) {
    m_pCalcPopup->SendMessage(WM_CLOSE);
    m_pCalcPopup = nullptr;
    SetDroppedDown(nullptr);
    return;
  }
  CString number = m_strEdit;
  // A decimal comma becomes a point before parsing, so "3,5" opens the calculator at 3.5. Parsing
  // stops at the first character that does not fit: "12 pt" gives 12, while empty text or plain
  // words give 0.
  number.Replace(_T(','), _T('.'));
  double value = 0.0;
  if (number.IsEmpty() || _stscanf_s(number, _T("%lf"), &value) != 1) value = 0.0;
  CWnd* parent = GetParentWnd();
  if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr || parent == nullptr) return;
  auto* popup = new CDovoCalculatorPopup(value, 0, this);
  CDovoCalculator& calculator = popup->GetCalculator();
  if (!m_lstCalcAdditional.IsEmpty()) calculator.SetExtraStringList(m_lstCalcAdditional);
  if (!m_lstCalcAdditionalIDs.IsEmpty()) calculator.SetExtraCommandIdList(m_lstCalcAdditionalIDs);
  if (!m_strCalcDisplayFormat.IsEmpty()) calculator.SetDisplayFormat(m_strCalcDisplayFormat);
  CRect window;
  m_pWndEdit->GetWindowRect(window);
  m_pCalcPopup = popup;
  if (!popup->Create(parent, window.left - m_szMargin.cx, window.bottom + m_szMargin.cy, nullptr, FALSE, TRUE)) {
    // A popup whose creation failed is still the caller's.
    delete popup;
    m_pCalcPopup = nullptr;
    return;
  }
  SetDroppedDown(popup);
  calculator.SetFocus();
}

// Adds room for the drop button to the edit's size. With the gap of 3 set by the constructors, an
// image 9 pixels wide adds 9 + 6 + 1 = 16.
CSize CDovoRibbonComboBox::GetIntermediateSize(CDC* pDC) {
  CSize size = CDovoRibbonEdit::GetIntermediateSize(pDC);
  size.cx += GetDropDownImageWidth() + 2 * m_nMenuArrowMargin + 1;
  return size;
}

void CDovoRibbonComboBox::OnAfterChangeRect(CDC* pDC) {
  // Calls the button's version, past the edit's, because the edit window is placed further down
  // with the drop button taken into account.
  CDovoRibbonButton::OnAfterChangeRect(pDC);
  if (m_rect.IsRectEmpty()) {
    if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->ShowWindow(SW_HIDE);
    OnShow(FALSE);
    return;
  }
  m_nGroupPosition = 1;
  // Kept from the last layout to tell below whether the edit window has to move.
  const CRect oldCommand = m_rectCommand;
  m_rectMenu = m_rect;
  // The button part takes the right end. With m_rect from 0 to 150, an image of 9 and a gap of 3,
  // it starts at 150 - 9 - 6 = 135, which is also where the text part ends.
  m_rectMenu.left = m_rect.right - GetDropDownImageWidth() - 2 * m_nMenuArrowMargin;
  m_rectCommand = m_rect;
  m_rectCommand.right = m_rectMenu.left;
  m_rectCommand.left += m_nLabelImageWidth;
  m_bMenuOnBottom = FALSE;
  const int box = GetEditBoxWidth();
  // A box narrower than the room left is held against the drop button, and the spare space goes
  // between it and the label. If the text part runs from 20 to 135 and the box is 100 wide, its
  // left edge moves to 35; a wider box is cut to the 115 there are.
  if (box < m_rectCommand.Width()) m_rectCommand.left = m_rectCommand.right - box;
  m_rectMenu.DeflateRect(1, 1);
  if (!m_bHasEditBox) return;
  if (!EnsureEditWindow()) return;
  // Nothing has moved and the window is showing, so it is not placed again.
  if (m_rectCommand == oldCommand && m_pWndEdit->IsWindowVisible()) return;

  CRect rectEdit = m_rectCommand;
  rectEdit.left += m_szMargin.cx;
  rectEdit.DeflateRect(0, m_szMargin.cy + m_sizePadding.cy / 2);
  // In search mode a square as wide as the element is high stays free at the right of the text.
  // The clear button sits there while there is text, and OnDraw paints the search image there
  // while there is none.
  if (m_bSearchMode) rectEdit.right -= m_rect.Height();
  m_pWndEdit->SetWindowPos(nullptr, rectEdit.left, rectEdit.top, rectEdit.Width(), rectEdit.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
  m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
  if (m_bSearchMode && m_pBtnClear != nullptr && m_pBtnClear->GetSafeHwnd() != nullptr) {
    const int side = m_rect.Height() - 2;
    m_pBtnClear->SetWindowPos(nullptr, m_rectMenu.left - m_rect.Height() + 2, m_rect.top + 1, side, side,
                              SWP_NOZORDER | SWP_NOACTIVATE);
    m_pBtnClear->ShowWindow(m_strEdit.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
  }
}

void CDovoRibbonComboBox::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  DrawLabelAndImage(pDC);
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The visual manager reads the element itself, so the rectangle and highlight are changed for
  // the drawing and must be put back at the end. An early return between the two would leave the
  // element with the wrong bounds.
  const CRect savedRect = m_rect;
  const BOOL savedHighlight = m_bIsHighlighted;
  if (m_bIsFocused) m_bIsHighlighted = TRUE;
  if (m_bIsDisabled) m_bIsHighlighted = FALSE;
  // Leaves the label and image outside the box that is filled and framed.
  m_rect.left = m_rectCommand.left;
  look->OnFillRibbonButton(pDC, this);

  const BOOL hasWindow = m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr;
  // An existing edit window shows its own text; the text is drawn here only when there is none.
  if (!hasWindow) {
    CRect rectText = m_rectCommand;
    rectText.DeflateRect(m_szMargin.cx, m_szMargin.cy);
    const BOOL prompt = m_strEdit.IsEmpty() && !m_strSearchPrompt.IsEmpty() && !m_bIsDroppedDown;
    const COLORREF colour = m_bIsDisabled ? dovoGlobalData.m_colorGrayText
                            : prompt      ? look->GetPromptTextColor()
                                          : static_cast<COLORREF>(-1);
    // The value -1 stands for no special colour: the current one is read instead of replaced, so
    // the same restore works in both cases.
    const COLORREF oldColour = colour != static_cast<COLORREF>(-1) ? pDC->SetTextColor(colour) : pDC->GetTextColor();
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (!m_bIsSearchResult) flags |= m_nAlign == 1 ? DT_CENTER : m_nAlign == 2 ? DT_RIGHT : 0;
    pDC->DrawText(prompt ? m_strSearchPrompt : m_strEdit, rectText, flags);
    pDC->SetTextColor(oldColour);
  }
  if (m_bSearchMode && m_strEdit.IsEmpty() && m_imageSearch.GetCount() > 0) {
    const int side = m_rect.Height();
    const CRect square(m_rectMenu.left - side, m_rect.top, m_rectMenu.left, m_rect.bottom);
    m_imageSearch.DrawEx(pDC, square, 0, 1, 1, CRect(0, 0, 0, 0), m_bIsDisabled ? 127 : 255);
  }
  look->OnDrawRibbonButtonBorder(pDC, this);
  const BOOL editFocused = hasWindow && ::GetFocus() == m_pWndEdit->GetSafeHwnd();
  // Without an edit box the whole element acts as the button, so highlighting any part of it
  // lights the drop button too.
  const BOOL hot = m_bIsMenuHighlighted || m_bIsFocused || editFocused || (m_bIsHighlighted && !m_bHasEditBox);
  look->OnDrawComboDropButton(pDC, m_rectMenu, m_bIsDisabled, m_bIsDroppedDown, hot, nullptr);
  if (m_bIsCalculator && m_imagesCalc.GetCount() > 2) m_imagesCalc.DrawEx(pDC, m_rectMenu, 2, 1, 1);
  m_rect = savedRect;
  m_bIsHighlighted = savedHighlight;
}

void CDovoRibbonComboBox::OnLButtonDown(CPoint point) {
  CDovoBaseRibbonElement::OnLButtonDown(point);
  if (m_bIsDroppedDown) return;
  // With an edit box only a press on the button part opens the drop-down; without one a press
  // anywhere does.
  if (m_rectMenu.PtInRect(point) || !m_bHasEditBox) DropDownList();
}

void CDovoRibbonComboBox::DropDownList() {
  if (IsDisabled()) return;
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr && !m_pWndEdit->IsWindowVisible()) return;
  CDovoPopupMenu* active = CDovoPopupMenu::GetActiveMenu();
  CDovoRibbonPanelMenuBar* menuBar = GetParentMenuBar();
  // An open popup that does not hold this combo is closed and the call ends there, so opening the
  // list takes another call. The popup the combo sits in is left open.
  if (active != nullptr && (menuBar == nullptr || menuBar->GetParent() != active)) {
    active->SendMessage(WM_CLOSE);
    return;
  }
  if (!CDovoBaseRibbonElement::OnShowPopupMenu()) return;
  if (m_bIsCalculator) {
    ToggleCalculator();
    return;
  }
  CWnd* parent = GetParentWnd();
  if (parent == nullptr) return;

  auto* list = new CDovoDropDownList(this);
  for (const CString& item : m_lstItems) list->AddString(item);
  if (m_bHasEditBox) {
    for (int index = 0; index < GetCount(); ++index) {
      // The match is exact, case included. Typed text that is not in the list leaves the earlier
      // selection as the list's current item.
      if (m_lstItems[index] == m_strEdit) {
        m_iSelIndex = index;
        break;
      }
    }
  }
  list->SetCurSel(m_iSelIndex);
  list->GetMenuBar()->m_nMinWidth = std::max(m_nDropDownWidth, m_rect.Width());
  // Before a layout has set the text part the whole element serves as the anchor.
  const CRect under = m_rectCommand.IsRectEmpty() ? m_rect : m_rectCommand;
  const BOOL rightToLeft = (parent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CPoint point(rightToLeft ? under.right : under.left, under.bottom);
  parent->ClientToScreen(&point);
  SetDroppedDown(list);
  if (CDovoRibbonCategory* category = GetParentCategory()) category->HighlightPanel(nullptr, CPoint(-1, -1));
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) {
    m_pWndEdit->SetFocus();
    m_pWndEdit->SetSel(0, -1);
  }
  if (m_bResizeDropDownList) list->EnableVerticalResizing(2 * dovoGlobalData.m_textHeight);
  list->m_bAutoDelete = TRUE;
  if (list->Track(point, GetEditWindow() != nullptr ? GetEditWindow() : parent)) return;
  // A list whose window came to exist has gone with it, and told the element.
  if (m_pPopupMenu == list) {
    SetDroppedDown(nullptr);
    delete list;
  }
}

void CDovoRibbonComboBox::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonEdit::CopyFrom(src);
  const auto* combo = dynamic_cast<const CDovoRibbonComboBox*>(&src);
  if (combo == nullptr) return;
  m_strEdit = combo->m_strEdit;
  // The edit window is not shared between elements: this one drops its own, and a later layout
  // makes a new one if the copied settings call for an edit box.
  DestroyCtrl();
  m_bHasEditBox = combo->m_bHasEditBox;
  m_lstItems = combo->m_lstItems;
  // The data words are copied as they are; where they hold pointers, both combos then point to the
  // same objects.
  m_lstItemData = combo->m_lstItemData;
  m_iSelIndex = combo->m_iSelIndex;
  m_nDropDownWidth = combo->m_nDropDownWidth;
  m_bResizeDropDownList = combo->m_bResizeDropDownList;
  m_nSortOrder = combo->m_nSortOrder;
  m_bIsCalculator = combo->m_bIsCalculator;
  // An MFC list cannot be assigned, so it is emptied and refilled; without the emptying, a second
  // copy would add the extra keys again.
  m_lstCalcAdditional.RemoveAll();
  m_lstCalcAdditional.AddTail(&combo->m_lstCalcAdditional);
  m_lstCalcAdditionalIDs.RemoveAll();
  m_lstCalcAdditionalIDs.AddTail(&combo->m_lstCalcAdditionalIDs);
  m_strCalcDisplayFormat = combo->m_strCalcDisplayFormat;
  m_imagesCalc.Clear();
  const_cast<CDovoToolBarImages&>(combo->m_imagesCalc).CopyTo(m_imagesCalc);
}
