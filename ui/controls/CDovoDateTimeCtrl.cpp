/*
 * Lays out a date and time picker on an owner-drawn button, as a row of parts such as day, month
 * and hour with an optional check box, spin control and drop-down button. A change of options or
 * size leads to AdjustControl, which reads the locale, builds the part list, measures the parts
 * with a sample date and then places the rest. m_partTypes and m_partRects share one index, and
 * just the first m_nPartCount entries are in use. The sample date is kept between layouts until
 * RecalcLayout resets it.
 */
#include "ui/controls/CDovoDateTimeCtrl.h"

#include "ui/controls/DovoDateTimeLocale.h"
#include "ui/controls/DovoDateTimePartList.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/UserLocaleNames.h"

IMPLEMENT_DYNAMIC(CDovoDateTimeCtrl, CButton)

BEGIN_MESSAGE_MAP(CDovoDateTimeCtrl, CButton)
ON_WM_CREATE()
ON_WM_SIZE()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_WM_ERASEBKGND()
ON_WM_GETDLGCODE()
ON_WM_KEYDOWN()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CANCELMODE()
ON_WM_SETCURSOR()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_ENABLE()
ON_WM_MOUSEWHEEL()
ON_WM_DESTROY()
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
END_MESSAGE_MAP()

namespace {

const COleDateTime kFirstDate(100, 1, 1, 0, 0, 0);
// COleDateTime reaches to the end of year 9999, so this upper limit stays one year inside its
// range.
const COleDateTime kLastDate(9998, 12, 31, 23, 59, 59);

// A zero DATE is midnight on 30 December 1899; that moment therefore counts as no date here.
bool IsZeroOrNull(const COleDateTime& date) {
  return date.GetStatus() == COleDateTime::null || static_cast<DATE>(date) == 0;
}

}  // namespace

CDovoDateTimeCtrl::CDovoDateTimeCtrl()
    : m_value(COleDateTime::GetCurrentTime()), m_minimum(kFirstDate), m_maximum(kLastDate), m_measuringDate(0.0) {}

CDovoDateTimeCtrl::~CDovoDateTimeCtrl() = default;

BOOL CDovoDateTimeCtrl::PreCreateWindow(CREATESTRUCT& cs) {
  // Button types are values within the mask and not separate flags, so the old type is cleared
  // before the new one is set.
  cs.style = (cs.style & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW;
  // Set just on the path that creates the window; PreSubclassWindow then adds no border.
  m_bNoBorder = TRUE;
  return CButton::PreCreateWindow(cs);
}

void CDovoDateTimeCtrl::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
  if (!m_bNoBorder) ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
  CRect client;
  GetClientRect(client);
  // With an empty client area there is nothing to measure against, and the layout waits for
  // OnCreate or OnSize.
  if (client.Width() > 0 && client.Height() > 0) {
    client.right -= 4;
    client.bottom -= 4;
    AdjustControl(client);
  }
}

int CDovoDateTimeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CButton::OnCreate(lpCreateStruct) == -1) return -1;
  // The one-pixel rectangle is a placeholder, since PlaceSpin gives the spin control its position
  // and size or hides it. If it cannot be created, the picker's own creation fails too.
  if (!m_wndSpin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, CRect(0, 0, 1, 1), this, kSpinId)) {
    return -1;
  }
  CRect client;
  GetClientRect(client);
  AdjustControl(client);
  RedrawWindow();
  return 0;
}

void CDovoDateTimeCtrl::OnSize(UINT nType, int cx, int cy) {
  CButton::OnSize(nType, cx, cy);
  CRect client;
  GetClientRect(client);
  AdjustControl(client);
  RedrawWindow();
}

LRESULT CDovoDateTimeCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
  // Keeps the handle without copying the font, so the font must live as long as the picker uses
  // it. The button's own handling is bypassed, which is why WM_GETFONT is answered from this
  // field.
  m_hFont = reinterpret_cast<HFONT>(wParam);
  if (lParam != 0) {
    Invalidate();
    UpdateWindow();
  }
  return 0;
}

LRESULT CDovoDateTimeCtrl::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_hFont); }

LRESULT CDovoDateTimeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  RedrawWindow();
  return 0;
}

void CDovoDateTimeCtrl::SetState(UINT flags, UINT mask) {
  // A picker always shows something.
  if ((flags & (kStateDate | kStateTime)) == 0) flags |= kStateDate | kStateTime;
  // The table binds each bit to its member by reference, so the loop writes the members directly.
  // An option outside the mask keeps its value: with kStateSpin as both flags and mask, the date
  // and time bits added above have no effect.
  const struct {
    UINT bit;
    BOOL& field;
  } options[] = {
      {kStateSpin, m_bSpinShown},         {kStateDate, m_bDateShown},
      {kStateTime, m_bTimeShown},         {kStateCheckBox, m_bCheckBoxShown},
      {kStateDropDown, m_bDropDownShown}, {kState24Hour, m_b24Hour},
      {kStateChecked, m_bChecked},        {kStateLocaleTimeFormat, m_bLocaleTimeFormat},
      {kStateSeconds, m_bSecondsShown},
  };
  for (const auto& option : options) {
    if ((mask & option.bit) != 0) option.field = (flags & option.bit) != 0;
  }
  if (GetSafeHwnd() != nullptr) RecalcLayout();
}

void CDovoDateTimeCtrl::SetDate(DATE date) {
  m_value = date;
  if (m_bCheckPart) {
    // A zero date unchecks the box, matching GetDate, which answers 0 for an unchecked picker.
    // Without a check box part the checked state is left alone.
    m_bChecked = date != 0;
    if (m_bSpinShown) EnableSpin();
  }
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

DATE CDovoDateTimeCtrl::GetDate() {
  if (!m_bChecked) return 0;
  const COleDateTime today = COleDateTime::GetCurrentTime();
  // Parts that are not shown get neutral values: today for the date, midnight for the time, zero
  // for the seconds. With seconds hidden, 14:35:50 is answered as 14:35:00.
  const COleDateTime& day = m_bDateShown ? m_value : today;
  const int hour = m_bTimeShown ? m_value.GetHour() : 0;
  const int minute = m_bTimeShown ? m_value.GetMinute() : 0;
  const int second = m_bTimeShown && m_bSecondsShown ? m_value.GetSecond() : 0;
  return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, minute, second);
}

void CDovoDateTimeCtrl::SetAutoResize(BOOL autoResize) {
  m_bAutoSize = autoResize;
  if (GetSafeHwnd() == nullptr) return;
  RecalcLayout();
  RedrawWindow();
}

void CDovoDateTimeCtrl::SetTextColor(COLORREF color, BOOL redraw) {
  m_clrText = color;
  if (redraw && GetSafeHwnd() != nullptr) RedrawWindow();
}

void CDovoDateTimeCtrl::SetBackgroundColor(COLORREF color, BOOL redraw) {
  m_clrBackground = color;
  if (redraw && GetSafeHwnd() != nullptr) RedrawWindow();
}

void CDovoDateTimeCtrl::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  // Zero makes AdjustControl choose the sample month again; OnSize calls AdjustControl directly
  // and so keeps the sample it has.
  m_measuringDate = 0.0;
  CRect client;
  GetClientRect(client);
  AdjustControl(client);
}

CString CDovoDateTimeCtrl::GetDisplayText() {
  CString text;
  // The check box takes index 0 when present and has no text.
  const int first = m_bCheckPart ? 1 : 0;
  for (int i = first; i < m_nPartCount; ++i) {
    text += GetPartText(i, m_value);
    text += GetSeparatorAfter(i);
  }
  return text;
}

void CDovoDateTimeCtrl::BuildPartList() {
  DovoDateTimePartList::Options options;
  options.checkBox = m_bCheckBoxShown != FALSE;
  options.date = m_bDateShown != FALSE;
  options.time = m_bTimeShown != FALSE;
  options.seconds = m_bSecondsShown != FALSE;
  options.hour24 = m_b24Hour != FALSE;
  const DovoDateTimePartList::Locale locale = DovoReadDateTimeLocale(LOCALE_USER_DEFAULT);
  const DovoDateTimePartList list(options, locale, m_bLocaleTimeFormat != FALSE);

  m_bCheckPart = list.HasCheckPart();
  // The list may settle the check box and the hour format differently from the options, so its
  // answers are stored and GetPartText formats hours to match the parts.
  m_b24Hour = list.Hour24();
  m_dateSeparator = locale.dateSeparator.c_str();
  m_timeSeparator = locale.timeSeparator.c_str();
  m_amDesignator = list.AmDesignator().c_str();
  m_pmDesignator = list.PmDesignator().c_str();
  m_nPartCount = static_cast<int>(list.Parts().size());
  // Clears the slots beyond the list, so no type from an earlier, longer layout remains. Later
  // loops run to m_nPartCount, so a list with more parts needs a larger kMaxParts.
  for (int i = 0; i < kMaxParts; ++i) {
    m_partTypes[i] = i < m_nPartCount ? list.Parts()[i] : DovoDateTimePart::kNone;
  }
}

void CDovoDateTimeCtrl::BuildSampleDate(CDC* pDC) {
  int month = 9;
  // Month names differ in width, so the widest one is looked up in the font selected into pDC; a
  // numeric month is formatted with two digits and needs no search. Format 2 is ruled out here, so
  // the test for nonzero below agrees with GetPartText's test for 1.
  if (m_nMonthFormat != 2) {
    const UserLocaleNames locale(m_bKeepCLocale);
    int widest = -1;
    for (int m = 1; m <= 12; ++m) {
      const CString name = locale.MonthName(m, m_nMonthFormat != 0);
      const int width = pDC->GetTextExtent(name).cx;
      if (width > widest) {
        widest = width;
        month = m;
      }
    }
  }
  // Day 20 and year 2000 supply two and four digits for the measurement.
  m_measuringDate = COleDateTime(2000, month, 20, 0, 0, 0);
}

// Serves both display and measurement, so a changed format also changes the widths at the next
// layout. Numbers are zero-padded: day 5 becomes 05.
CString CDovoDateTimeCtrl::GetPartText(int index, const COleDateTime& date) const {
  switch (m_partTypes[index]) {
    case DovoDateTimePart::kDay:
      return date.Format(L"%d");
    case DovoDateTimePart::kMonth:
      if (m_nMonthFormat == 2) return date.Format(L"%m");
      return UserLocaleNames(m_bKeepCLocale).MonthName(date.GetMonth(), m_nMonthFormat == 1);
    case DovoDateTimePart::kYear: {
      CString year;
      year.Format(L"%04d", date.GetYear());
      return year;
    }
    case DovoDateTimePart::kHour:
      return date.Format(m_b24Hour ? L"%H" : L"%I");
    case DovoDateTimePart::kMinute:
      return date.Format(L"%M");
    case DovoDateTimePart::kSecond:
      return date.Format(L"%S");
    case DovoDateTimePart::kAmPm: {
      // The C runtime's designator only for an owner that keeps its locale.
      const CString designator = m_bKeepCLocale ? date.Format(L"%p") : CString();
      // Some locales have no designator and format an empty string; the one from the part list is
      // then used.
      if (!designator.IsEmpty()) return designator;
      // Hour 12 is already PM, and hour 0 is AM.
      return date.GetHour() < 12 ? m_amDesignator : m_pmDesignator;
    }
    default:
      return CString();
  }
}

CString CDovoDateTimeCtrl::GetSeparatorAfter(int index) const {
  if (index + 1 >= m_nPartCount) return CString();
  // The separator depends on the parts on both sides. The returned CString copies the characters
  // before the temporary string is destroyed.
  return DovoDateTimePartList::Separator(m_partTypes[index], m_partTypes[index + 1], m_dateSeparator.GetString(),
                                         m_timeSeparator.GetString())
      .c_str();
}

void CDovoDateTimeCtrl::AdjustControl(CRect rect) {
  if (GetSafeHwnd() == nullptr) return;
  CClientDC dc(this);
  HGDIOBJ font = m_hFont != nullptr ? m_hFont : ::GetStockObject(DEFAULT_GUI_FONT);
  // Must come before the sample date and the part rectangles, which are measured with the font
  // selected in this device context.
  HGDIOBJ oldFont = ::SelectObject(dc.GetSafeHdc(), font);

  if (IsZeroOrNull(m_measuringDate)) BuildSampleDate(&dc);
  BuildPartList();
  // Each layout moves the current part back to the first one after the check box.
  m_nCurrentPart = m_bCheckPart ? 1 : 0;
  m_currentPartType = m_partTypes[m_nCurrentPart];

  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  m_rectText = rect;
  // With automatic size and a font 16 high, the content is 22 high, the spin control 18 wide and
  // the button 20 wide. From a left edge of 0 the check box spans 1 to 21 and the text starts at
  // 23.
  m_nContentHeight = m_bAutoSize ? metrics.tmHeight + 6 : rect.Height();
  const int height = m_nContentHeight;
  const int spinWidth = height - 4;
  const int buttonWidth = height - 2;
  m_rectCheckBox.SetRectEmpty();
  if (m_bCheckPart) {
    m_rectCheckBox = CRect(rect.left + 1, rect.top + 1, rect.left - 1 + height, rect.bottom - 1);
    m_rectText.left = m_rectCheckBox.right + 2;
  }
  m_rectText.top = rect.top;
  m_rectText.bottom = rect.top + height;
  CalcPartRects(&dc);

  // Since the parts were measured with the sample date, this edge does not move when the value
  // changes.
  m_rectText.right = m_partRects[m_nPartCount - 1].right + 2;
  m_nContentWidth = m_rectText.right + (m_bSpinShown ? spinWidth : 0);
  if (!m_bAutoSize) {
    m_nContentWidth = rect.Width();
    m_nContentHeight = rect.Height();
  }

  m_rectDropDown.SetRectEmpty();
  if (m_bDropDownShown && m_bDateShown) {
    if (m_bAutoSize) m_nContentWidth += buttonWidth;
    // The button sits to the left of the spin control. With automatic size, height 22 and text
    // ending at 100, the width is 100 + 18 + 20 = 138; the button spans 98 to 118, and PlaceSpin
    // starts the spin control at 118.
    int left = rect.left + m_nContentWidth - buttonWidth - 1;
    if (m_bSpinShown) left -= spinWidth + 1;
    m_rectDropDown = CRect(left, rect.top, left + buttonWidth, rect.top + height - 2);
  }
  ::SelectObject(dc.GetSafeHdc(), oldFont);

  if (m_bAutoSize) {
    // A changed size sends WM_SIZE, so OnSize runs another layout inside this call. That one
    // arrives at the same size from the same font and sample, so the nesting ends there.
    SetWindowPos(nullptr, 0, 0, m_nContentWidth + 2, m_nContentHeight + 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  PlaceSpin(rect, spinWidth);
  ClampLimits();
}

void CDovoDateTimeCtrl::CalcPartRects(CDC* pDC) {
  int first = 0;
  if (m_bCheckPart) {
    m_partRects[0] = m_rectCheckBox;
    first = 1;
  }
  int x = m_rectText.left;
  for (int i = first; i < m_nPartCount; ++i) {
    const int width = pDC->GetTextExtent(GetPartText(i, m_measuringDate)).cx;
    m_partRects[i] = CRect(x, m_rectText.top, x + width, m_rectText.bottom);
    // A separator takes up room between two rectangles but belongs to neither part.
    x = m_partRects[i].right + pDC->GetTextExtent(GetSeparatorAfter(i)).cx;
  }
  for (int i = m_nPartCount; i < kMaxParts; ++i) m_partRects[i].SetRectEmpty();
}

void CDovoDateTimeCtrl::PlaceSpin(const CRect& rect, int spinWidth) {
  if (!m_bSpinShown) {
    if (m_wndSpin.GetSafeHwnd() != nullptr) {
      // The spin control is shrunk and hidden but not destroyed, so showing it again can reuse the
      // window.
      m_wndSpin.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      m_wndSpin.ShowWindow(SW_HIDE);
    }
    return;
  }
  // A picker attached to an existing window gets no WM_CREATE through this class, so its spin
  // control is created when first needed.
  if (m_wndSpin.GetSafeHwnd() == nullptr &&
      !m_wndSpin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY, CRect(0, 0, 1, 1), this, kSpinId)) {
    return;
  }
  m_wndSpin.SetWindowPos(nullptr, rect.left + m_nContentWidth - spinWidth - 2, rect.top, spinWidth,
                         m_nContentHeight - 2, SWP_NOZORDER | SWP_NOACTIVATE);
  m_wndSpin.ShowWindow(SW_SHOW);
  EnableSpin();
}

void CDovoDateTimeCtrl::EnableSpin() {
  if (m_wndSpin.GetSafeHwnd() == nullptr) return;
  // An unchecked picker has no date to change, so its spin control stays disabled even while the
  // picker itself is enabled.
  m_wndSpin.EnableWindow(IsWindowEnabled() && m_bChecked);
}

void CDovoDateTimeCtrl::ClampLimits() {
  // A limit that is invalid, null or outside the supported span falls back to the constant: a
  // maximum of 31 December 9999 becomes 31 December 9998, 23:59:59. The status is tested first, so
  // an invalid date is not compared.
  if (!(m_minimum.GetStatus() == COleDateTime::valid && m_minimum > kFirstDate)) m_minimum = kFirstDate;
  if (!(m_maximum.GetStatus() == COleDateTime::valid && m_maximum < kLastDate)) m_maximum = kLastDate;
}
