#pragma once

#include <windows.h>

#include <string>

// Registers an in-process class for the current user
// (HKEY_CURRENT_USER\Software\Classes), where it takes precedence over a
// machine-wide registration of the same class id. Where the system's class
// lookup does not see the user's classes, the machine's entry is taken over
// too, keeping the server it named so that removal gives it back. Removal
// leaves a class alone unless it is this server's.
class ServerClassRegistration {
 public:
  ServerClassRegistration(const CLSID& classId, const wchar_t* description)
      : m_classId(classId), m_description(description) {}

  // module is the server DLL whose path the registration records.
  HRESULT add(HMODULE module) const;
  HRESULT remove(HMODULE module) const;
  // The server path registered for the class under root; empty when there is none.
  std::wstring registeredServer(HKEY root) const;

 private:
  // The class's key under root: the user's one lies below Software\Classes.
  std::wstring classKey(HKEY root) const;
  bool write(HKEY root, const std::wstring& path) const;
  bool takeOverMachineEntry(const std::wstring& path) const;
  bool giveBackMachineEntry(const std::wstring& path) const;

  const CLSID& m_classId;
  const wchar_t* m_description;
};
