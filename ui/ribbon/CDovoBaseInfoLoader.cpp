/*
 * Turns tag text from a resource, a file or memory into the contents of a CDovoBaseInfo. Resource
 * and file loads fetch raw bytes for LoadFromUtf8, which converts them and calls LoadFromBuffer,
 * where FromTag does the parsing. That call is virtual, so an override of LoadFromBuffer also
 * receives the text of resources and files.
 */
#include "ui/ribbon/CDovoBaseInfoLoader.h"

#include <memory>
#include <vector>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoBaseInfo.h"

// The default type is kept as a pointer, so its string must outlive the loader, as must the
// document.
CDovoBaseInfoLoader::CDovoBaseInfoLoader(CDovoBaseInfo& info, LPCTSTR lpszDefaultType, DWORD dwParts)
    : m_Info(info), m_lpszDefaultType(lpszDefaultType) {
  m_Info.SetParts(dwParts);
}

CDovoBaseInfoLoader::~CDovoBaseInfoLoader() = default;

BOOL CDovoBaseInfoLoader::LoadFromResource(LPCTSTR lpszResourceName, LPCTSTR lpszResourceType, HINSTANCE hInstance) {
  if (lpszResourceName == nullptr) return FALSE;
  LPCTSTR type = lpszResourceType != nullptr ? lpszResourceType : m_lpszDefaultType;
  if (type == nullptr) return FALSE;
  HINSTANCE module = hInstance != nullptr ? hInstance : AfxGetResourceHandle();
  if (module == nullptr) return FALSE;
  // Set before the lookup, so GetResourceModule answers this module even when the resource is then
  // not found.
  m_hInstance = module;

  HRSRC resource = ::FindResource(module, lpszResourceName, type);
  if (resource == nullptr) return FALSE;
  const DWORD size = ::SizeofResource(module, resource);
  HGLOBAL loaded = size != 0 ? ::LoadResource(module, resource) : nullptr;
  const auto* bytes = loaded != nullptr ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
  return bytes != nullptr && LoadFromUtf8(bytes, static_cast<int>(size));
}

BOOL CDovoBaseInfoLoader::LoadFromResource(UINT uiResourceID, LPCTSTR lpszResourceType, HINSTANCE hInstance) {
  // The mask keeps 16 bits: 65637 becomes 101. A result of 0 makes a null name, which the other
  // overload refuses.
  return LoadFromResource(MAKEINTRESOURCE(uiResourceID & 0xFFFF), lpszResourceType, hInstance);
}

BOOL CDovoBaseInfoLoader::LoadFromFile(LPCTSTR lpszFileName) {
  if (lpszFileName == nullptr) return FALSE;
  CFile file;
  if (!file.Open(lpszFileName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) return FALSE;
  const auto length = static_cast<UINT>(file.GetLength());
  std::vector<char> bytes(length);
  const UINT read = length != 0 ? file.Read(bytes.data(), length) : 0;
  file.Close();
  // An empty file gives a count of 0, which LoadFromUtf8 refuses before it uses the pointer.
  return LoadFromUtf8(bytes.data(), static_cast<int>(read));
}

BOOL CDovoBaseInfoLoader::LoadFromBuffer(LPCTSTR lpszBuffer) {
  return lpszBuffer != nullptr && m_Info.FromTag(CString(lpszBuffer));
}

BOOL CDovoBaseInfoLoader::LoadFromUtf8(const char* bytes, int length) {
  if (length <= 0) return FALSE;
  LPTSTR converted = nullptr;
  CDovoTagManager::UTF8ToString(bytes, converted, length);
  const std::unique_ptr<wchar_t[]> text(converted);
  return text != nullptr && LoadFromBuffer(text.get());
}
