/*
 * Answers calls on one item by reading or changing a StoreItem shared with the folder. Import
 * replaces its contents and save writes them to a file, while commit and delete go through the
 * folder. Ids that call does not handle itself fall through to answerText, which returns false for
 * those it does not know either.
 */
#include "platform/outlook/RdoMail.h"

#include "platform/outlook/AutomationError.h"
#include "platform/outlook/EmlItemImport.h"
#include "platform/outlook/MsgFileReader.h"
#include "platform/outlook/MsgFileWriter.h"
#include "platform/outlook/RdoAttachments.h"
#include "platform/outlook/RdoRecipients.h"

namespace {

enum : DISPID {
  subject = 0,
  commit = 6,
  senderName = 50,
  senderAddress = 52,
  deleteItem = 55,
  date = 57,
  displayTo = 64,
  importFile = 71,
  saveAsFile = 72,
  attachments = 73,
  recipients = 77,
};

}  // namespace

// Loads into a separate item and moves it over the shared one only at the end, so a format or
// loader that throws leaves the old contents intact. The assignment changes the object behind
// m_item, not the pointer, so the folder and recipient lists already handed out see the new
// contents.
void RdoMail::import(const std::wstring& path, long format) {
  StoreItem imported;
  // Set before loading, so that a loader that sets no class leaves the one the item had.
  imported.messageClass = m_item->messageClass;
  if (format == emlFormat)
    EmlItemImport::load(path, imported);
  else if (format == msgFormat)
    MsgFileReader::load(path, imported);
  else
    throw AutomationError("Cannot import files of format " + std::to_string(format) + ".");
  *m_item = std::move(imported);
}

void RdoMail::saveAs(const std::wstring& path, long format) const {
  if (format != msgFormat) throw AutomationError("Cannot save items in format " + std::to_string(format) + ".");
  MsgFileWriter::save(*m_item, path);
}

bool RdoMail::answerText(DISPID id, VARIANT* result) const {
  switch (id) {
    case subject:
      answer(result, m_item->subject);
      return true;
    case senderName:
      answer(result, m_item->senderName);
      return true;
    case senderAddress:
      answer(result, m_item->senderAddress);
      return true;
    case displayTo:
      answer(result, m_item->displayRecipients(StoreRecipient::to));
      return true;
    default:
      return false;
  }
}

bool RdoMail::call(DISPID id, WORD, const DispatchArguments& arguments, VARIANT* result) {
  switch (id) {
    case importFile:
      import(arguments.text(0), arguments.integer(1));
      return true;
    case saveAsFile:
      // Without a second argument the item is saved as MSG.
      saveAs(arguments.text(0), arguments.has(1) ? arguments.integer(1) : long(msgFormat));
      return true;
    case commit:
      m_folder->commitItem(*m_item);
      return true;
    case deleteItem:
      // Deleting again is harmless: the item is gone either way.
      m_folder->removeItem(*m_item);
      return true;
    case date:
      answerDate(result, m_item->receivedTime);
      return true;
    case recipients:
      answer(result, static_cast<IDispatch*>(new RdoRecipients(m_item)));
      return true;
    case attachments:
      answer(result, static_cast<IDispatch*>(new RdoAttachments(m_item)));
      return true;
    default:
      return answerText(id, result);
  }
}
