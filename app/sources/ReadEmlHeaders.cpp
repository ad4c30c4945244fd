#include "app/sources/ReadEmlHeaders.h"

#include "app/sources/CdoMessageFields.h"
#include "app/sources/CdoMessageFile.h"

void ReadEmlHeaders(CString path, CString, CString* bcc, CString* cc, CString* from, CString* to, CString* htmlBody,
                    CString* textBody, CString* subject, double* date) {
  *date = 0;
  // Every message's bodies come back as strings that are freed at once. The
  // automation cache keeps several freed strings of each size, so a load of
  // many messages of many sizes would hold hundreds of megabytes of bodies
  // no one reads again: freed strings go straight back to the heap.
  SetOaNoCache();
  CoInitialize(nullptr);
  {
    CdoMessageFile file;
    if (file.Load(path)) ReadMessageFields(file.Message(), path, bcc, cc, from, to, htmlBody, textBody, subject, date);
  }
  CoUninitialize();
}
