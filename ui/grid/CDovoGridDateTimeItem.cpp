/*
 * Turns the cell's date into text and tells a picker which parts to offer. FormatItem starts from
 * GetDate, which reads the value as a plain number, and both FormatItem and SetState choose by
 * m_dwDateTimeParts. That field is archived after the base item's record, so reading and writing
 * must keep the same order.
 */
#include "ui/grid/CDovoGridDateTimeItem.h"

#include "ui/grid/GridItemFlags.h"

IMPLEMENT_SERIAL(CDovoGridDateTimeItem, CDovoGridItem, VERSIONABLE_SCHEMA | 1)

namespace {

const int kFormatBuffer = 260;

CString DateText(const SYSTEMTIME& time) {
  wchar_t text[kFormatBuffer] = {};
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, kFormatBuffer);
  return text;
}

CString TimeText(const SYSTEMTIME& time) {
  wchar_t text[kFormatBuffer] = {};
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, text, kFormatBuffer);
  return text;
}

}  // namespace

// The start value gives the cell the type VT_DATE; SetValue then refuses a value of another type
// until the cell is emptied.
CDovoGridDateTimeItem::CDovoGridDateTimeItem() : CDovoGridItem(COleVariant(COleDateTime(0.0))) {
  SetFlagBits(ItemAlignVCenter);
}

// The picker is a child of the grid: it goes before the item does.
CDovoGridDateTimeItem::~CDovoGridDateTimeItem() {
  if (m_pPicker != nullptr && m_pPicker->GetSafeHwnd() != nullptr) m_pPicker->DestroyWindow();
}

DATE CDovoGridDateTimeItem::GetDate() const {
  VARIANT date;
  ::VariantInit(&date);
  // The number counts days from 30 December 1899, so 1.25 is 6:00 on the 31st. A value that cannot
  // be converted reads as 0.0.
  if (FAILED(::VariantChangeType(&date, const_cast<VARIANT*>(&GetValue()), 0, VT_R8))) return 0.0;
  return V_R8(&date);
}

CString CDovoGridDateTimeItem::FormatItem() {
  SYSTEMTIME time = {};
  if (!::VariantTimeToSystemTime(GetDate(), &time)) return CString();
  const CString date = DateText(time);
  const CString clock = TimeText(time);
  if (m_dwDateTimeParts == kPartDate) return date;
  if (m_dwDateTimeParts == kPartTime) return clock;
  if (clock.IsEmpty()) return date;
  return date.IsEmpty() ? clock : date + L" " + clock;
}

void CDovoGridDateTimeItem::SetState(CDovoDateTimeCtrl& picker) {
  DWORD parts = m_dwDateTimeParts;
  // Without either bit, as with the default 0, the cell shows both parts, so the picker offers
  // both.
  if ((parts & (kPartDate | kPartTime)) == 0) parts = kPartDate | kPartTime;
  UINT flags = 0;
  if ((parts & kPartDate) != 0) flags |= CDovoDateTimeCtrl::kStateDate | CDovoDateTimeCtrl::kStateDropDown;
  if ((parts & kPartTime) != 0) flags |= CDovoDateTimeCtrl::kStateTime | CDovoDateTimeCtrl::kStateLocaleTimeFormat;
  picker.SetState(flags, 0xBF);
}

BOOL CDovoGridDateTimeItem::ReadFromArchive(CArchive& ar, BOOL testOnly) {
  if (!CDovoGridItem::ReadFromArchive(ar, testOnly)) return FALSE;
  DWORD parts = 0;
  // Read even when only testing, so that the archive moves past this field.
  ar >> parts;
  if (!testOnly) m_dwDateTimeParts = parts;
  return TRUE;
}

void CDovoGridDateTimeItem::WriteToArchive(CArchive& ar) {
  CDovoGridItem::WriteToArchive(ar);
  ar << m_dwDateTimeParts;
}

void CDovoGridDateTimeItem::OnSetCurrent(CDovoGridItem* /*oldItem*/) { Redraw(); }

void CDovoGridDateTimeItem::OnKillCurrent(CDovoGridItem* /*newItem*/) { Redraw(); }
