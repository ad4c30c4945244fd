#pragma once
#include <memory>

#include "ui/grid/CDovoGridRow.h"

// A row of the report control: either one cell per column, or a caption
// (group) row without cells. Group rows stand taller than the others; their
// caption and expand box sit in the middle of the extra height. While the
// report shows previews, a row with cells shows its preview text under them.
class CDovoReportRow : public CDovoGridRow {
  DECLARE_DYNAMIC(CDovoReportRow)

 public:
  // A plain row, never a group row.
  CDovoReportRow();
  // A group row without cells that shows the caption.
  CDovoReportRow(const CString& caption, DWORD_PTR data);

  BOOL HasValueField() const override { return GetItemCount() > 0; }
  CString GetName() override { return Caption(); }
  void SetCaption(const CString& caption);
  // Report rows start one level further left than their group rows.
  int GetHierarchyLevel() const override;

  CString GetPreviewText() const override { return Preview(); }
  // The preview is measured again when the row is next laid out.
  void SetPreviewText(const CString& text);
  void ForgetPreviewHeight() { m_nPreviewHeight = -1; }
  // The height the preview takes under the cells, at most the report's
  // maximum; 0 for a group row, with previews off or without a text.
  int CalcPreviewHeight(const CRect& rowRect);

  // A row with cells makes room for its preview once, the first time it
  // is laid out on screen.
  void OnAdjustRowRect(CRect& rect) override;
  // The caption of a row without cells; a row with cells draws its preview
  // there while the report shows previews.
  void OnDrawName(CDC* dc, CRect rect) override;
  void OnDrawPreview(CDC* dc, CRect rect) override;
  void OnDrawExpandBox(CDC* dc, CRect rect) override;
  void OnPrintName(CDC* dc, CRect rect) override;
  // A group row's caption tip lies on the caption's line.
  CRect GetNameTooltipRect() override;
  // The preview text is the row's accessible description.
  BOOL FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) override;

 private:
  // How far a group row's caption and box move down: half the extra height
  // of a group row on screen.
  int GetGroupShift() const;
  // The row's rectangle past its indent, and the preview's text inside the
  // report's margins.
  CRect GetPreviewArea(CRect rect) const;
  CRect GetPreviewTextRect(const CRect& area);

  // A message's row has neither text: they are made when one is set.
  struct Texts {
    CString caption;
    CString preview;
  };
  const CString& Caption() const;
  const CString& Preview() const;
  Texts& WriteTexts();

  std::unique_ptr<Texts> m_pTexts;
  int m_nPreviewHeight = -1;
};
