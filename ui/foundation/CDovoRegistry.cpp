/*
 * Opens, creates, checks, lists and deletes registry keys and values. Open and CreateKey move
 * m_key to the key they reach, and the checks and listings work from there, while DeleteKey starts
 * from a root of its own. Record keeps an API result for GetLastResult and turns it into the BOOL
 * the caller gets.
 */
#include "ui/foundation/CDovoRegistry.h"

#include <vector>

IMPLEMENT_DYNCREATE(CDovoRegistry, CObject)

namespace {

// Query values, enumerate sub-keys and notify, without the standard read right.
const REGSAM kReadOnlyAccess = 0x19;

CString WithoutTrailingBackslash(LPCTSTR path) {
  CString stripped = path;
  if (!stripped.IsEmpty() && stripped[stripped.GetLength() - 1] == L'\\') stripped.Delete(stripped.GetLength() - 1);
  return stripped;
}

}  // namespace

CDovoRegistry::~CDovoRegistry() { Close(); }

REGSAM CDovoRegistry::AccessRights() const { return m_readOnly ? kReadOnlyAccess : KEY_ALL_ACCESS; }

BOOL CDovoRegistry::Record(LONG result) {
  m_lastResult = result;
  return result == ERROR_SUCCESS;
}

BOOL CDovoRegistry::Open(LPCTSTR path) {
  m_path = path;
  HKEY opened = nullptr;
  const LONG result = ::RegOpenKeyExW(m_key, WithoutTrailingBackslash(path), 0, AccessRights(), &opened);
  // The path is relative to m_key, so a second Open looks below the first key. On failure m_key
  // stays where it was.
  if (result == ERROR_SUCCESS) m_key = opened;
  return Record(result);
}

BOOL CDovoRegistry::CreateKey(LPCTSTR path) {
  if (m_readOnly) return FALSE;
  HKEY created = nullptr;
  const LONG result = ::RegCreateKeyExW(m_key, WithoutTrailingBackslash(path), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_ALL_ACCESS, nullptr, &created, nullptr);
  if (result == ERROR_SUCCESS) m_key = created;
  return Record(result);
}

void CDovoRegistry::Close() {
  if (m_key == nullptr) return;
  ::RegCloseKey(m_key);
  // Null, not the root: an Open after this fails because it has no key to start from.
  m_key = nullptr;
}

BOOL CDovoRegistry::VerifyKey(LPCTSTR path) {
  HKEY opened = nullptr;
  const LONG result = ::RegOpenKeyExW(m_key, WithoutTrailingBackslash(path), 0, AccessRights(), &opened);
  if (result == ERROR_SUCCESS) ::RegCloseKey(opened);
  return Record(result);
}

BOOL CDovoRegistry::VerifyValue(LPCTSTR valueName) {
  // Without a data buffer the call only checks that the value exists and notes its type.
  return Record(::RegQueryValueExW(m_key, valueName, nullptr, &m_lastType, nullptr, nullptr));
}

BOOL CDovoRegistry::DeleteValue(LPCTSTR valueName) { return Record(::RegDeleteValueW(m_key, valueName)); }

BOOL CDovoRegistry::DeleteKey(LPCTSTR path, BOOL machineWide) {
  if (m_readOnly) return FALSE;
  const HKEY root = machineWide ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  const CString stripped = WithoutTrailingBackslash(path);
  HKEY key = nullptr;
  if (::RegOpenKeyExW(root, stripped, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return FALSE;
  // Depth first, always taking the first sub-key that is left.
  for (;;) {
    DWORD subKeys = 0;
    DWORD longestName = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &longestName, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr) != ERROR_SUCCESS) {
      ::RegCloseKey(key);
      return FALSE;
    }
    if (subKeys == 0) break;
    // The reported length leaves out the terminating null: a name of 5 characters needs room for
    // 6.
    std::vector<wchar_t> name(longestName + 1);
    // RegDeleteKeyW refuses a key that still has sub-keys, so they go first. Each deletion moves
    // the others down, which is why index 0 is read every time.
    if (::RegEnumKeyW(key, 0, name.data(), static_cast<DWORD>(name.size())) != ERROR_SUCCESS ||
        !DeleteKey(stripped + L"\\" + name.data(), machineWide)) {
      ::RegCloseKey(key);
      return FALSE;
    }
  }
  ::RegCloseKey(key);
  return Record(::RegDeleteKeyW(root, stripped));
}

BOOL CDovoRegistry::ReadSubKeys(CStringArray& subKeys) {
  wchar_t name[1024];
  for (DWORD index = 0;; ++index) {
    DWORD length = 1024;
    const LONG result = ::RegEnumKeyExW(m_key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result != ERROR_SUCCESS) return !(index == 0 && result == ERROR_NO_MORE_ITEMS);
    subKeys.Add(name);
  }
}

BOOL CDovoRegistry::ReadKeyValues(CStringArray& values) {
  wchar_t name[1024];
  DWORD index = 0;
  for (;; ++index) {
    // Set again for each name, because the call overwrites it with the length it returned.
    DWORD length = 1024;
    if (::RegEnumValueW(m_key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    values.Add(name);
  }
  // The index at which the loop stopped equals the number of names added.
  return index > 0;
}
