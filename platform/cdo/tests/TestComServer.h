#pragma once

#include <windows.h>

#include <string>

// One of our in-process servers, loaded from the build and registered in
// the test prefix while the tests run; unregisterClasses() takes its
// classes away again to show what callers get on a machine without them.
class TestComServer {
 public:
  TestComServer(const std::wstring& directory, const wchar_t* dllName)
      : m_module(LoadLibraryW((directory + L"\\" + dllName).c_str())) {}
  ~TestComServer() {
    if (m_module != nullptr) FreeLibrary(m_module);
  }
  TestComServer(const TestComServer&) = delete;
  TestComServer& operator=(const TestComServer&) = delete;

  bool loaded() const { return m_module != nullptr; }
  HRESULT registerClasses() const { return call("DllRegisterServer"); }
  HRESULT unregisterClasses() const { return call("DllUnregisterServer"); }

 private:
  HRESULT call(const char* entry) const {
    if (m_module == nullptr) return E_FAIL;
    auto function =
        reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(reinterpret_cast<void*>(GetProcAddress(m_module, entry)));
    return function == nullptr ? E_FAIL : function();
  }

  HMODULE m_module;
};
