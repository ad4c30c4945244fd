#include "platform/cdo/AdoStream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

// Only an empty stream is opened: the callers never open one on a source.
HRESULT AdoStream::Open(VARIANT source, ConnectModeEnum, StreamOpenOptionsEnum, BSTR, BSTR) {
  bool noSource = source.vt == VT_EMPTY || (source.vt == VT_ERROR && source.scode == DISP_E_PARAMNOTFOUND);
  if (!noSource) return E_NOTIMPL;
  if (m_open) return E_FAIL;
  m_open = true;
  m_type = adTypeText;
  m_bytes.clear();
  m_position = 0;
  return S_OK;
}

HRESULT AdoStream::Close() {
  if (!m_open) return E_FAIL;
  m_open = false;
  m_bytes.clear();
  m_position = 0;
  return S_OK;
}

HRESULT AdoStream::LoadFromFile(BSTR path) {
  if (!m_open) return E_FAIL;
  if (path == nullptr) return E_INVALIDARG;
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  if (!file) return STG_E_FILENOTFOUND;
  std::vector<BYTE> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return STG_E_READFAULT;
  m_bytes.swap(bytes);
  m_position = 0;
  return S_OK;
}

// Answers a byte array from the position on: all of it for adReadAll.
HRESULT AdoStream::Read(long count, VARIANT* bytes) {
  if (bytes == nullptr) return E_POINTER;
  if (!m_open) return E_FAIL;
  if (count < 0 && count != adReadAll) return E_INVALIDARG;
  size_t left = m_bytes.size() - m_position;
  size_t taken = count == adReadAll || static_cast<size_t>(count) > left ? left : static_cast<size_t>(count);
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(taken));
  if (array == nullptr) return E_OUTOFMEMORY;
  if (taken > 0) {
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    memcpy(data, m_bytes.data() + m_position, taken);
    SafeArrayUnaccessData(array);
  }
  m_position += taken;
  VariantInit(bytes);
  bytes->vt = VT_ARRAY | VT_UI1;
  bytes->parray = array;
  return S_OK;
}

HRESULT AdoStream::ReadAllInPlace(const BYTE** bytes, size_t* count) {
  if (!m_open) return E_FAIL;
  *bytes = m_bytes.data() + m_position;
  *count = m_bytes.size() - m_position;
  m_position = m_bytes.size();
  return S_OK;
}

HRESULT AdoStream::get_Size(ADO_LONGPTR* size) {
  if (size == nullptr) return E_POINTER;
  if (!m_open) return E_FAIL;
  *size = static_cast<ADO_LONGPTR>(m_bytes.size());
  return S_OK;
}

HRESULT AdoStream::get_Position(ADO_LONGPTR* position) {
  if (position == nullptr) return E_POINTER;
  if (!m_open) return E_FAIL;
  *position = static_cast<ADO_LONGPTR>(m_position);
  return S_OK;
}

HRESULT AdoStream::put_Position(ADO_LONGPTR position) {
  if (!m_open) return E_FAIL;
  if (position < 0 || static_cast<size_t>(position) > m_bytes.size()) return adErrInvalidArgument;
  m_position = static_cast<size_t>(position);
  return S_OK;
}

HRESULT AdoStream::get_Type(StreamTypeEnum* type) {
  if (type == nullptr) return E_POINTER;
  *type = m_type;
  return S_OK;
}

// The type changes only at the start of the stream, as before anything is
// read or written.
HRESULT AdoStream::put_Type(StreamTypeEnum type) {
  if (type != adTypeBinary && type != adTypeText) return adErrInvalidArgument;
  if (m_open && m_position != 0) return adErrIllegalOperation;
  m_type = type;
  return S_OK;
}

// Writes a byte array at the position, over what is there and on past the
// end, and leaves the position after it.
HRESULT AdoStream::Write(VARIANT bytes) {
  if (!m_open) return E_FAIL;
  if (m_type != adTypeBinary) return adErrIllegalOperation;
  if (bytes.vt != (VT_ARRAY | VT_UI1) || bytes.parray == nullptr || SafeArrayGetDim(bytes.parray) != 1)
    return adErrInvalidArgument;
  const size_t count = bytes.parray->rgsabound[0].cElements;
  void* data = nullptr;
  HRESULT result = SafeArrayAccessData(bytes.parray, &data);
  if (FAILED(result)) return result;
  try {
    // What goes past the end is appended, not first filled with zeros and then copied over.
    const BYTE* bytesIn = static_cast<const BYTE*>(data);
    const size_t over = std::min(count, m_bytes.size() - m_position);
    if (over > 0) memcpy(m_bytes.data() + m_position, bytesIn, over);
    m_bytes.insert(m_bytes.end(), bytesIn + over, bytesIn + count);
  } catch (const std::bad_alloc&) {
    result = E_OUTOFMEMORY;
  }
  SafeArrayUnaccessData(bytes.parray);
  if (SUCCEEDED(result)) m_position += count;
  return result;
}
