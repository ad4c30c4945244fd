#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"

namespace {

const DWORD kSeparatedText = 0x1;
const DWORD kTabbedText = 0x2;
// Characters that make a cell quoted whatever the separator is; the
// separator in use is added to them.
const wchar_t kQuotedChars[] = L";,\"\n\r";

struct TextWalk {
  CDovoGridCtrl* grid;
  CString* text;
  DWORD flags;
  CString row;
  bool firstCell;
};

void AppendCellText(CDovoGridItem* item, const CDovoGridRange& /*range*/, void* context) {
  auto* walk = static_cast<TextWalk*>(context);
  CString cell = item->GetLabel();
  walk->grid->QuoteForText(cell, walk->flags);
  if (!walk->firstCell) walk->row += walk->grid->GetTextSeparator(walk->flags);
  walk->row += cell;
  walk->firstCell = false;
}

// Rows are joined by line ends; a row whose text is empty leaves no line.
void EndTextRow(CDovoGridRow* /*row*/, const CDovoGridRange& /*range*/, void* context) {
  auto* walk = static_cast<TextWalk*>(context);
  if (!walk->row.IsEmpty()) {
    if (!walk->text->IsEmpty()) *walk->text += L"\r\n";
    *walk->text += walk->row;
  }
  walk->row.Empty();
  walk->firstCell = true;
}

}  // namespace

void CDovoGridCtrl::CopyRangeToText(CString& text, const CDovoGridRange& range, DWORD flags) {
  TextWalk walk{this, &text, flags, CString(), true};
  ForEachRowInRange(range, nullptr, nullptr, EndTextRow, &walk, AppendCellText, &walk);
}

// Separated text reads back cell for cell: a cell holding a quotation
// mark, a separator or a line break of either kind is quoted.
void CDovoGridCtrl::QuoteForText(CString& text, DWORD flags) {
  if ((flags & kSeparatedText) == 0) return;
  text.Replace(L"\"", L"\"\"");
  const bool special =
      text.FindOneOf(kQuotedChars) != -1 || (!m_strTextSeparator.IsEmpty() && text.Find(m_strTextSeparator) != -1);
  if (special) text = L"\"" + text + L"\"";
}

CString CDovoGridCtrl::GetTextSeparator(DWORD flags) {
  if ((flags & kSeparatedText) != 0) return m_strTextSeparator;
  if ((flags & kTabbedText) != 0) return L"\t";
  return CString();
}

int CDovoGridCtrl::ToUTF8(LPCWSTR text, int length, std::vector<char>& buffer) {
  buffer.clear();
  if (text == nullptr || length <= 0) return 0;
  const int count = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (count <= 0) return 0;
  buffer.assign(static_cast<size_t>(count) + 1, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, buffer.data(), count, nullptr, nullptr);
  return count;
}
