#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const wchar_t kIndent[] = L" ";
const wchar_t kLineEnd[] = L"\r\n";

// What the walks of one export share.
struct HtmlTable {
  CDovoGridCtrl* grid;
  CString* html;
  CString cells;
};

// Markup of its own only for an empty cell: any text is escaped first.
CString CellMarkup(CDovoGridCtrl& grid, CString text) {
  grid.EscapeHTML(text);
  if (text.IsEmpty()) text = L"&nbsp;";
  return CString(kIndent) + kIndent + L"<TD>" + text + L"</TD>" + kLineEnd;
}

CString RowMarkup(const CString& cells) {
  return CString(kIndent) + L"<TR>" + kLineEnd + cells + kIndent + L"</TR>" + kLineEnd;
}

void AppendHeaderCell(int column, const CDovoGridRange& /*range*/, void* context) {
  auto* table = static_cast<HtmlTable*>(context);
  CString name = table->grid->GetColumnName(column);
  table->grid->EscapeHTML(name);
  table->cells += CString(kIndent) + kIndent + L"<TH>" + name + L"</TH>" + kLineEnd;
}

void AppendDataCell(CDovoGridItem* item, const CDovoGridRange& /*range*/, void* context) {
  auto* table = static_cast<HtmlTable*>(context);
  table->cells += CellMarkup(*table->grid, item->GetLabel());
}

// A row without any cell in the block leaves no table row.
void EndDataRow(CDovoGridRow* /*row*/, const CDovoGridRange& /*range*/, void* context) {
  auto* table = static_cast<HtmlTable*>(context);
  if (!table->cells.IsEmpty()) *table->html += RowMarkup(table->cells);
  table->cells.Empty();
}

}  // namespace

void CDovoGridCtrl::EscapeHTML(CString& text) {
  // The ampersand goes first, or the entities made here would be escaped again.
  text.Replace(L"&", L"&amp;");
  text.Replace(L"<", L"&lt;");
  text.Replace(L">", L"&gt;");
  text.Replace(L"\"", L"&quot;");
}

void CDovoGridCtrl::ExportRangeToHTML(CString& html, const CDovoGridRange& range, DWORD /*flags*/) {
  html += CString(L"<TABLE BORDER=1>") + kLineEnd;
  HtmlTable table{this, &html, CString()};
  ForEachColumnInRange(range, AppendHeaderCell, &table);
  // The header row closes without an indent, and is written even empty.
  html += CString(kIndent) + L"<TR>" + kLineEnd + table.cells + L"</TR>" + kLineEnd;
  table.cells.Empty();
  ForEachRowInRange(range, nullptr, nullptr, EndDataRow, &table, AppendDataCell, &table);
  html += CString(L"</TABLE>") + kLineEnd;
}

void CDovoGridCtrl::ExportToHTML(CString& html, DWORD flags) {
  const CDovoGridRange whole(m_Columns.GetFirstVisibleColumn(), 0, m_Columns.GetLastVisibleColumn(),
                             GetDisplayedRowCount() - 1);
  ExportRangeToHTML(html, whole, flags);
}

void CDovoGridCtrl::ExportRowToHTML(CDovoGridRow* row, CString& html) {
  CString cells;
  for (int i = 0; i < row->GetItemCount(); ++i) {
    if (CDovoGridItem* item = row->GetItem(i)) cells += CellMarkup(*this, item->GetLabel());
  }
  html += RowMarkup(cells);
}
