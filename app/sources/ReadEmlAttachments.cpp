/*
 * Loads a message file through CDO in an inner block, so its object is gone before CoUninitialize.
 */
#include "app/sources/ReadEmlAttachments.h"

#include "app/sources/CdoMessageFields.h"
#include "app/sources/CdoMessageFile.h"

void ReadEmlAttachments(CString path, CStringArray* names) {
  CoInitialize(nullptr);
  {
    CdoMessageFile file;
    if (file.Load(path)) AppendAttachmentNames(file.Message(), names);
  }
  CoUninitialize();
}
