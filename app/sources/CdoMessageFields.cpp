#include "app/sources/CdoMessageFields.h"

namespace {

using TextGetter = HRESULT (STDMETHODCALLTYPE CdoMessageInterface::*)(BSTR*);
using DateGetter = HRESULT (STDMETHODCALLTYPE CdoMessageInterface::*)(DATE*);

bool ReadText(CdoMessageInterface* message, TextGetter getter, CString* out) {
  BSTR value = nullptr;
  if (FAILED((message->*getter)(&value))) return false;
  *out = value == nullptr ? L"" : value;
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
  return VariantTimeToSystemTime(date, &time) && time.wYear >= 1900;
}

// The received date, or the sent date when that is none; false when a read failed.
bool ReadMessageDate(CdoMessageInterface* message, double* date) {
  if (!ReadDate(message, &CdoMessageInterface::get_ReceivedTime, date)) return false;
  return IsCalendarDate(*date) || ReadDate(message, &CdoMessageInterface::get_SentOn, date);
}

// The first header line that starts with "from:" in any case, without the
// text "From:"; lines of the body are not senders. False when the file
// cannot be read as text.
bool FindSenderLine(const CString& path, CString* from) {
  CStdioFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText)) return false;
  CString line;
  while (file.ReadString(line) && !line.IsEmpty()) {
    CString start = line.Left(5);
    start.MakeUpper();
    if (start == L"FROM:") {
      line.Replace(L"From:", L"");
      *from = line;
      break;
    }
  }
  return true;
}

}  // namespace

void ReadMessageFields(CdoMessageInterface* message, const CString& path, CString* bcc, CString* cc, CString* from,
                       CString* to, CString* htmlBody, CString* textBody, CString* subject, double* date) {
  if (!ReadMessageDate(message, date) || !ReadText(message, &CdoMessageInterface::get_BCC, bcc) ||
      !ReadText(message, &CdoMessageInterface::get_CC, cc) || !ReadText(message, &CdoMessageInterface::get_From, from))
    return;
  if (from->IsEmpty() && !FindSenderLine(path, from)) return;
  if (!ReadText(message, &CdoMessageInterface::get_To, to) ||
      !ReadText(message, &CdoMessageInterface::get_Subject, subject))
    return;
  if (ReadText(message, &CdoMessageInterface::get_HTMLBody, htmlBody))
    ReadText(message, &CdoMessageInterface::get_TextBody, textBody);
}

// Every attachment counts, named or not: a message's attachment count must
// not depend on whether its parts carry names.
void AppendAttachmentNames(CdoMessageInterface* message, CStringArray* names) {
  CdoBodyPartsInterface* attachments = nullptr;
  if (FAILED(message->get_Attachments(&attachments))) return;
  __LONG32 count = 0;
  if (SUCCEEDED(attachments->get_Count(&count))) {
    for (__LONG32 index = 1; index <= count; ++index) {
      CdoBodyPartInterface* part = nullptr;
      if (FAILED(attachments->get_Item(index, &part))) break;
      BSTR name = nullptr;
      const HRESULT result = part->get_FileName(&name);
      part->Release();
      if (FAILED(result)) break;
      names->Add(name == nullptr ? L"" : name);
      SysFreeString(name);
    }
  }
  attachments->Release();
}
