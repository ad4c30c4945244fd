#include "platform/mfc/CObArray.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)

void CObArray::Serialize(CArchive& ar) {
  CObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD_PTR>(GetSize()));
    for (CObject* element : m_data) ar << element;
    return;
  }
  RemoveAll();
  // One at a time: every object read is in the array, where its owner finds it.
  for (DWORD_PTR count = ar.ReadCount(); count > 0; --count) {
    CObject* element = nullptr;
    ar >> element;
    Add(element);
  }
}
