/*
 * Turns message files into items of a folder or into MSG files. The filter works on texts read
 * back from an item, so a file is first imported into a new item, then judged, and only then
 * committed, saved as MSG or deleted. ImportMessage also makes items of attached message files, by
 * way of temporary files; SaveMessageAsMsg uses its item only as a carrier and deletes it in
 * either case. Both record in m_lastFiltered whether the rules dropped the message.
 */
#include "app/export/CBroviOutlookHandler.h"

#include <algorithm>

#include "app/export/OutlookDispatch.h"
#include "app/sources/MailboxPath.h"

using namespace outlook_dispatch;

namespace {

const long kEmlFormat = 1024;
const long kMsgFormat = 9;
const int kMaxUniqueNameTries = 1000;

// True for a folder as well; a path whose attributes cannot be read for whatever reason counts as
// absent.
bool FileExists(const CString& path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// Reads one property by its name in the MAPI proptag namespace. A value that cannot be turned into
// a string gives an empty text, which ReadItemTexts takes as the sign to try its second tag.
CString RecipientProperty(COleDispatchDriver& recipient, const wchar_t* tag) {
  COleVariant name(CString(L"http://schemas.microsoft.com/mapi/proptag/") + tag);
  VARIANT value;
  ::VariantInit(&value);
  recipient.InvokeHelper(1, DISPATCH_PROPERTYGET, VT_VARIANT, &value, Params(VTS_VARIANT),
                         static_cast<const VARIANT*>(&name));
  CString text;
  // The conversion is done in place, and the text is copied out before VariantClear frees the
  // string.
  if (::VariantChangeType(&value, &value, 0, VT_BSTR) == S_OK) text = value.bstrVal;
  ::VariantClear(&value);
  return text.Trim();
}

// A temporary file for an attached message, named from the attachment's
// own file name with every folder part cut off, and claimed so that no
// other file is overwritten.
CString ClaimTemporaryName(const CString& attachmentName) {
  // ReverseFind gives -1 for a missing character, so a name without folder parts is kept whole
  // from position 0. "C:\docs\note.msg" is cut after the last backslash and becomes "note(1).msg"
  // in the temp folder.
  const int cut =
      std::max({attachmentName.ReverseFind(L'\\'), attachmentName.ReverseFind(L'/'), attachmentName.ReverseFind(L':')});
  CString base = attachmentName.Mid(cut + 1);
  for (const wchar_t* reserved = L"<>\"|?*"; *reserved != 0; ++reserved) base.Remove(*reserved);
  // A name such as "..." has nothing left after trimming.
  if (base.Trim(L" .").IsEmpty()) base = L"attached";
  const int dot = base.ReverseFind(L'.');
  const CString stem = dot > 0 ? base.Left(dot) : base;
  const CString extension = dot > 0 ? base.Mid(dot) : CString();
  for (int number = 1; number <= kMaxUniqueNameTries; ++number) {
    CString candidate;
    candidate.Format(L"%s%s(%d)%s", GetTempFolder().GetString(), stem.GetString(), number, extension.GetString());
    // CREATE_NEW fails when the file exists, so the check and the claim are one step. The empty
    // file stays behind to hold the name until the attachment is saved over it.
    HANDLE file = ::CreateFileW(candidate, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    ::CloseHandle(file);
    return candidate;
  }
  return CString();
}

}  // namespace

CBroviOutlookHandler::ItemTexts CBroviOutlookHandler::ReadItemTexts(COleDispatchDriver& item) {
  ItemTexts texts;
  texts.from1 = GetText(item, 50);
  texts.from2 = GetText(item, 52);
  texts.to1 = GetText(item, 64);
  texts.subject = GetText(item, 0);
  COleDispatchDriver recipients(GetObject(item, 77));
  const long count = GetLong(recipients, 80);
  // The collection counts from 1.
  for (long index = 1; index <= count; ++index) {
    COleDispatchDriver recipient(CallWithIndex(recipients, 4, index));
    if (recipient.m_lpDispatch == nullptr) continue;
    texts.toAddress = RecipientProperty(recipient, L"0x39FE001E");
    if (texts.toAddress.IsEmpty()) texts.toAddress = RecipientProperty(recipient, L"0x3003001E");
  }
  COleDispatchDriver attachments(GetObject(item, 73));
  texts.attachmentCount = static_cast<int>(GetLong(attachments, 80));
  DATE date = 0;
  item.GetProperty(57, VT_DATE, &date);
  texts.date = COleDateTime(date);
  return texts;
}

// Reads m_filter without a check, so it may be called only after Filtering() has returned true, as
// both callers do.
bool CBroviOutlookHandler::Passes(const ItemTexts& texts) const {
  return MatchFilterCriteria(*m_filter, texts.from1, texts.from2, texts.to1, texts.toAddress, texts.subject, texts.date,
                             texts.attachmentCount) != 0;
}

void CBroviOutlookHandler::ImportAsItem(COleDispatchDriver& folder, const CString& path, long format) {
  COleDispatchDriver item(NewItem(folder));
  CallWithFile(item, 71, path, format);
  Call(item, 6);
}

// Goes one level deep: messages attached to an attached message stay inside it. The filter is not
// asked again, so these items follow the decision made for their carrier.
void CBroviOutlookHandler::ImportAttachedMessages(COleDispatchDriver& folder, COleDispatchDriver& item) {
  COleDispatchDriver attachments(GetObject(item, 73));
  const long count = GetLong(attachments, 80);
  // An attached file that cannot become an item of its own stays only an
  // attachment of its carrier, and the next one is tried.
  for (long index = 1; index <= count; ++index) Succeeds([&] { ImportAttachedMessage(folder, attachments, index); });
}

void CBroviOutlookHandler::ImportAttachedMessage(COleDispatchDriver& folder, COleDispatchDriver& attachments,
                                                 long index) {
  COleDispatchDriver attachment(CallWithIndex(attachments, 0, index, DISPATCH_PROPERTYGET));
  const CString name = GetText(attachment, 104);
  const CString extension = GetExtensionToken(name);
  if (extension != L".msg" && extension != L".eml") return;
  const CString saved = ClaimTemporaryName(name);
  if (saved.IsEmpty()) return;
  // The temporary file must go on failure too; the exception is then passed on, so that the
  // Succeeds around this call counts the attachment as failed.
  try {
    attachment.InvokeHelper(11, DISPATCH_METHOD, VT_EMPTY, nullptr, Params(VTS_BSTR), saved.GetString());
    ImportAsItem(folder, saved, extension == L".msg" ? kMsgFormat : kEmlFormat);
  } catch (...) {
    ::DeleteFileW(saved);
    throw;
  }
  ::DeleteFileW(saved);
}

bool CBroviOutlookHandler::ImportMessage(COleDispatchDriver& folder, const CString& emlPath, const CString&,
                                         const CString&) {
  // Reset before the first return, so that a missing file does not report the decision of the
  // message before it.
  m_lastFiltered = false;
  // A message file that is not there is a message not saved, never one saved.
  if (!FileExists(emlPath)) return false;
  // Declared outside the lambda because the attachments are read from the same item after its
  // commit.
  COleDispatchDriver item;
  const bool committed = Succeeds([&] {
    item.AttachDispatch(NewItem(folder));
    CallWithFile(item, 71, emlPath, kEmlFormat);
    // Without active rules the texts are not read at all. A dropped message still returns true, so
    // a caller has to ask LastMessageFiltered to tell it from a stored one.
    m_lastFiltered = Filtering() && !Passes(ReadItemTexts(item));
    if (m_lastFiltered) {
      DeleteItem(item);
      return;
    }
    Call(item, 6);
  });
  // The message is in the store: what becomes of its attached messages
  // does not change that.
  if (committed && !m_lastFiltered) Succeeds([&] { ImportAttachedMessages(folder, item); });
  return committed;
}

bool CBroviOutlookHandler::SaveMessageAsMsg(COleDispatchDriver& scratchFolder, const CString& emlPath, const CString&,
                                            const CString&, const CString& msgPath) {
  m_lastFiltered = false;
  if (!FileExists(emlPath)) return false;
  const bool done = Succeeds([&] {
    COleDispatchDriver item(NewItem(scratchFolder));
    CallWithFile(item, 71, emlPath, kEmlFormat);
    m_lastFiltered = Filtering() && !Passes(ReadItemTexts(item));
    // A dropped message writes no file, but its item still has to leave the scratch folder below.
    if (!m_lastFiltered) CallWithFile(item, 72, msgPath, kMsgFormat);
    DeleteItem(item);
  });
  // A call that did not fail is not enough: the MSG file must be there, unless the rules dropped
  // the message.
  if (done && (m_lastFiltered || FileExists(msgPath))) return true;
  // A half-written file would pass for the message.
  ::DeleteFileW(msgPath);
  return false;
}
