/*
 * Keeps a colour cell's value, text and archive record. The colour lives twice, in m_Color and in
 * the item's VT_I4 value, and SetColor writes both, repaints the cell and refreshes an open
 * editor. The automatic colour has no text except while the drawing code raises m_bShowAutoLabel.
 */
#include "ui/grid/CDovoGridColorItem.h"

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/GridColorText.h"
#include "ui/grid/GridItemFlags.h"

IMPLEMENT_SERIAL(CDovoGridColorItem, CDovoGridItem, VERSIONABLE_SCHEMA | 1)

namespace {

const COLORREF kAutomatic = static_cast<COLORREF>(-1);

}  // namespace

CDovoGridColorItem::CDovoGridColorItem() : CDovoGridItem(COleVariant(-1L, VT_I4)) {
  SetFlagBits(ItemList | ItemAlignVCenter);
}

// The editor is a child of the grid: it goes before the item does.
CDovoGridColorItem::~CDovoGridColorItem() {
  if (m_wndEdit.GetSafeHwnd() != nullptr) m_wndEdit.DestroyWindow();
}

void CDovoGridColorItem::SetColor(COLORREF color) {
  m_Color = color;
  SetValue(COleVariant(static_cast<long>(color), VT_I4), FALSE);
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid != nullptr && grid->GetSafeHwnd() != nullptr) {
    CRect cell = GetRect();
    cell.DeflateRect(0, 1);
    grid->InvalidateRect(cell);
    grid->UpdateWindow();
  }
  // The label must go before GetLabel is asked, or the editor could be given the old colour's
  // text.
  InvalidateLabel();
  if (m_wndEdit.GetSafeHwnd() != nullptr) m_wndEdit.SetWindowText(GetLabel());
}

CString CDovoGridColorItem::FormatItem() {
  if (m_Color == kAutomatic) return m_bShowAutoLabel ? m_strAutoColor : CString();
  return GridColorText(m_Color);
}

CRect CDovoGridColorItem::GetTooltipRect() const {
  CRect text = GetRect();
  // Skips the square at the left, as wide as the cell is high, that the swatch takes.
  text.left += text.Height();
  return text;
}

BOOL CDovoGridColorItem::ReadFromArchive(CArchive& ar, BOOL testOnly) {
  if (!CDovoGridItem::ReadFromArchive(ar, testOnly)) return FALSE;
  DWORD color = 0;
  DWORD automatic = 0;
  CString autoLabel;
  BOOL systemDialog = FALSE;
  CString otherLabel;
  int columns = 0;
  // The order must match WriteToArchive; a test pass reads all six fields too and only then
  // returns, leaving the members below unchanged.
  ar >> color >> automatic >> autoLabel >> systemDialog >> otherLabel >> columns;
  if (testOnly) return TRUE;
  m_Color = color;
  m_ColorAutomatic = automatic;
  m_strAutoColor = autoLabel;
  m_bStdColorDlg = systemDialog;
  m_strOtherColor = otherLabel;
  m_nColumnsNumber = columns;
  InvalidateLabel();
  return TRUE;
}

void CDovoGridColorItem::WriteToArchive(CArchive& ar) {
  CDovoGridItem::WriteToArchive(ar);
  ar << static_cast<DWORD>(m_Color) << static_cast<DWORD>(m_ColorAutomatic) << m_strAutoColor << m_bStdColorDlg
     << m_strOtherColor << m_nColumnsNumber;
}
