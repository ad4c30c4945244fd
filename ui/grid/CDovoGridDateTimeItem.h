#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/grid/CDovoGridItem.h"

// A cell whose value is a VT_DATE, shown in the user's short date and time
// formats and edited with the library's date/time picker over the cell.
class CDovoGridDateTimeItem : public CDovoGridItem {
  DECLARE_SERIAL(CDovoGridDateTimeItem)

 public:
  // What the cell shows: the date, the time, or (any other value) both.
  static const DWORD kPartDate = 2;
  static const DWORD kPartTime = 4;

  CDovoGridDateTimeItem();
  ~CDovoGridDateTimeItem() override;

  // Passes the parts shown to the picker.
  void SetState(CDovoDateTimeCtrl& picker);

  CString FormatItem() override;

  // The picker is made only where the cell may be edited, and the owner
  // hears of it before it exists and after it has gone.
  BOOL OnEdit(LPPOINT point) override;
  BOOL OnEndEdit() override;
  CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) override;
  void AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect) override;
  // Only a date the edit stores is reported as a change.
  BOOL OnUpdateValue() override;
  CWnd* GetInPlaceWnd() const override;
  // A character typed on the cell goes to the picker as its key; on a cell
  // that cannot be edited it ends the edit.
  BOOL PushChar(UINT character) override;
  // The cell draws itself again as it becomes and stops being current.
  void OnSetCurrent(CDovoGridItem* oldItem) override;
  void OnKillCurrent(CDovoGridItem* newItem) override;

  BOOL ReadFromArchive(CArchive& ar, BOOL testOnly) override;
  void WriteToArchive(CArchive& ar) override;

  DWORD m_dwDateTimeParts = 0;

 private:
  DATE GetDate() const;
  // The picker's month display for the user's short date picture: 1 full
  // names, 0 abbreviated names, 2 numbers.
  static int UserMonthDisplay();

  std::unique_ptr<CDovoDateTimeCtrl> m_pPicker;
};
