/*
 * Writes and deletes a class's registry entries under HKEY_CLASSES_ROOT. Adding looks up the
 * module's path, then fills the class id's key and the ProgID's key, each naming the other.
 * Removal compares the registered path with the module's own and deletes both trees only when they
 * match. No state is kept between calls.
 */
#include "platform/cdo/ServerRegistration.h"

std::wstring ServerRegistration::modulePath(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  // A length equal to MAX_PATH means the path was cut short, so it counts as a failure.
  return length == 0 || length == MAX_PATH ? std::wstring() : std::wstring(path, length);
}

std::wstring ServerRegistration::classKey(const CLSID& classId) {
  wchar_t text[40] = {};
  StringFromGUID2(classId, text, 40);
  return std::wstring(L"CLSID\\") + text;
}

std::wstring ServerRegistration::registeredServer(const CLSID& classId) {
  wchar_t path[MAX_PATH] = {};
  // One character less than the buffer is offered, 518 of its 520 bytes, so the last one stays
  // zero.
  DWORD bytes = sizeof(path) - sizeof(wchar_t);
  std::wstring key = classKey(classId) + L"\\InprocServer32";
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, path, &bytes) != ERROR_SUCCESS)
    return std::wstring();
  return path;
}

bool ServerRegistration::setValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle, nullptr) !=
      ERROR_SUCCESS)
    return false;
  // The size is in bytes and includes the terminator: "Both" takes (4 + 1) * 2 = 10.
  auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  LSTATUS status = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

bool ServerRegistration::deleteTree(const std::wstring& key) {
  LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) status = RegDeleteKeyW(HKEY_CLASSES_ROOT, key.c_str());
  // A key that is already missing counts as deleted, so removal can be repeated.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

HRESULT ServerRegistration::add(HMODULE module, const ServerClass& entry) {
  std::wstring path = modulePath(module);
  if (path.empty()) return SELFREG_E_CLASS;
  wchar_t classText[40] = {};
  StringFromGUID2(entry.classId, classText, 40);
  std::wstring classPath = classKey(entry.classId);
  // The chain stops at the first failed write, and values written before it stay.
  bool written =
      setValue(classPath, nullptr, entry.description) && setValue(classPath + L"\\InprocServer32", nullptr, path) &&
      setValue(classPath + L"\\InprocServer32", L"ThreadingModel", L"Both") &&
      setValue(classPath + L"\\ProgID", nullptr, entry.progId) && setValue(entry.progId, nullptr, entry.description) &&
      setValue(std::wstring(entry.progId) + L"\\CLSID", nullptr, classText);
  return written ? S_OK : SELFREG_E_CLASS;
}

HRESULT ServerRegistration::remove(HMODULE module, const ServerClass& entry) {
  std::wstring path = modulePath(module);
  // The comparison ignores case. An unregistered class reads as an empty path, which does not
  // match, and is left with S_OK.
  if (path.empty() || lstrcmpiW(registeredServer(entry.classId).c_str(), path.c_str()) != 0) return S_OK;
  bool removed = deleteTree(classKey(entry.classId)) && deleteTree(entry.progId);
  return removed ? S_OK : SELFREG_E_CLASS;
}
