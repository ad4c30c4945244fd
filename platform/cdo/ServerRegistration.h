#pragma once

#include <windows.h>
#include <olectl.h>

#include <string>

// Registers the classes of an in-process server where COM looks them up
// (HKEY_CLASSES_ROOT): the class id with the server's path, and the ProgID
// that leads to it. A class another server had is taken over; removal
// leaves a class alone unless it is this server's.
class ServerRegistration {
 public:
  struct ServerClass {
    const CLSID& classId;
    const wchar_t* progId;
    const wchar_t* description;
  };

  // module is the server DLL whose path the registration records.
  static HRESULT add(HMODULE module, const ServerClass& entry);
  static HRESULT remove(HMODULE module, const ServerClass& entry);

 private:
  static std::wstring modulePath(HMODULE module);
  static std::wstring classKey(const CLSID& classId);
  static std::wstring registeredServer(const CLSID& classId);
  static bool setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value);
  static bool deleteTree(const std::wstring& key);
};
