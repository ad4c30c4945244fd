/*
 * Copies fields out of an opened CDO message through its COM getters. ReadText and ReadDate take
 * the getter as a member pointer and write the output only on success, so a chain of them joined
 * by || stops at the first failure with the earlier outputs filled. Both field readers start with
 * the date; attachment names are gathered apart from them.
 */
#include "app/sources/CdoMessageFields.h"

#include "app/sources/FindSenderLine.h"

namespace {

using TextGetter = HRESULT (STDMETHODCALLTYPE CdoMessageInterface::*)(BSTR*);
using DateGetter = HRESULT (STDMETHODCALLTYPE CdoMessageInterface::*)(DATE*);

bool ReadText(CdoMessageInterface* message, TextGetter getter, CString* out) {
  BSTR value = nullptr;
  if (FAILED((message->*getter)(&value))) return false;
  *out = value == nullptr ? L"" : value;
  // The getter hands over ownership of the string, and CString has its own copy by now; a null
  // string counts as empty text, not as a failure.
  SysFreeString(value);
  return true;
}

bool ReadDate(CdoMessageInterface* message, DateGetter getter, double* out) {
  DATE value = 0;
  if (FAILED((message->*getter)(&value))) return false;
  *out = value;
  return true;
}

bool IsCalendarDate(double date) {
  SYSTEMTIME time;
  // DATE 0 is 30 December 1899, so an unset date falls below 1900 and counts as none.
  return VariantTimeToSystemTime(date, &time) && time.wYear >= 1900;
}

// The received date, or the sent date when that is none; false when a read failed.
bool ReadMessageDate(CdoMessageInterface* message, double* date) {
  if (!ReadDate(message, &CdoMessageInterface::get_ReceivedTime, date)) return false;
  // If the sent date cannot be read, date keeps the received value though the result is false.
  return IsCalendarDate(*date) || ReadDate(message, &CdoMessageInterface::get_SentOn, date);
}

}  // namespace

void ReadMessageFields(CdoMessageInterface* message, const CString& path, CString* bcc, CString* cc, CString* from,
                       CString* to, CString* htmlBody, CString* textBody, CString* subject, double* date) {
  if (!ReadMessageDate(message, date) || !ReadText(message, &CdoMessageInterface::get_BCC, bcc) ||
      !ReadText(message, &CdoMessageInterface::get_CC, cc) || !ReadText(message, &CdoMessageInterface::get_From, from))
    return;
  // A file read without finding a sender line still returns true, so reading goes on with From
  // empty.
  if (from->IsEmpty() && !FindSenderLine(path, from)) return;
  if (!ReadText(message, &CdoMessageInterface::get_To, to) ||
      !ReadText(message, &CdoMessageInterface::get_Subject, subject))
    return;
  if (ReadText(message, &CdoMessageInterface::get_HTMLBody, htmlBody))
    ReadText(message, &CdoMessageInterface::get_TextBody, textBody);
}

void ReadListedFields(CdoMessageInterface* message, CString* from, CString* to, CString* subject, double* date) {
  if (!ReadMessageDate(message, date) || !ReadText(message, &CdoMessageInterface::get_From, from) ||
      !ReadText(message, &CdoMessageInterface::get_To, to))
    return;
  ReadText(message, &CdoMessageInterface::get_Subject, subject);
}

// Every attachment counts, named or not: a message's attachment count must
// not depend on whether its parts carry names.
void AppendAttachmentNames(CdoMessageInterface* message, CStringArray* names) {
  CdoBodyPartsInterface* attachments = nullptr;
  if (FAILED(message->get_Attachments(&attachments))) return;
  __LONG32 count = 0;
  if (SUCCEEDED(attachments->get_Count(&count))) {
    // The collection counts from 1.
    for (__LONG32 index = 1; index <= count; ++index) {
      CdoBodyPartInterface* part = nullptr;
      if (FAILED(attachments->get_Item(index, &part))) break;
      BSTR name = nullptr;
      const HRESULT result = part->get_FileName(&name);
      // Released before the result is checked, so that a failed name read does not leak the part.
      part->Release();
      if (FAILED(result)) break;
      names->Add(name == nullptr ? L"" : name);
      SysFreeString(name);
    }
  }
  attachments->Release();
}
