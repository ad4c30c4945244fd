#include "app/sources/MessageRow.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/sources/FormatMailDate.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MessageLocator.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoReportRow.h"
#include "ui/grid/GridCellValue.h"
#include "ui/grid/GridPackedCells.h"

namespace {

// Rows and their cells' blocks come from pools of blocks of 8 bytes and up.
constexpr size_t InPoolBlock(size_t bytes) { return (bytes + 7) & ~size_t{7}; }

// What one row of a long message list holds: the report row, its nodes in
// the grid's row list and in the list shown (three pointers each), its
// entries in the row index (a position and a bottom), and the block of its
// cells, two of them with an image, with that many characters of one byte.
constexpr size_t ListRowBytes(size_t characters) {
  return InPoolBlock(sizeof(CDovoReportRow)) + 2 * 3 * sizeof(void*) + sizeof(POSITION) + sizeof(int) +
         InPoolBlock(GridPackedCells::BlockBytes(kMessageRowColumns, 2, characters));
}
#if defined(_WIN64)
// A generated message's row has 159 characters; tools/bench-list-fill
// measures what the system commits for a million of them.
static_assert(ListRowBytes(160) <= 600, "a message-list row outgrew 600 bytes");
#else
// The 32-bit program holds a million rows of long texts in under a gigabyte.
static_assert(1000000 * ListRowBytes(400) < (size_t{1} << 30), "a million message-list rows outgrew 1 GB");
#endif

bool KeepsOneMessagePerFile(const CString& clientKey) {
  return clientKey == L"ClawsMail" || clientKey == L"Sylpheedail" || clientKey == L"GyazMail" ||
         clientKey == L"Sparrow";
}

// Compared as the loader forms the token, so "MSG.EMLX" counts like "msg.emlx".
bool IsEmlxOrDatFile(const CString& path) {
  const CString token = GetExtensionToken(GetFileNamePart(path));
  return token == L".emlx" || token == L".dat";
}

GridCellValue TextCell(const CString& text) {
  return GridCellValue{true, std::wstring_view(text.GetString(), static_cast<size_t>(text.GetLength())), -1};
}

CString CellText(const CDovoGridRow& row, int column) { return row.GetItemLabel(column); }

}  // namespace

MessageRow::MessageRow(const ParsedMessageHeader& header, bool hasAttachments, const CString& messageFilePath,
                       const CString& locatorText, const CString& folder)
    : m_from(header.from),
      m_subject(header.subject),
      m_to(header.to),
      m_date(header.date),
      m_hasAttachments(hasAttachments),
      m_messageFilePath(messageFilePath),
      m_locatorText(locatorText),
      m_folder(folder) {}

MessageRow MessageRow::ForMailboxMessage(const ParsedMessageHeader& header, bool hasAttachments,
                                         const CString& emlCopyPath, const MessageLocator& locator) {
  return MessageRow(header, hasAttachments, emlCopyPath, locator.Format(), GetParentFolder(locator.GetMailboxPath()));
}

MessageRow MessageRow::ForMessageFile(const ParsedMessageHeader& header, bool hasAttachments,
                                      const CString& emlCopyPath, const CString& messageFilePath,
                                      const CString& clientKey) {
  const bool namesItsFile = KeepsOneMessagePerFile(clientKey) || IsEmlxOrDatFile(messageFilePath);
  return MessageRow(header, hasAttachments, emlCopyPath, CString(),
                    namesItsFile ? messageFilePath : GetParentFolder(messageFilePath));
}

MessageRow::Cells::Cells(const MessageRow& row) : from(row.m_from), date(FormatMailDate(row.m_date)) {
  from.Remove(L'"');
  // An empty quoted name would leave a blank before the address.
  from.Trim();
  values[kIconColumn].image = kMessageImage;
  if (row.m_hasAttachments) values[kAttachmentColumn].image = kAttachmentImage;
  values[kFromColumn] = TextCell(from);
  values[kSubjectColumn] = TextCell(row.m_subject);
  values[kDateColumn] = TextCell(date);
  values[kMessageFileColumn] = TextCell(row.m_messageFilePath);
  values[kToColumn] = TextCell(row.m_to);
  values[kFolderColumn] = TextCell(row.m_folder);
  if (!row.m_locatorText.IsEmpty()) values[kLocatorColumn] = TextCell(row.m_locatorText);
}

void MessageRow::Fill(CDovoGridRow& row) const {
  const Cells cells(*this);
  row.SetCells(cells.values, kMessageRowColumns);
}

void MessageRow::AddTo(CDovoGridCtrl& list) const {
  const Cells cells(*this);
  // A cell for each of the list's columns, as its factory's rows have.
  std::vector<GridCellValue> values(static_cast<size_t>(std::max(list.GetColumnCount(), 0)));
  std::copy_n(cells.values, std::min<size_t>(values.size(), kMessageRowColumns), values.begin());
  CDovoGridRow* row = list.CreateEmptyRow();
  row->SetCells(values.data(), static_cast<int>(values.size()));
  list.AddRow(row, FALSE);
}

CString GetRowMessageText(const CDovoGridRow& row, const CString& clientKey) {
  const bool byFolderCell =
      KeepsOneMessagePerFile(clientKey) || (clientKey == L"AppleMail" && IsEmlxOrDatFile(CellText(row, kFolderColumn)));
  const CString chosen = CellText(row, byFolderCell ? kFolderColumn : kLocatorColumn);
  return chosen.IsEmpty() ? CellText(row, kMessageFileColumn) : chosen;
}
