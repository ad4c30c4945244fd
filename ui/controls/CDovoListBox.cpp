/*
 * Keeps a list box's rows, their extra properties and their heights. A row's properties live in a
 * heap record whose address takes the place of the platform's item data; the caller's own value
 * moves into the record, and the item data handlers swap it back, so callers don't notice. Code
 * here reaches the raw value through DefWindowProc, which goes past those handlers. The set of
 * records decides whether a raw value is a record and owns the memory. Caption rows are kept as a
 * list of indexes, which every insert and delete must shift.
 */
#include "ui/controls/CDovoListBox.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoListBox, CListBox)

BEGIN_MESSAGE_MAP(CDovoListBox, CListBox)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(LB_ADDSTRING, OnAddString)
ON_MESSAGE(LB_INSERTSTRING, OnInsertString)
ON_MESSAGE(LB_DELETESTRING, OnDeleteString)
ON_MESSAGE(LB_RESETCONTENT, OnResetContent)
ON_MESSAGE(LB_GETITEMDATA, OnGetItemData)
ON_MESSAGE(LB_SETITEMDATA, OnSetItemData)
ON_MESSAGE(LB_SETTABSTOPS, OnSetTabStops)
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_CONTROL_REFLECT_EX(LBN_SELCHANGE, OnSelChange)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLBACKSTAGEMODE, OnSetControlBackstageMode)
END_MESSAGE_MAP()

CDovoListBox::~CDovoListBox() {
  // Rows of a list that never reported its deletions.
  for (ListBoxItemRecord* pRecord : m_records) delete pRecord;
}

ListBoxItemRecord* CDovoListBox::GetRecord(int nIndex) const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  // Sending the message instead would end in OnGetItemData, which calls this method again without
  // end.
  const LRESULT raw = const_cast<CDovoListBox*>(this)->DefWindowProc(LB_GETITEMDATA, nIndex, 0);
  if (raw == LB_ERR || raw == 0) return nullptr;
  auto* pRecord = reinterpret_cast<ListBoxItemRecord*>(raw);
  // The raw value may be a plain number from the caller, so it is looked up in the set before
  // anyone follows it as a pointer.
  return m_records.count(pRecord) != 0 ? pRecord : nullptr;
}

ListBoxItemRecord* CDovoListBox::GetOrCreateRecord(int nIndex) {
  if (ListBoxItemRecord* pRecord = GetRecord(nIndex)) return pRecord;
  if (GetSafeHwnd() == nullptr) return nullptr;
  const LRESULT raw = DefWindowProc(LB_GETITEMDATA, nIndex, 0);
  if (raw == LB_ERR) return nullptr;
  auto* pRecord = new ListBoxItemRecord;
  // A value stored before the list was ours stays the caller's data.
  pRecord->dwData = static_cast<DWORD_PTR>(raw);
  // The record joins the set only once the row holds its address; if the platform refuses, it is
  // deleted and the row stays as it was.
  if (DefWindowProc(LB_SETITEMDATA, nIndex, reinterpret_cast<LPARAM>(pRecord)) == LB_ERR) {
    delete pRecord;
    return nullptr;
  }
  m_records.insert(pRecord);
  return pRecord;
}

// The pointer is only compared until it is found in the set, so a second call for a record already
// freed does nothing. The delete and reset handlers rely on this.
void CDovoListBox::FreeRecord(ListBoxItemRecord* pRecord) {
  if (m_records.erase(pRecord) != 0) delete pRecord;
}

void CDovoListBox::AddCaption(LPCTSTR lpszCaption) {
  // The row may be measured while AddString runs, before its index is in the caption list, so
  // these two flags tell MeasureItem what is being added.
  m_bInAddingCaption = TRUE;
  m_bAddingCaptionText = lpszCaption != nullptr && lpszCaption[0] != 0;
  const int nIndex = AddString(lpszCaption == nullptr ? _T("") : lpszCaption);
  // Added after the insert, which has by then shifted the older captions; an index added earlier
  // would be shifted as well.
  if (nIndex >= 0) m_lstCaptionIndexes.AddTail(nIndex);
  m_bInAddingCaption = FALSE;
}

BOOL CDovoListBox::IsCaptionItem(int nIndex) const { return m_lstCaptionIndexes.Find(nIndex) != nullptr; }

// Moves the captions at nFrom or later. With captions 0 and 3, a row inserted at 2 makes them 0
// and 4. GetNext returns a reference, so the list is changed in place.
void CDovoListBox::ShiftCaptions(int nFrom, int nDelta) {
  for (POSITION pos = m_lstCaptionIndexes.GetHeadPosition(); pos != nullptr;) {
    int& nCaption = m_lstCaptionIndexes.GetNext(pos);
    if (nCaption >= nFrom) nCaption += nDelta;
  }
}

BOOL CDovoListBox::SetImageList(HIMAGELIST hImageList, int nVertMargin) {
  // The old images are dropped first, so a null list turns images off. The row height is not
  // lowered again.
  m_hImageList = nullptr;
  m_ImageBrowse.Clear();
  m_sizeImage = CSize(0, 0);
  if (hImageList == nullptr) return FALSE;
  IMAGEINFO info = {};
  ImageList_GetImageInfo(hImageList, 0, &info);
  m_sizeImage = CRect(info.rcImage).Size();
  m_hImageList = hImageList;
  // The first image gives the size for all. Rows only grow: an image 32 high with a margin of 4
  // needs 40, and a row already higher keeps its height.
  const int nHeight = std::max(static_cast<int>(GetItemHeight(0)), static_cast<int>(m_sizeImage.cy) + 2 * nVertMargin);
  SetItemHeight(0, LOWORD(nHeight));
  return TRUE;
}

void CDovoListBox::SetItemImage(int nIndex, int nImage) {
  if (ListBoxItemRecord* pRecord = GetOrCreateRecord(nIndex)) pRecord->nImageIndex = nImage;
}

int CDovoListBox::GetItemImage(int nIndex) const {
  const ListBoxItemRecord* pRecord = GetRecord(nIndex);
  return pRecord != nullptr ? pRecord->nImageIndex : -1;
}

// Shared by the pin and enable setters; pFlag picks the record's member. A row gets its record on
// the first call, even when the value set is the default.
void CDovoListBox::SetItemFlag(int nIndex, BOOL ListBoxItemRecord::*pFlag, BOOL bSet, BOOL bRedraw) {
  ListBoxItemRecord* pRecord = GetOrCreateRecord(nIndex);
  if (pRecord == nullptr) return;
  pRecord->*pFlag = bSet;
  if (bRedraw) RedrawItem(nIndex);
}

void CDovoListBox::EnableItem(int nIndex, BOOL bEnable, BOOL bRedraw) {
  SetItemFlag(nIndex, &ListBoxItemRecord::bIsEnabled, bEnable, bRedraw);
}

BOOL CDovoListBox::IsItemEnabled(int nIndex) const {
  const ListBoxItemRecord* pRecord = GetRecord(nIndex);
  // A row without a record counts as enabled, the same as a fresh record.
  return pRecord != nullptr ? pRecord->bIsEnabled : TRUE;
}

void CDovoListBox::SetItemPinned(int nIndex, BOOL bSet, BOOL bRedraw) {
  SetItemFlag(nIndex, &ListBoxItemRecord::bIsPinned, bSet, bRedraw);
}

BOOL CDovoListBox::IsItemPinned(int nIndex) const {
  const ListBoxItemRecord* pRecord = GetRecord(nIndex);
  return pRecord != nullptr ? pRecord->bIsPinned : FALSE;
}

void CDovoListBox::ResetPins() {
  // Nothing is redrawn here, so the caller has to repaint the list.
  for (int i = 0; i < GetCount(); i++) SetItemPinned(i, FALSE, FALSE);
}

void CDovoListBox::EnablePins(BOOL bEnable) {
  m_bHasPins = bEnable;
  // The pins may be enabled before the window exists; the flag is kept and only the redraw is
  // skipped.
  if (GetSafeHwnd() != nullptr) RedrawAll();
}

LPCTSTR CDovoListBox::GetItemDescription(int nIndex) const {
  const ListBoxItemRecord* pRecord = GetRecord(nIndex);
  // The pointer leads into the record's own string, so it is valid only until the record is freed
  // or its description changes.
  return pRecord != nullptr ? static_cast<LPCTSTR>(pRecord->strDescription) : nullptr;
}

int CDovoListBox::GlyphZoneWidth() const {
  CSize size(0, 0);
  CDovoVisualManager::GetInstance()->GetGlyphImageSize(size, FALSE);
  return size.cx + 10;
}

// Both flags are cleared on entry, so they are FALSE whenever no row is hit. A disabled row is
// still returned, but without its pin or check area.
int CDovoListBox::HitTest(CPoint pt, BOOL* pbPin, BOOL* pbCheck) {
  if (pbPin != nullptr) *pbPin = FALSE;
  if (pbCheck != nullptr) *pbCheck = FALSE;
  if ((GetStyle() & LBS_NOSEL) != 0) return -1;
  for (int i = 0; i < GetCount(); i++) {
    CRect rect;
    GetItemRect(i, rect);
    if (!rect.PtInRect(pt)) continue;
    if (IsCaptionItem(i)) return -1;
    const BOOL bEnabled = IsItemEnabled(i);
    // With a glyph 16 wide the pin zone is 26, so in a row ending at 200 it starts after x 174.
    // The check area is a square as wide as the row is high.
    if (bEnabled && m_bHasPins && pbPin != nullptr) *pbPin = pt.x > rect.right - GlyphZoneWidth();
    if (bEnabled && m_bHasCheckBoxes && pbCheck != nullptr) *pbCheck = pt.x < rect.left + rect.Height();
    return i;
  }
  return -1;
}

int CDovoListBox::DialogUnitsToPixels(int nDU) {
  CWnd* pParent = GetParent();
  CRect rect(0, 0, nDU, nDU);
  // MapDialogRect works only when the parent is a dialog. Otherwise the system's base width is
  // used, four units to a character: 10 units at a base width of 8 give 20 pixels.
  if (pParent != nullptr && ::MapDialogRect(pParent->GetSafeHwnd(), rect)) return rect.right;
  return MulDiv(nDU, LOWORD(GetDialogBaseUnits()), 4);
}

LRESULT CDovoListBox::OnClickPin(int nIndex) {
  CWnd* pOwner = GetOwner();
  if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr) return 0;
  return pOwner->SendMessage(DOVO_WM_ON_CLICK_LISTBOX_PIN, GetDlgCtrlID(), nIndex);
}

// Adding 0.5 rounds to the nearest pixel: a scale of 1.25 gives 5, and 1.5 gives 6.
int CDovoListBox::Margin() const { return static_cast<int>(4 * dovoGlobalData.m_dpiScale + 0.5); }

int CDovoListBox::TextHeight() const { return m_nTextHeight != -1 ? m_nTextHeight : dovoGlobalData.m_textHeight; }

int CDovoListBox::CalcItemHeight() {
  const int nMargin = Margin();
  const int nCheck = m_bHasCheckBoxes ? CDovoVisualManager::GetInstance()->GetCheckRadioDefaultSize().cy + 4 : 0;
  const int nImage = m_sizeImage.cy > 0 ? m_sizeImage.cy + nMargin : 0;
  const int nText = TextHeight();
  int nRow = 0;
  if (m_bPropertySheetNavigator) {
    nRow = nText * 9 / 5;
  } else if (m_nDescrRows == 0 || m_bInAddingCaption) {
    const DWORD fixedWithStrings = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    nRow = (GetStyle() & fixedWithStrings) == fixedWithStrings ? nText + nMargin : nText + nMargin + 2;
  } else {
    nRow = (nText + nMargin) * (m_nDescrRows + 1);
  }
  return std::max(nRow, std::max(nImage, nCheck));
}

void CDovoListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
  lpMeasureItemStruct->itemHeight = CalcItemHeight();
  if ((GetStyle() & LBS_OWNERDRAWVARIABLE) == 0) return;
  const int nIndex = static_cast<int>(lpMeasureItemStruct->itemID);
  if (!IsCaptionItem(nIndex) && !m_bInAddingCaption) return;
  // While a caption is being added its row can't be asked for its text yet, so the flag from
  // AddCaption answers. A caption with text gets 10 pixels more than CalcItemHeight gives, and a
  // separator is 10 in all.
  const BOOL bHasText = m_bInAddingCaption ? m_bAddingCaptionText : GetTextLen(nIndex) > 0;
  lpMeasureItemStruct->itemHeight = bHasText ? lpMeasureItemStruct->itemHeight + 10 : 10;
}

void CDovoListBox::DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) {
  // The base class is given a copy with the caller's value in it, so it doesn't see the address of
  // a record that is freed by then.
  DELETEITEMSTRUCT item = *lpDeleteItemStruct;
  if (item.itemData == 0) item.itemData = static_cast<ULONG_PTR>(DefWindowProc(LB_GETITEMDATA, item.itemID, 0));
  auto* pRecord = reinterpret_cast<ListBoxItemRecord*>(item.itemData);
  if (m_records.count(pRecord) != 0) {
    item.itemData = pRecord->dwData;
    FreeRecord(pRecord);
  }
  CListBox::DeleteItem(&item);
}

BOOL CDovoListBox::PreTranslateMessage(MSG* pMsg) {
  // Enter is caught before a dialog can take it for its default button.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && GetFocus() == this && OnReturnKey()) return TRUE;
  return CListBox::PreTranslateMessage(pMsg);
}

void CDovoListBox::SetItemHeightFromFont() {
  const DWORD fixedWithStrings = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
  // In a fixed-height list the height set for index 0 holds for every row.
  if ((GetStyle() & fixedWithStrings) == fixedWithStrings) SetItemHeight(0, LOWORD(CalcItemHeight()));
}

int CDovoListBox::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CListBox::OnCreate(lpCreateStruct) == -1) return -1;
  if ((GetStyle() & LBS_OWNERDRAWVARIABLE) == 0) ModifyStyle(0, LBS_OWNERDRAWFIXED);
  ModifyStyle(0, LBS_HASSTRINGS);
  SetItemHeightFromFont();
  return 0;
}

void CDovoListBox::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  ModifyStyle(0, LBS_HASSTRINGS);
  // A control taken over from a dialog gets no WM_CREATE here, so its row height is set at this
  // point.
  SetItemHeightFromFont();
}

LRESULT CDovoListBox::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  m_nTextHeight = -1;
  if (m_hFont != nullptr) {
    CClientDC dc(this);
    HGDIOBJ hPrevious = ::SelectObject(dc.GetSafeHdc(), m_hFont);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    ::SelectObject(dc.GetSafeHdc(), hPrevious);
    // A font 13 high gives 15 and one 16 high gives 21. With no font the height stays -1, and
    // TextHeight falls back to the global one.
    m_nTextHeight = metrics.tmHeight < 15 ? metrics.tmHeight + 2 : metrics.tmHeight + 5;
  }
  SetItemHeightFromFont();
  return Default();
}

LRESULT CDovoListBox::InsertRow(UINT message, WPARAM wParam, LPARAM lParam) {
  ListBoxItemRecord* pRecord = nullptr;
  // In a list without strings lParam is the caller's data, so a record goes in its place. With
  // strings it is the text, and a record is made when first needed.
  if ((GetStyle() & LBS_HASSTRINGS) == 0) {
    pRecord = new ListBoxItemRecord;
    pRecord->dwData = static_cast<DWORD_PTR>(lParam);
    m_records.insert(pRecord);
    lParam = reinterpret_cast<LPARAM>(pRecord);
  }
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  if (result == LB_ERR || result == LB_ERRSPACE) {
    if (pRecord != nullptr) FreeRecord(pRecord);
    return result;
  }
  // The result is the row's real index, which in a sorted list or an append differs from what the
  // caller passed.
  ShiftCaptions(static_cast<int>(result), 1);
  return result;
}

LRESULT CDovoListBox::OnAddString(WPARAM wParam, LPARAM lParam) { return InsertRow(LB_ADDSTRING, wParam, lParam); }

LRESULT CDovoListBox::OnInsertString(WPARAM wParam, LPARAM lParam) {
  return InsertRow(LB_INSERTSTRING, wParam, lParam);
}

LRESULT CDovoListBox::OnDeleteString(WPARAM wParam, LPARAM /*lParam*/) {
  const int nIndex = static_cast<int>(wParam);
  // Fetched while the row still exists. The default handling may free the record through
  // DeleteItem, and the later FreeRecord then finds nothing.
  ListBoxItemRecord* pRecord = GetRecord(nIndex);
  const LRESULT result = Default();
  if (result == LB_ERR) return result;
  // A list that is not owner-drawn reports no deletion.
  if (pRecord != nullptr) FreeRecord(pRecord);
  // The deleted row's entry goes before the shift. If row 2 goes, a caption at 3 becomes 2, and a
  // search after the shift would remove that one by mistake.
  if (POSITION pos = m_lstCaptionIndexes.Find(nIndex)) m_lstCaptionIndexes.RemoveAt(pos);
  ShiftCaptions(nIndex + 1, -1);
  return result;
}

LRESULT CDovoListBox::OnResetContent(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The records are collected first, as no row is left to ask after the default handling.
  std::set<ListBoxItemRecord*> rows;
  for (int i = 0; i < GetCount(); i++) {
    if (ListBoxItemRecord* pRecord = GetRecord(i)) rows.insert(pRecord);
  }
  const LRESULT result = Default();
  for (ListBoxItemRecord* pRecord : rows) FreeRecord(pRecord);
  m_lstCaptionIndexes.RemoveAll();
  m_nHighlightedItem = -1;
  m_nClickedItem = -1;
  return result;
}

LRESULT CDovoListBox::OnGetItemData(WPARAM wParam, LPARAM /*lParam*/) {
  const LRESULT raw = Default();
  if (raw == LB_ERR) return raw;
  const ListBoxItemRecord* pRecord = GetRecord(static_cast<int>(wParam));
  return pRecord != nullptr ? static_cast<LRESULT>(pRecord->dwData) : raw;
}

LRESULT CDovoListBox::OnSetItemData(WPARAM wParam, LPARAM lParam) {
  // The value goes into the record, since writing it to the row would overwrite the record's
  // address.
  ListBoxItemRecord* pRecord = GetOrCreateRecord(static_cast<int>(wParam));
  if (pRecord == nullptr) return LB_ERR;
  pRecord->dwData = static_cast<DWORD_PTR>(lParam);
  return 0;
}

LRESULT CDovoListBox::OnSetTabStops(WPARAM wParam, LPARAM lParam) {
  m_arTabStops.RemoveAll();
  const int nCount = static_cast<int>(wParam);
  const auto* pStops = reinterpret_cast<const int*>(lParam);
  if (nCount > 0 && pStops != nullptr) {
    for (int i = 0; i < nCount; i++) m_arTabStops.Add(pStops[i]);
  } else {
    // An empty request goes back to the single stop the constructor sets.
    m_arTabStops.Add(32);
  }
  return Default();
}

void CDovoListBox::RedrawItem(int nIndex) {
  if (GetSafeHwnd() == nullptr) return;
  CRect rect;
  if (GetItemRect(nIndex, rect) == LB_ERR) return;
  RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoListBox::RedrawAll() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

LRESULT CDovoListBox::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoListBox::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoListBox::OnSetControlBackstageMode(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The parameter is ignored, so this message can only turn the mode on.
  m_bBackstageMode = TRUE;
  return 0;
}
