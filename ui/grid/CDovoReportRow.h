#pragma once
#include "ui/grid/CDovoGridRow.h"

// A row of the report control: either one cell per column, or a caption
// (group) row without cells. Group rows stand taller than the others; their
// caption and expand box sit in the middle of the extra height.
class CDovoReportRow : public CDovoGridRow {
  DECLARE_DYNAMIC(CDovoReportRow)

 public:
  // A plain row, never a group row.
  CDovoReportRow();
  // A group row without cells that shows the caption.
  CDovoReportRow(const CString& caption, DWORD_PTR data);

  BOOL HasValueField() const override { return GetItemCount() > 0; }
  CString GetName() override { return m_strCaption; }
  void SetCaption(const CString& caption) { m_strCaption = caption; }
  // Report rows start one level further left than their group rows.
  int GetHierarchyLevel() const override;

  // The caption of a row without cells; a row with cells draws nothing
  // there, since the report shows no preview.
  void OnDrawName(CDC* dc, CRect rect) override;
  void OnDrawExpandBox(CDC* dc, CRect rect) override;
  void OnPrintName(CDC* dc, CRect rect) override;

 private:
  // How far a group row's caption and box move down: half the extra height
  // of a group row on screen.
  int GetGroupShift() const;

  CString m_strCaption;
};
