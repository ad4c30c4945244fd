#include "ui/grid/CDovoGridCaptionRow.h"

IMPLEMENT_DYNCREATE(CDovoGridCaptionRow, CDovoGridRow)

CDovoGridCaptionRow::CDovoGridCaptionRow() : CDovoGridCaptionRow(L"", 0) {}

CDovoGridCaptionRow::CDovoGridCaptionRow(LPCTSTR caption, DWORD_PTR data)
    : CDovoGridRow(caption, data), m_strCaption(caption) {
  // Made like a group row for its caption, but it holds no sub-rows.
  AllowSubItems(FALSE);
}

void CDovoGridCaptionRow::ReadFromArchive(CArchive& ar, BOOL testOnly) {
  CDovoGridRow::ReadFromArchive(ar, testOnly);
  CString caption;
  ar >> caption;
  if (!testOnly) m_strCaption = caption;
}

void CDovoGridCaptionRow::WriteToArchive(CArchive& ar) {
  CDovoGridRow::WriteToArchive(ar);
  ar << m_strCaption;
}
