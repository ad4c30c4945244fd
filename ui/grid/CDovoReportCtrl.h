#pragma once
#include <memory>

#include "ui/grid/CDovoGridCtrl.h"

// The grid preset for message lists: whole rows are selected with a focus
// frame, cells are never changed by the user, there are no grid lines, and
// every row it makes is a CDovoReportRow, with nothing in front of its first
// cell. Group rows stand 16 pixels taller than the others. With previews on,
// each row shows its preview text on up to a few lines under its cells.
class CDovoReportCtrl : public CDovoGridCtrl {
  DECLARE_DYNAMIC(CDovoReportCtrl)

 public:
  CDovoReportCtrl();
  ~CDovoReportCtrl() override;

  CDovoGridRow* CreateEmptyRow() override;
  // A caption row without cells, where the plain grid gives its group rows
  // one cell that holds the caption.
  CDovoGridRow* CreateGroupRow(CString caption) override;
  // Report rows are single-line: a plain row whatever the line count.
  CDovoGridRow* CreateMultiLineRow(int lines) override;
  int GetRowExtraOffset() const override;
  // The first group level takes no indent.
  int GetGroupIndent() const override;
  void SetRowHeight() override;
  BOOL CanEditItems() const override { return FALSE; }
  // Column borders are dragged in the header only.
  BOOL CanResizeColumnsInRowArea() const override { return FALSE; }

  // Previews: off by default; lines is the most a preview may take. Rows
  // measure their previews when they are next laid out.
  void EnablePreview(BOOL enable = TRUE, int lines = 3);
  BOOL IsPreviewRowEnabled() const override { return m_bPreview; }
  int GetPreviewLines() const { return m_nPreviewLines; }
  // The most a preview takes on screen, or on paper while printing.
  int GetMaxPreviewHeight() const { return m_bIsPrinting ? m_nPrintPreviewHeight : m_nPreviewHeight; }
  // Left and right: the margins set (-1: half the row height); top: the
  // row's first line; bottom: 2.
  CRect GetPreviewMargins(CDovoGridRow* row) const override;
  // Off by default. On, the preview's left margin follows the columns: 3
  // pixels past the shown columns in front of the first one marked as the
  // preview's start (by default the first column).
  void EnableAutoPreviewIndent(BOOL enable = TRUE);
  BOOL IsAutoPreviewIndent() const { return m_bAutoPreviewIndent; }
  // A client DC of the control, made on first use and kept; null without
  // a window.
  CDC* GetMeasuringDC();

 protected:
  // After a layout or a column width change.
  void OnAfterLayout() override;
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  int GetWidthBeforePreviewStart() const;

  BOOL m_bPreview = FALSE;
  int m_nPreviewLines = 3;
  int m_nPreviewHeight = 0;
  int m_nPrintPreviewHeight = 0;
  int m_nPreviewLeftMargin = -1;
  int m_nPreviewRightMargin = -1;
  BOOL m_bAutoPreviewIndent = FALSE;
  std::unique_ptr<CClientDC> m_pMeasuringDC;
};
