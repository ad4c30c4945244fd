/*
 * Stores a bar's serialized buttons in a temporary file and keeps the open file handle in a map
 * under the menu handle. That handle is the file's lifetime: closing it, on replacement, removal
 * or clean-up, deletes the file. Saving and loading share Serialize and differ there only in the
 * archive mode.
 */
#include "ui/foundation/CDovoMenuHash.h"

CDovoMenuHash::CDovoMenuHash() : m_files(10) {}

CDovoMenuHash::~CDovoMenuHash() { CleanUp(); }

// Deleted by the system when its handle is closed; a file that cannot be
// opened is not left behind.
HANDLE CDovoMenuHash::CreateTemporaryFile() const {
  wchar_t folder[MAX_PATH] = {};
  wchar_t name[MAX_PATH] = {};
  if (::GetTempPathW(MAX_PATH, folder) == 0 || ::GetTempFileNameW(folder, L"ZAV", 0, name) == 0) {
    return INVALID_HANDLE_VALUE;
  }
  HANDLE file = ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_TEMPORARY, nullptr);
  if (file == INVALID_HANDLE_VALUE) ::DeleteFileW(name);
  return file;
}

// The attached file leaves the handle open.
BOOL CDovoMenuHash::Serialize(HANDLE file, CObject& bar, UINT mode) {
  CFile attached(file);
  m_active = TRUE;
  try {
    CArchive archive(&attached, mode, 4096);
    bar.Serialize(archive);
    // Closed inside the try because closing flushes the buffer, and a write that fails then must
    // still return FALSE.
    archive.Close();
  } catch (CException* error) {
    error->Delete();
    m_active = FALSE;
    return FALSE;
  }
  m_active = FALSE;
  return TRUE;
}

BOOL CDovoMenuHash::SaveMenuBar(HMENU menu, CObject& bar, INT_PTR buttonCount) {
  if (buttonCount == 0) return FALSE;
  HANDLE file = CreateTemporaryFile();
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  if (!Serialize(file, bar, CArchive::store)) {
    ::CloseHandle(file);
    return FALSE;
  }
  // Closes the earlier file's handle; SetAt alone would overwrite it in the map and leave that
  // file open.
  RemoveMenu(menu);
  m_files.SetAt(menu, file);
  return TRUE;
}

BOOL CDovoMenuHash::LoadMenuBar(HMENU menu, CObject& bar) {
  HANDLE file = nullptr;
  if (!m_files.Lookup(menu, file)) return FALSE;
  // Saving and earlier loads leave the file position past the data, so each load goes back to byte
  // 0.
  if (::SetFilePointer(file, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return FALSE;
  return Serialize(file, bar, CArchive::load);
}

BOOL CDovoMenuHash::RemoveMenu(HMENU menu) {
  HANDLE file = nullptr;
  if (!m_files.Lookup(menu, file)) return FALSE;
  ::CloseHandle(file);
  m_files.RemoveKey(menu);
  return TRUE;
}

void CDovoMenuHash::CleanUp() {
  for (POSITION p = m_files.GetStartPosition(); p != nullptr;) {
    HMENU menu = nullptr;
    HANDLE file = nullptr;
    m_files.GetNextAssoc(p, menu, file);
    ::CloseHandle(file);
  }
  m_files.RemoveAll();
}
