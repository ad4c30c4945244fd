/*
 * Writes the message grid out as one HTML table. WriteListReport creates the file, WriteReport
 * sends header, rows and footer through the buffering ReportFile, and ReportRow builds each row
 * from labels and images, escaped and then turned into UTF-8. The first write that fails ends the
 * report, and the partial file is deleted.
 */
#include "app/shell/ListHtmlReport.h"

#include <string>

#include "app/sources/MessageRow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

const char kHeader[] =
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">\r\n"
    "<TABLE BORDER=1>\r\n<TR>\r\n<TH>S.No</TH>\r\n<TH>Item Type</TH>\r\n<TH>Attachment</TH>\r\n<TH>From</TH>\r\n"
    "<TH>Subject</TH>\r\n<TH>Date/Time</TH>\r\n<TH>Stat</TH>\r\n</TR>\r\n";
const char kFooter[] = "</TABLE BORDER=1>\r\n";

// The first call only measures and the second fills the string. The length is passed explicitly,
// so no terminating null is counted; an empty text measures 0 and skips the second call.
std::string Utf8(const CString& text) {
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  if (size > 0) ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &bytes[0], size, nullptr, nullptr);
  return bytes;
}

// The non-breaking space of an empty cell bypasses EscapeHtml, which would turn it into visible
// text.
std::string Cell(const CString& text) {
  return text.IsEmpty() ? std::string("<TD>&nbsp;</TD>\r\n") : "<TD>" + Utf8(EscapeHtml(text)) + "</TD>\r\n";
}

// Read through the row: a million rows written out make no cell items.
std::string ReportRow(const CDovoGridRow& row, int serial) {
  std::string line = "<TR><TD>" + std::to_string(serial) + "</TD>\r\n";
  line += Cell(kIconColumn < row.GetItemCount() ? ItemTypeName(row.GetItemImage(kIconColumn)) : CString());
  const bool attached = row.GetItemImage(kAttachmentColumn) == kAttachmentImage;
  // Without the attachment picture the cell shows whatever text the column itself holds.
  line += Cell(attached ? CString(L"Yes") : row.GetItemLabel(kAttachmentColumn));
  for (const int column : {kFromColumn, kSubjectColumn, kDateColumn, kToColumn}) line += Cell(row.GetItemLabel(column));
  return line + "</TR>\r\n";
}

// Writes the report as it is made, a block at a time: a list of a million
// rows is far larger than any one block.
class ReportFile {
 public:
  // The room beyond one block lets a piece that crosses the limit fit, as long as it is no longer
  // than 4096 bytes, without the buffer growing.
  explicit ReportFile(HANDLE file) : m_file(file) { m_pending.reserve(kBlock + 4096); }

  // True may mean that the bytes are only held, so a failed write shows on the call that fills a
  // block or on the last Flush. With 65,000 bytes held, 600 more make 65,600, past the limit of
  // 65,536, and all of them are written at once.
  bool Append(const std::string& bytes) {
    m_pending += bytes;
    return m_pending.size() < kBlock || Flush();
  }
  bool Flush() {
    DWORD written = 0;
    const bool whole = ::WriteFile(m_file, m_pending.data(), static_cast<DWORD>(m_pending.size()), &written, nullptr) &&
                       written == m_pending.size();
    m_pending.clear();
    return whole;
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;

  HANDLE m_file;
  std::string m_pending;
};

bool WriteReport(const CDovoGridCtrl& grid, HANDLE file) {
  ReportFile report(file);
  if (!report.Append(kHeader)) return false;
  const int count = grid.GetRowCount();
  for (int index = 0; index < count; ++index) {
    CDovoGridRow* row = grid.GetRow(index);
    // A null row is left out but still uses up its serial, which follows the grid index: with row
    // 1 null the numbers run 1, 3.
    if (row != nullptr && !report.Append(ReportRow(*row, index + 1))) return false;
  }
  // The last Flush writes the remainder that never filled a block.
  return report.Append(kFooter) && report.Flush();
}

}  // namespace

CString NextListReportPath(const CString& folder) {
  CString path = folder + L"RUdiVeVozReport.html";
  for (int number = 0; ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; ++number) {
    path.Format(L"%sRUdiVeVozReport(%d).html", folder.GetString(), number);
  }
  return path;
}

bool WriteListReport(const CDovoGridCtrl& grid, const CString& path) {
  // CREATE_NEW fails if a file has taken the name since the path was chosen, which keeps that file
  // intact.
  const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteReport(grid, file);
  ::CloseHandle(file);
  // The handle was opened without sharing, so the file can be deleted only after it is closed.
  if (!written) ::DeleteFileW(path);
  return written;
}

CString ItemTypeName(int image) {
  switch (image) {
    case 6:
      return L"Journal";
    case 7:
      return L"Task";
    case 8:
      return L"Calendar";
    case 9:
    case 11:
      return L"Contact";
    default:
      return L"Email";
  }
}

// Each character is replaced in a single pass, so the ampersand of a reference just added is not
// escaped again.
CString EscapeHtml(const CString& text) {
  CString escaped;
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t c = text[i];
    switch (c) {
      case L'&':
        escaped += L"&amp;";
        break;
      case L'<':
        escaped += L"&lt;";
        break;
      case L'>':
        escaped += L"&gt;";
        break;
      case L'"':
        escaped += L"&quot;";
        break;
      case L'\'':
        escaped += L"&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}
