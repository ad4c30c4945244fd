/*
 * Measures and draws the rows of a report: captions for rows without cells, previews for rows with
 * them. During layout OnAdjustRowRect measures the preview once and lengthens the row by it; later
 * OnDrawName hands rows with cells to OnDrawPreview, which uses the same area and margins as the
 * measuring. A preview height of -1 means not measured yet. Captions, expand boxes and name tips
 * of group rows share the shift from GetGroupShift, so they move together.
 */
#include "ui/grid/CDovoReportRow.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoReportCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoReportRow, CDovoGridRow)

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
const UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
const int kCaptionInset = 3;

}  // namespace

CDovoReportRow::CDovoReportRow() : CDovoGridRow(0, 0) { AllowSubItems(FALSE); }

CDovoReportRow::CDovoReportRow(const CString& caption, DWORD_PTR data) : CDovoGridRow(0, data) {
  SetCaption(caption);
  AllowSubItems(TRUE);
}

// The reference points into the row's texts or to a shared empty string, so callers need no null
// check.
const CString& CDovoReportRow::Caption() const {
  // Never destroyed: rows of grids that outlive the statics still read it.
  static const CString& kNone = *new CString;
  return m_pTexts != nullptr ? m_pTexts->caption : kNone;
}

const CString& CDovoReportRow::Preview() const {
  static const CString& kNone = *new CString;
  return m_pTexts != nullptr ? m_pTexts->preview : kNone;
}

CDovoReportRow::Texts& CDovoReportRow::WriteTexts() {
  if (m_pTexts == nullptr) m_pTexts = std::make_unique<Texts>();
  return *m_pTexts;
}

void CDovoReportRow::SetCaption(const CString& caption) {
  // An empty caption on a row without texts allocates nothing, but once texts exist it must be
  // written to clear the old one.
  if (!caption.IsEmpty() || m_pTexts != nullptr) WriteTexts().caption = caption;
}

int CDovoReportRow::GetHierarchyLevel() const {
  const int level = CDovoGridRow::GetHierarchyLevel();
  // A plain row at base level 2 reports 1, while a group row at 2 stays at 2. Level 0 is kept from
  // going negative.
  return !IsGroup() && level > 0 ? level - 1 : level;
}

int CDovoReportRow::GetGroupShift() const {
  const CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || !IsGroup()) return 0;
  // With group rows 16 pixels taller the shift is 8.
  const int extra = grid->GetLargeRowHeight() - grid->GetRowHeight();
  return extra > 0 ? extra / 2 : 0;
}

void CDovoReportRow::SetPreviewText(const CString& text) {
  if (!text.IsEmpty() || m_pTexts != nullptr) WriteTexts().preview = text;
  m_nPreviewHeight = -1;
}

CRect CDovoReportRow::GetPreviewArea(CRect rect) const {
  // The owner is not checked here: both callers have made sure of it before they call.
  const CDovoGridCtrl* grid = GetOwnerList();
  rect.top++;
  // A sorted list without grouping gets no indent.
  if (!grid->IsSorted() || grid->IsGrouping()) rect.left += GetHierarchyLevel() * grid->GetHierarchyLevelOffset();
  rect.left += grid->GetRowExtraOffset();
  return rect;
}

CRect CDovoReportRow::GetPreviewTextRect(const CRect& area) {
  CRect text = area;
  const CRect margins = GetOwnerList()->GetPreviewMargins(this);
  text.DeflateRect(margins.left, margins.top, margins.right, margins.bottom);
  return text;
}

int CDovoReportRow::CalcPreviewHeight(const CRect& rowRect) {
  // The measuring DC and the height limit exist on the report control alone, so under another grid
  // the preview takes no height.
  auto* report = dynamic_cast<CDovoReportCtrl*>(GetOwnerList());
  if (report == nullptr || report->GetSafeHwnd() == nullptr) return 0;
  CDC* dc = report->GetMeasuringDC();
  if (dc == nullptr || IsGroup() || !report->IsPreviewRowEnabled() || Preview().IsEmpty()) return 0;
  const int most = report->GetMaxPreviewHeight();
  // On screen the width is cut by the same indent and margins as in OnDrawPreview, so lines break
  // alike in both. On paper the full row width counts.
  CRect text = report->IsPrinting() ? rowRect : GetPreviewTextRect(GetPreviewArea(rowRect));
  text.top = rowRect.bottom;
  text.bottom = text.top + most;
  // The DC is shared by all rows of the report, so the old font goes back right after measuring.
  CFont* oldFont = report->SelectGridFont(dc);
  dc->DrawText(Preview(), text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc->SelectObject(oldFont);
  if (text.Height() <= 0) return 0;
  const int extra = report->IsPrinting() ? 2 * report->GetPrintParams().OnePixel().cy : 2;
  // The extra pixels count towards the limit: with a limit of 50, a text 32 high takes 34 and one
  // 64 high takes 50.
  return std::min(text.Height() + extra, most);
}

void CDovoReportRow::OnAdjustRowRect(CRect& rect) {
  const CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->IsPrinting()) return;
  // An empty rectangle has no width to measure against, so the height stays at -1 until a real one
  // comes. A result of 0 is kept too and not measured again.
  if (m_nPreviewHeight < 0 && !rect.IsRectEmpty()) m_nPreviewHeight = CalcPreviewHeight(rect);
  if (m_nPreviewHeight > 0) rect.bottom += m_nPreviewHeight;
}

void CDovoReportRow::OnDrawPreview(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  const CRect area = GetPreviewArea(rect);
  // The colour is settled in steps: the theme's text colour, else the window text colour; a
  // selected row takes what the selection fill returns, and an unselected one prefers the grid's
  // preview colour.
  COLORREF text = grid->GetColorTheme().m_clrText;
  if (text == kNoColor) text = dovoGlobalData.m_colorWindowText;
  // An unselected row keeps the list's background under its preview.
  if (IsSelected()) {
    text = grid->OnFillSelItem(dc, area);
  } else if (grid->GetBackgroundBrush().GetSafeHandle() != nullptr) {
    dc->FillRect(area, &grid->GetBackgroundBrush());
  }
  // The top margin is the height of the row's first line, so the text starts below the cells.
  CRect textRect = GetPreviewTextRect(area);
  const COLORREF previewText = grid->GetPreviewTextColor(IsSelected());
  if (!IsSelected() && previewText != kNoColor) text = previewText;
  const COLORREF oldText = text != kNoColor ? dc->SetTextColor(text) : dc->GetTextColor();
  dc->DrawText(Preview(), textRect, DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc->SetTextColor(oldText);
}

CRect CDovoReportRow::GetNameTooltipRect() {
  CRect rect = CDovoGridRow::GetNameTooltipRect();
  // An empty rectangle stays untouched, as the shift would give it a height.
  if (!rect.IsRectEmpty()) rect.top += GetGroupShift();
  return rect;
}

BOOL CDovoReportRow::FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) {
  // The base fills the record first; if it refuses, the description is not touched.
  if (!CDovoGridRow::FillAccessibilityData(window, record)) return FALSE;
  record.m_elementDescription = Preview();
  return TRUE;
}

void CDovoReportRow::OnDrawName(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  // Rows with cells have no caption to draw, so this call serves for their preview instead.
  if (HasValueField()) {
    if (grid->IsPreviewRowEnabled()) OnDrawPreview(dc, rect);
    return;
  }
  const COLORREF userGroupText = grid->GetColorTheme().m_GroupColors.m_clrText;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();

  COLORREF text = kNoColor;
  if (IsSelected()) {
    CRect fill = rect;
    fill.top++;
    if (IsGroup()) fill.bottom--;
    // The look's call both fills the background and returns the text colour, so a group text
    // colour set in the theme skips that fill as well. OnDrawExpandBox tests the same colour.
    text = userGroupText != kNoColor ? userGroupText
                                     : look->OnFillReportCtrlRowBackground(grid, dc, fill, TRUE, IsGroup());
  } else if (!IsGroup()) {
    text = look->OnFillReportCtrlRowBackground(grid, dc, rect, FALSE, FALSE);
  } else {
    text = userGroupText != kNoColor ? userGroupText : look->OnFillReportCtrlRowBackground(grid, dc, rect, FALSE, TRUE);
  }

  CRect textRect = rect;
  textRect.DeflateRect(kCaptionInset, 0);
  // Moving the top alone centres the caption in what is left: in a row 36 high with a shift of 8,
  // in the lower 28 pixels.
  textRect.top += GetGroupShift();
  const COLORREF oldText = dc->GetTextColor();
  if (text != kNoColor) dc->SetTextColor(text);
  dc->DrawText(Caption(), textRect, kCaptionFormat);
  dc->SetTextColor(oldText);
  // Measured with the font that drew the caption. A caption exactly as wide as its space does not
  // count as cut.
  m_bNameTruncated = dc->GetTextExtent(Caption()).cx > textRect.Width();
}

void CDovoReportRow::OnDrawExpandBox(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  if (!grid->IsPrinting() && IsSelected() && grid->GetColorTheme().m_GroupColors.m_clrText == kNoColor) {
    // The same inset fill as in OnDrawName, so that a selected row looks unbroken from box to
    // caption. It must come before the base draws the box on top.
    CRect fill = rect;
    fill.top++;
    if (IsGroup()) fill.bottom--;
    CDovoVisualManager::GetInstance()->OnFillReportCtrlRowBackground(grid, dc, fill, TRUE, IsGroup());
  }
  rect.top += GetGroupShift();
  CDovoGridRow::OnDrawExpandBox(dc, rect);
}

void CDovoReportRow::OnPrintName(CDC* dc, CRect rect) {
  // Rows with cells have no caption to print.
  if (HasValueField()) return;
  // The screen's shift, taken as printer units.
  rect.top += GetGroupShift();
  PrintCaption(dc, rect, Caption());
}
