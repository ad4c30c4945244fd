/*
 * Draws and stores a row that consists of one caption. The look paints the background first and
 * returns the text colour, then the caption goes over it in the grid's bold font. The archive
 * holds the base row's record followed by the caption, so reading and writing must keep that
 * order.
 */
#include "ui/grid/CDovoGridCaptionRow.h"

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_SERIAL(CDovoGridCaptionRow, CDovoGridRow, VERSIONABLE_SCHEMA | 1)

CDovoGridCaptionRow::CDovoGridCaptionRow() : CDovoGridCaptionRow(L"", 0) {}

CDovoGridCaptionRow::CDovoGridCaptionRow(LPCTSTR caption, DWORD_PTR data)
    : CDovoGridRow(caption, data), m_strCaption(caption) {
  // Made like a group row for its caption, but it holds no sub-rows.
  AllowSubItems(FALSE);
}

void CDovoGridCaptionRow::ReadFromArchive(CArchive& ar, BOOL testOnly) {
  CDovoGridRow::ReadFromArchive(ar, testOnly);
  CString caption;
  // Read in a test pass too, so that the archive moves past it.
  ar >> caption;
  if (!testOnly) m_strCaption = caption;
}

void CDovoGridCaptionRow::WriteToArchive(CArchive& ar) {
  CDovoGridRow::WriteToArchive(ar);
  ar << m_strCaption;
}

void CDovoGridCaptionRow::OnDrawName(CDC* dc, CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  const COLORREF text = CDovoVisualManager::GetInstance()->OnDrawGridCaptionRow(grid, dc, rect);
  rect.DeflateRect(3, 0);
  const COLORREF oldText = dc->SetTextColor(text);
  HFONT bold = grid->GetBoldFont();
  HGDIOBJ oldFont = bold != nullptr ? ::SelectObject(dc->GetSafeHdc(), bold) : nullptr;
  dc->DrawText(m_strCaption, rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  // Measured while the bold font is still selected, as the width depends on it.
  m_bNameTruncated = rect.Width() < dc->GetTextExtent(m_strCaption).cx;
  if (oldFont != nullptr) ::SelectObject(dc->GetSafeHdc(), oldFont);
  dc->SetTextColor(oldText);
}
