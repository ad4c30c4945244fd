#pragma once
#include "ui/grid/CDovoGridRow.h"

// A row without cells that shows one caption across the list. It is never
// edited and never marked selected by a range.
class CDovoGridCaptionRow : public CDovoGridRow {
  DECLARE_SERIAL(CDovoGridCaptionRow)

 public:
  CDovoGridCaptionRow();
  CDovoGridCaptionRow(LPCTSTR caption, DWORD_PTR data);

  CString GetName() override { return m_strCaption; }
  BOOL IsSelectable() const override { return FALSE; }
  BOOL OnEdit(LPPOINT /*point*/) override { return FALSE; }
  // The look fills the row; the caption goes over it in bold, cut with an
  // ellipsis when it does not fit.
  void OnDrawName(CDC* dc, CRect rect) override;
  void OnPrintName(CDC* dc, CRect rect) override { PrintCaption(dc, rect, m_strCaption); }
  // The row's record, then the caption.
  void ReadFromArchive(CArchive& ar, BOOL testOnly) override;
  void WriteToArchive(CArchive& ar) override;

 protected:
  CString m_strCaption;
};
