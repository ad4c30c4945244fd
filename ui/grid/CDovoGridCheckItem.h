#pragma once
#include <afxwin.h>

#include "ui/grid/CDovoGridItem.h"

// A cell whose VT_BOOL value shows as a check box drawn by the current look,
// optionally followed by a caption. A click on the box or the space bar
// toggles it; it never opens a text editor.
class CDovoGridCheckItem : public CDovoGridItem {
  DECLARE_SERIAL(CDovoGridCheckItem)

 public:
  // Unticked.
  CDovoGridCheckItem();
  explicit CDovoGridCheckItem(BOOL value, DWORD_PTR data = 0);

  // The caption drawn right of the box.
  void SetText(const CString& caption) { m_strCaption = caption; }
  const CString& GetText() const { return m_strCaption; }

  void OnDrawValue(CDC* dc, CRect rect) override;
  // On paper a ticked cell shows the check mark, an unticked one nothing.
  void OnPrintValue(CDC* dc, CRect rect) override;
  // Space toggles an enabled cell whose value is not read-only.
  BOOL PushChar(UINT character) override;
  // A left or right press toggles the cell of an editable grid, unless the
  // cell is disabled or read-only; with a caption only a press on the box's
  // strip does.
  BOOL OnClickValue(UINT message, CPoint point) override;
  // The caption when the last drawing cut it; the tooltip covers the
  // caption's part of the cell.
  CString GetValueTooltip() override;
  CRect GetTooltipRect() const override;
  // The value field (child 1) is a check button named by the caption, and
  // checked while ticked.
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  // The item's record followed by the caption.
  BOOL ReadFromArchive(CArchive& ar, BOOL testOnly) override;
  void WriteToArchive(CArchive& ar) override;

  // Where the box goes in a cell: the cell less 2 pixels at top and bottom,
  // a buttonWidth square where that height allows, else as high as it.
  static CRect GetBoxRect(const CRect& cell, int buttonWidth, DWORD flags, bool withCaption);

 private:
  BOOL IsTicked() const;
  void Toggle();

  CString m_strCaption;
};
