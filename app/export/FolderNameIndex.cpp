/*
 * Keeps a case-insensitive set of a folder's names and chooses the path form under which new names
 * are looked up. Load fills the set and, under Wine, starts a watch; TakeInNewNames then adds what
 * the watch reports and lists the folder afresh when the watch loses track. The exact form is in
 * use only while both listing and watch have succeeded.
 */
#include "app/export/FolderNameIndex.h"

namespace {

// Under Wine, the folder's Unix path in the namespace that Wine looks up
// exactly, ending in a slash; empty elsewhere or when it has none.
CString ExactLookupFolder(const CString& folder) {
  using UnixFileName = char*(CDECL*)(const wchar_t*);
  const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
  const FARPROC found = kernel != nullptr ? ::GetProcAddress(kernel, "wine_get_unix_file_name") : nullptr;
  // Only Wine's kernel32 exports this function, so on Windows the result is empty and no watch is
  // started.
  if (found == nullptr) return CString();
  const auto unixFileName = reinterpret_cast<UnixFileName>(reinterpret_cast<void (*)()>(found));
  char* unixPath = unixFileName(folder);
  if (unixPath == nullptr) return CString();
  const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, unixPath, -1, nullptr, 0);
  CString wide;
  // The length includes the terminator, so 1 is an empty path and 0 a failed conversion.
  if (length > 1) {
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, unixPath, -1, wide.GetBuffer(length), length);
    wide.ReleaseBuffer();
  }
  ::HeapFree(::GetProcessHeap(), 0, unixPath);
  if (wide.IsEmpty() || wide[0] != L'/') return CString();
  if (wide.Right(1) != L"/") wide += L"/";
  return L"\\\\?\\unix" + wide;
}

}  // namespace

// Two names of which neither sorts before the other are one entry to the set, so "A.eml" and
// "a.EML" count as the same.
bool FolderNameIndex::IgnoringCase::operator()(const CString& left, const CString& right) const {
  return ::CompareStringOrdinal(left, left.GetLength(), right, right.GetLength(), TRUE) == CSTR_LESS_THAN;
}

bool FolderNameIndex::Load(const CString& folder) {
  Release();
  m_folder = folder;
  // Watched from before the listing, so that no name made meanwhile is
  // missed.
  const CString exactFolder = ExactLookupFolder(folder);
  const bool watched = !exactFolder.IsEmpty() && m_watch.Start(folder);
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileExW(folder + L"*", FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                           FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    Release();
    return false;
  }
  do {
    m_names.insert(found.cFileName);
  } while (::FindNextFileW(search, &found));
  // FindNextFileW returns false both at the end and on an error, and only the last error tells
  // them apart. It is read before FindClose can change it.
  const bool listed = ::GetLastError() == ERROR_NO_MORE_FILES;
  ::FindClose(search);
  if (!listed) {
    Release();
    return false;
  }
  m_loaded = true;
  if (watched) m_exactFolder = exactFolder;
  return true;
}

void FolderNameIndex::Release() {
  m_watch.Stop();
  m_names.clear();
  m_exactFolder.Empty();
  m_loaded = false;
}

void FolderNameIndex::TakeInNewNames() {
  if (!m_loaded || m_exactFolder.IsEmpty()) return;
  // If this new listing fails too, the index is left empty and PathOf returns to the plain path.
  if (!m_watch.TakeNewNames([this](const CString& name) { m_names.insert(name); })) Load(CString(m_folder));
}

CString FolderNameIndex::PathOf(const CString& name) const {
  return m_loaded && !m_exactFolder.IsEmpty() ? m_exactFolder + name : m_folder + name;
}
