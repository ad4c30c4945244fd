#pragma once

#include <windows.h>

#include <string>

// The CDO stand-in's server DLL, loaded from the build and registered for
// the test user while the tests run; unregister() takes the classes away
// again to show what readers get on a machine without them.
class CdoTestServer {
public:
    explicit CdoTestServer(const std::wstring &directory)
        : m_module(LoadLibraryW((directory + L"\\CdoServer.dll").c_str()))
    {
    }
    ~CdoTestServer()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    CdoTestServer(const CdoTestServer &) = delete;
    CdoTestServer &operator=(const CdoTestServer &) = delete;

    bool loaded() const { return m_module != nullptr; }
    HRESULT registerClasses() const { return call("DllRegisterServer"); }
    HRESULT unregisterClasses() const { return call("DllUnregisterServer"); }

private:
    HRESULT call(const char *entry) const
    {
        if (m_module == nullptr)
            return E_FAIL;
        auto function = reinterpret_cast<HRESULT(STDAPICALLTYPE *)()>(
            reinterpret_cast<void *>(GetProcAddress(m_module, entry)));
        return function == nullptr ? E_FAIL : function();
    }

    HMODULE m_module;
};
