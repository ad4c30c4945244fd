#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

// A toolbar or menu button that keeps a date and drops a calendar down. A
// day picked there becomes the date of every button of the same command.
class CDovoCalendarMenuButton : public CDovoToolbarMenuButton {
  DECLARE_SERIAL(CDovoCalendarMenuButton)

 public:
  CDovoCalendarMenuButton();
  CDovoCalendarMenuButton(UINT id, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE);

  // The menu button, then the stored settings; the date is taken from the
  // other buttons of the command.
  void Serialize(CArchive& ar) override;
  void CopyFrom(const CDovoToolbarButton& source) override;
  // Every click opens or closes the calendar: there is no command part.
  BOOL OnClick(CWnd* pWnd, BOOL bDelay) override;
  void OnChangeParentWnd(CWnd* parent) override;
  // One piece: the content, then the arrow beside it, no split between.
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // The entry of the customization list carries the sub-menu mark.
  int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
  CDovoPopupMenu* CreatePopupMenu() override;
  BOOL OpensWithoutItems() const override { return TRUE; }

  // With `notify` the other buttons of the command and its calendar bars
  // follow.
  virtual void SetDate(const COleDateTime& date, BOOL notify = TRUE);
  const COleDateTime& GetDate() const { return m_date; }

 private:
  COleDateTime m_date;
  // Kept with the button and its copies for older saved toolbars; unused.
  int m_storedSettings[4] = {-1, -1, -1, 0};
};
