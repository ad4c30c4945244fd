#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CDovoCalendar.h"

// A month calendar in a popup menu bar, so that it can be a popup's
// content, a toolbar or a dialog control. As a toolbar it passes the
// calendar's selection changes to its owner, and a clicked day goes to the
// owner as its command.
class CDovoCalendarBar : public CDovoPopupMenuBar {
  DECLARE_DYNCREATE(CDovoCalendarBar)

 public:
  enum Style : UINT { kWeekNumbers = 2, kMultipleSelection = 4 };

  CDovoCalendarBar();
  // The bar of a popup, showing the date.
  CDovoCalendarBar(const COleDateTime& date, UINT commandId);
  // A torn-off copy of the source bar.
  CDovoCalendarBar(const CDovoCalendarBar& source, UINT commandId, BOOL multipleSelection);

  using CDovoPopupMenuBar::Create;
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL multipleSelection = FALSE);
  // A child control filling the rectangle; its one month fills the bar.
  virtual BOOL CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, BOOL multipleSelection = FALSE,
                             DWORD dwStyle = WS_CHILD | WS_VISIBLE);
  virtual void OnSelectionChanged();
  // A day clicked in the calendar.
  virtual BOOL OnDateSelected(const COleDateTime& date);

  void SetCalendarStyle(UINT flags, UINT mask);
  UINT GetCalendarStyle() const { return m_calendarStyle; }
  UINT GetCommandID() const { return m_nCommandID; }
  CDovoCalendar& GetCalendar() { return m_wndCalendar; }

  CSize CalcSize(BOOL bVertical) const override;
  // The status bar shows the bar's own command, whatever is under the mouse.
  void ShowCommandPrompt(UINT nID) override;
  // The toolbar, then the toolbar mode and the command; no date or style.
  void Serialize(CArchive& ar) override;

 protected:
  void ApplyCalendarStyle();

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

  // Mutable: a calendar without a layout yet lays itself out to be measured.
  mutable CDovoCalendar m_wndCalendar;
  UINT m_nCommandID = 0;
  // A stand-alone or torn-off bar tells its owner of every selection change.
  BOOL m_bToolbarMode = TRUE;
  UINT m_calendarStyle = 0x1B;
  BOOL m_bBorder = FALSE;
};
