#include "platform/cdo/AdoStream.h"

#include <filesystem>
#include <fstream>
#include <iterator>

// Only an empty stream is opened: the callers never open one on a source.
HRESULT AdoStream::Open(VARIANT source, ConnectModeEnum, StreamOpenOptionsEnum, BSTR, BSTR) {
  bool noSource = source.vt == VT_EMPTY || (source.vt == VT_ERROR && source.scode == DISP_E_PARAMNOTFOUND);
  if (!noSource) return E_NOTIMPL;
  if (m_open) return E_FAIL;
  m_open = true;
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
