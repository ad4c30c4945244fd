#include "app/sources/ReadEmlAttachments.h"

#include "app/sources/CdoMessageFile.h"

namespace {

// Every attachment counts, named or not: a message's attachment count must
// not depend on whether its parts carry names.
void AppendNames(CdoBodyPartsInterface* attachments, CStringArray* names) {
  __LONG32 count = 0;
  if (FAILED(attachments->get_Count(&count))) return;
  for (__LONG32 index = 1; index <= count; ++index) {
    CdoBodyPartInterface* part = nullptr;
    if (FAILED(attachments->get_Item(index, &part))) return;
    BSTR name = nullptr;
    HRESULT result = part->get_FileName(&name);
    part->Release();
    if (FAILED(result)) return;
    names->Add(name == nullptr ? L"" : name);
    SysFreeString(name);
  }
}

}  // namespace

void ReadEmlAttachments(CString path, CStringArray* names) {
  CoInitialize(nullptr);
  {
    CdoMessageFile file;
    CdoBodyPartsInterface* attachments = nullptr;
    if (file.Load(path) && SUCCEEDED(file.Message()->get_Attachments(&attachments))) {
      AppendNames(attachments, names);
      attachments->Release();
    }
  }
  CoUninitialize();
}
