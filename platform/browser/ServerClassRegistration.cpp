/*
 * Writes and removes the registry entries by which COM finds a server DLL for one class id. add
 * writes the user's entry, then looks through HKEY_CLASSES_ROOT, the merged view of user and
 * machine, and takes over the machine's entry only if the new path does not show there. remove
 * goes through both places in the same order and compares the recorded path with the module's own
 * before it changes either.
 */
#include "platform/browser/ServerClassRegistration.h"

#include <olectl.h>

namespace {

// Where the machine's entry keeps the server it named before ours.
constexpr wchar_t kPreviousServer[] = L"PreviousServer";

std::wstring modulePath(HMODULE module) {
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  // A path cut off at the buffer's end is reported as MAX_PATH characters, so that length counts
  // as failure. Callers take an empty path as failure.
  return length == 0 || length == MAX_PATH ? std::wstring() : std::wstring(path, length);
}

std::wstring readValue(HKEY root, const std::wstring& key, const wchar_t* name) {
  wchar_t text[MAX_PATH] = {};
  DWORD bytes = sizeof(text) - sizeof(wchar_t);
  if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &bytes) != ERROR_SUCCESS)
    return std::wstring();
  return text;
}

bool setValue(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  // The size is in bytes and includes the terminating null: a path of 10 characters takes 22.
  auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetKeyValueW(root, key.c_str(), name, REG_SZ, value.c_str(), bytes) == ERROR_SUCCESS;
}

bool deleteTree(HKEY root, const std::wstring& key) {
  LSTATUS status = RegDeleteTreeW(root, key.c_str());
  // A key that is already gone counts as deleted at both steps, so a repeated removal succeeds.
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) status = RegDeleteKeyW(root, key.c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

std::wstring ServerClassRegistration::classKey(HKEY root) const {
  // A class id in braces takes 38 characters and a null, which fits the 40.
  wchar_t text[40] = {};
  StringFromGUID2(m_classId, text, 40);
  return std::wstring(root == HKEY_CURRENT_USER ? L"Software\\Classes\\CLSID\\" : L"CLSID\\") + text;
}

std::wstring ServerClassRegistration::registeredServer(HKEY root) const {
  return readValue(root, classKey(root) + L"\\InprocServer32", nullptr);
}

bool ServerClassRegistration::write(HKEY root, const std::wstring& path) const {
  std::wstring key = classKey(root);
  // A control with windows of its own lives in its creator's apartment.
  return setValue(root, key, nullptr, m_description) && setValue(root, key + L"\\InprocServer32", nullptr, path) &&
         setValue(root, key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
}

bool ServerClassRegistration::takeOverMachineEntry(const std::wstring& path) const {
  // The old path is kept before write replaces it, and a failure to keep it leaves the machine's
  // entry as it was. add comes here only when that path is not this module's, so the module never
  // keeps itself as the previous server.
  std::wstring previous = registeredServer(HKEY_CLASSES_ROOT);
  if (!previous.empty() &&
      !setValue(HKEY_CLASSES_ROOT, classKey(HKEY_CLASSES_ROOT) + L"\\InprocServer32", kPreviousServer, previous))
    return false;
  return write(HKEY_CLASSES_ROOT, path);
}

bool ServerClassRegistration::giveBackMachineEntry(const std::wstring& path) const {
  // An entry that names another server, or none, is left alone and counts as success.
  if (lstrcmpiW(registeredServer(HKEY_CLASSES_ROOT).c_str(), path.c_str()) != 0) return true;
  std::wstring serverKey = classKey(HKEY_CLASSES_ROOT) + L"\\InprocServer32";
  std::wstring previous = readValue(HKEY_CLASSES_ROOT, serverKey, kPreviousServer);
  if (previous.empty()) return deleteTree(HKEY_CLASSES_ROOT, classKey(HKEY_CLASSES_ROOT));
  // The server is restored before the kept value is deleted, so a failure between the two does not
  // lose the path.
  return setValue(HKEY_CLASSES_ROOT, serverKey, nullptr, previous) &&
         RegDeleteKeyValueW(HKEY_CLASSES_ROOT, serverKey.c_str(), kPreviousServer) == ERROR_SUCCESS;
}

HRESULT ServerClassRegistration::add(HMODULE module) const {
  std::wstring path = modulePath(module);
  if (path.empty() || !write(HKEY_CURRENT_USER, path)) return SELFREG_E_CLASS;
  bool seen = lstrcmpiW(registeredServer(HKEY_CLASSES_ROOT).c_str(), path.c_str()) == 0;
  return seen || takeOverMachineEntry(path) ? S_OK : SELFREG_E_CLASS;
}

HRESULT ServerClassRegistration::remove(HMODULE module) const {
  std::wstring path = modulePath(module);
  // Without its own path the module cannot recognise an entry as its own, so it touches nothing.
  if (path.empty()) return S_OK;
  // The user's entry goes first: where the system shows it as the machine's,
  // the machine's own is what remains to look at.
  bool removed = true;
  if (lstrcmpiW(registeredServer(HKEY_CURRENT_USER).c_str(), path.c_str()) == 0)
    removed = deleteTree(HKEY_CURRENT_USER, classKey(HKEY_CURRENT_USER));
  return removed && giveBackMachineEntry(path) ? S_OK : SELFREG_E_CLASS;
}
