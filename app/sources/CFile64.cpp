/*
 * Wraps one Win32 file handle, with null standing for no file. Each way of opening goes through
 * Open, which drops the old handle first, and the destructor closes whatever is left. Reads,
 * writes and moves share the system's file pointer, which SetLength relies on.
 */
#include "app/sources/CFile64.h"

CFile64::~CFile64() { Close(); }

bool CFile64::Open(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES security,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile) {
  Close();
  HANDLE file = ::CreateFileW(fileName, desiredAccess, shareMode, security, creationDisposition, flagsAndAttributes,
                              templateFile);
  // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null; kept out of m_file, it cannot
  // pass for an open file.
  if (file == INVALID_HANDLE_VALUE) return false;
  m_file = file;
  return true;
}

bool CFile64::OpenForReading(LPCWSTR fileName) {
  return Open(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
              nullptr);
}

bool CFile64::CreateNew(LPCWSTR fileName) {
  return Open(fileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_NEW,
              FILE_ATTRIBUTE_NORMAL, nullptr);
}

DWORD CFile64::Read(void* buffer, DWORD count) {
  DWORD done = 0;
  // The end of the file, a failed read and no open file all give 0.
  if (m_file == nullptr || !::ReadFile(m_file, buffer, count, &done, nullptr)) return 0;
  return done;
}

DWORD CFile64::Write(const void* buffer, DWORD count) {
  DWORD done = 0;
  if (m_file == nullptr || !::WriteFile(m_file, buffer, count, &done, nullptr)) return 0;
  return done;
}

LONGLONG CFile64::Seek(LONGLONG distance, DWORD moveMethod) {
  if (m_file == nullptr) return 0;
  LONG high = static_cast<LONG>(distance >> 32);
  ::SetLastError(NO_ERROR);
  const DWORD low = ::SetFilePointer(m_file, static_cast<LONG>(distance & 0xFFFFFFFF), &high, moveMethod);
  // All ones in the low half is a valid position unless an error comes with it.
  if (low == INVALID_SET_FILE_POINTER && ::GetLastError() != NO_ERROR) {
    m_position = -1;
    return -1;
  }
  // low is unsigned and widens with zeros: high 1 and low 0x80000000 give 0x180000000.
  m_position = (static_cast<LONGLONG>(high) << 32) | low;
  return m_position;
}

LONGLONG CFile64::GetLength() const {
  LARGE_INTEGER size{};
  if (m_file == nullptr || !::GetFileSizeEx(m_file, &size)) return 0;
  return size.QuadPart;
}

bool CFile64::SetLength(LONGLONG length) {
  // SetEndOfFile cuts at the file pointer, so the move must land exactly on length first.
  if (m_file == nullptr || Seek(length, FILE_BEGIN) != length) return false;
  return ::SetEndOfFile(m_file) != FALSE;
}

void CFile64::Close() {
  if (m_file == nullptr) return;
  ::CloseHandle(m_file);
  m_file = nullptr;
}
