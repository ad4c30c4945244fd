#pragma once

#include <afxdisp.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Short forms of the calls the tests make through COleDispatchDriver.
namespace dispatchcalls {

// The parameter types of a call, as the byte string InvokeHelper takes.
inline const BYTE* params(const char* types) { return reinterpret_cast<const BYTE*>(types); }

inline LPDISPATCH getObject(COleDispatchDriver& object, DISPID id) {
  LPDISPATCH result = nullptr;
  object.GetProperty(id, VT_DISPATCH, &result);
  return result;
}

inline CString getText(COleDispatchDriver& object, DISPID id) {
  CString text;
  object.GetProperty(id, VT_BSTR, &text);
  return text;
}

inline long getLong(COleDispatchDriver& object, DISPID id) {
  long number = 0;
  object.GetProperty(id, VT_I4, &number);
  return number;
}

inline LPDISPATCH callWithIndex(COleDispatchDriver& object, DISPID id, long index, WORD flags = DISPATCH_METHOD) {
  COleVariant variant(index);
  LPDISPATCH result = nullptr;
  object.InvokeHelper(id, flags, VT_DISPATCH, &result, params(VTS_VARIANT), static_cast<const VARIANT*>(&variant));
  return result;
}

// A call with a path and a format in a variant: import (71) and save as (72).
inline void callWithFile(COleDispatchDriver& item, DISPID id, const std::wstring& path, long format) {
  COleVariant variant(format);
  item.InvokeHelper(id, DISPATCH_METHOD, VT_EMPTY, nullptr, params(VTS_BSTR VTS_VARIANT), path.c_str(),
                    static_cast<const VARIANT*>(&variant));
}

inline std::string fileBytes(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace dispatchcalls
