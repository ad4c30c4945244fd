/*
 * Answers the count and makes a fresh body part per request.
 */
#include "platform/cdo/CdoBodyParts.h"

#include "platform/cdo/CdoBodyPart.h"

#include <new>

HRESULT CdoBodyParts::get_Count(__LONG32* count) {
  if (count == nullptr) return E_POINTER;
  *count = static_cast<__LONG32>(m_fileNames.size());
  return S_OK;
}

HRESULT CdoBodyParts::get_Item(__LONG32 index, CdoBodyPartInterface** part) {
  if (part == nullptr) return E_POINTER;
  *part = nullptr;
  // With three names, 1 to 3 pass and 3 reads element 2; 0 and 4 are refused, with *part already
  // null.
  if (index < 1 || static_cast<size_t>(index) > m_fileNames.size()) return E_INVALIDARG;
  *part = new (std::nothrow) CdoBodyPart(m_fileNames[static_cast<size_t>(index) - 1]);
  return *part == nullptr ? E_OUTOFMEMORY : S_OK;
}
