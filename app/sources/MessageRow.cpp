#include "app/sources/MessageRow.h"

#include <afxdisp.h>

#include "app/sources/FormatMailDate.h"
#include "app/sources/MailboxPath.h"
#include "app/sources/MessageLocator.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

bool KeepsOneMessagePerFile(const CString& clientKey) {
  return clientKey == L"ClawsMail" || clientKey == L"Sylpheedail" || clientKey == L"GyazMail" ||
         clientKey == L"Sparrow";
}

// Compared as the loader forms the token, so "MSG.EMLX" counts like "msg.emlx".
bool IsEmlxOrDatFile(const CString& path) {
  const CString token = GetExtensionToken(GetFileNamePart(path));
  return token == L".emlx" || token == L".dat";
}

void SetText(CDovoGridRow& row, int column, const CString& text) {
  if (CDovoGridItem* item = row.GetItem(column)) item->SetValue(COleVariant(text), FALSE);
}

void SetImage(CDovoGridRow& row, int column, int image) {
  if (CDovoGridItem* item = row.GetItem(column)) item->SetImage(image, FALSE);
}

CString CellText(const CDovoGridRow& row, int column) {
  CDovoGridItem* item = row.GetItem(column);
  return item != nullptr ? item->GetLabel() : CString();
}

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

void MessageRow::Fill(CDovoGridRow& row) const {
  SetImage(row, kIconColumn, kMessageImage);
  if (m_hasAttachments) SetImage(row, kAttachmentColumn, kAttachmentImage);
  CString from = m_from;
  from.Remove(L'"');
  // An empty quoted name would leave a blank before the address.
  from.Trim();
  SetText(row, kFromColumn, from);
  SetText(row, kSubjectColumn, m_subject);
  SetText(row, kDateColumn, FormatMailDate(m_date));
  SetText(row, kMessageFileColumn, m_messageFilePath);
  SetText(row, kToColumn, m_to);
  SetText(row, kFolderColumn, m_folder);
  if (!m_locatorText.IsEmpty()) SetText(row, kLocatorColumn, m_locatorText);
}

void MessageRow::AddTo(CDovoGridCtrl& list) const {
  CDovoGridRow* row = list.CreateRow(list.GetColumnCount());
  Fill(*row);
  list.AddRow(row, FALSE);
}

CString GetRowMessageText(const CDovoGridRow& row, const CString& clientKey) {
  const bool byFolderCell =
      KeepsOneMessagePerFile(clientKey) || (clientKey == L"AppleMail" && IsEmlxOrDatFile(CellText(row, kFolderColumn)));
  const CString chosen = CellText(row, byFolderCell ? kFolderColumn : kLocatorColumn);
  return chosen.IsEmpty() ? CellText(row, kMessageFileColumn) : chosen;
}
