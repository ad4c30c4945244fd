#include "ui/grid/CDovoReportRow.h"

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoReportRow, CDovoGridRow)

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);
const UINT kCaptionFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
const int kCaptionInset = 3;

}  // namespace

CDovoReportRow::CDovoReportRow() : CDovoGridRow(0, 0) { AllowSubItems(FALSE); }

CDovoReportRow::CDovoReportRow(const CString& caption, DWORD_PTR data) : CDovoGridRow(0, data), m_strCaption(caption) {
  AllowSubItems(TRUE);
}

int CDovoReportRow::GetHierarchyLevel() const {
  const int level = CDovoGridRow::GetHierarchyLevel();
  return !IsGroup() && level > 0 ? level - 1 : level;
}

int CDovoReportRow::GetGroupShift() const {
  const CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || !IsGroup()) return 0;
  const int extra = grid->GetLargeRowHeight() - grid->GetRowHeight();
  return extra > 0 ? extra / 2 : 0;
}

void CDovoReportRow::OnDrawName(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || HasValueField()) return;
  const COLORREF userGroupText = grid->GetColorTheme().m_GroupColors.m_clrText;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();

  COLORREF text = kNoColor;
  if (IsSelected()) {
    CRect fill = rect;
    fill.top++;
    if (IsGroup()) fill.bottom--;
    text = userGroupText != kNoColor ? userGroupText
                                     : look->OnFillReportCtrlRowBackground(grid, dc, fill, TRUE, IsGroup());
  } else if (!IsGroup()) {
    text = look->OnFillReportCtrlRowBackground(grid, dc, rect, FALSE, FALSE);
  } else {
    text = userGroupText != kNoColor ? userGroupText : look->OnFillReportCtrlRowBackground(grid, dc, rect, FALSE, TRUE);
  }

  CRect textRect = rect;
  textRect.DeflateRect(kCaptionInset, 0);
  textRect.top += GetGroupShift();
  const COLORREF oldText = dc->GetTextColor();
  if (text != kNoColor) dc->SetTextColor(text);
  dc->DrawText(m_strCaption, textRect, kCaptionFormat);
  dc->SetTextColor(oldText);
  m_bNameTruncated = dc->GetTextExtent(m_strCaption).cx > textRect.Width();
}

void CDovoReportRow::OnDrawExpandBox(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  if (!grid->IsPrinting() && IsSelected() && grid->GetColorTheme().m_GroupColors.m_clrText == kNoColor) {
    CRect fill = rect;
    fill.top++;
    if (IsGroup()) fill.bottom--;
    CDovoVisualManager::GetInstance()->OnFillReportCtrlRowBackground(grid, dc, fill, TRUE, IsGroup());
  }
  rect.top += GetGroupShift();
  CDovoGridRow::OnDrawExpandBox(dc, rect);
}

void CDovoReportRow::OnPrintName(CDC* dc, CRect rect) {
  if (HasValueField()) return;
  // The screen's shift, taken as printer units.
  rect.top += GetGroupShift();
  PrintCaption(dc, rect, m_strCaption);
}
