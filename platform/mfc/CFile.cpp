/*
 * Does file input and output through a Windows handle. Open translates the flag word into the
 * arguments of CreateFileW and, on success, stores the handle, marks it as owned and keeps the
 * full path. The reading, writing and positioning methods then share that handle and its file
 * pointer, and turn a system error into a thrown CFileException that carries the stored path.
 * Close and Abort both give up the handle; they differ in that Close reports a failure.
 */
#include "platform/mfc/CFile.h"

#include "platform/mfc/CFileException.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

DWORD DesiredAccess(UINT flags) {
  // The access mode is a number in the low two bits, not a set of flags: modeRead is 0 and so
  // cannot be tested with a mask of its own.
  switch (flags & 3) {
    case CFile::modeRead:
      return GENERIC_READ;
    case CFile::modeWrite:
      return GENERIC_WRITE;
    default:
      return GENERIC_READ | GENERIC_WRITE;
  }
}

DWORD ShareMode(UINT flags) {
  // The share modes are also numbers within one field: shareDenyRead (0x30) contains the bits of
  // both shareExclusive and shareDenyWrite, so the whole field is compared. Compat and exclusive
  // both end in the default, which shares nothing.
  switch (flags & 0x70) {
    case CFile::shareDenyWrite:
      return FILE_SHARE_READ;
    case CFile::shareDenyRead:
      return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
      return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
      return 0;
  }
}

DWORD CreationDisposition(UINT flags) {
  // modeNoTruncate counts only together with modeCreate: the pair opens an existing file with its
  // content or makes a new one, while modeCreate alone empties an existing file.
  if (flags & CFile::modeCreate) return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
  return OPEN_EXISTING;
}

DWORD FlagsAndAttributes(UINT flags) {
  DWORD result = FILE_ATTRIBUTE_NORMAL;
  if (flags & CFile::osNoBuffer) result |= FILE_FLAG_NO_BUFFERING;
  if (flags & CFile::osWriteThrough) result |= FILE_FLAG_WRITE_THROUGH;
  if (flags & CFile::osRandomAccess) result |= FILE_FLAG_RANDOM_ACCESS;
  if (flags & CFile::osSequentialScan) result |= FILE_FLAG_SEQUENTIAL_SCAN;
  return result;
}

CString FullPath(LPCTSTR lpszFileName) {
  // Asked with no buffer, the call returns the room needed including the NUL; zero means failure,
  // and the name is then kept as given.
  const DWORD needed = GetFullPathNameW(lpszFileName, 0, nullptr, nullptr);
  if (needed == 0) return CString(lpszFileName);
  CString path;
  const DWORD length = GetFullPathNameW(lpszFileName, needed, path.GetBuffer(static_cast<int>(needed)), nullptr);
  // On success the length excludes the NUL and is therefore below needed. Otherwise -1 lets the
  // string measure itself up to its NUL.
  path.ReleaseBuffer(length < needed ? static_cast<int>(length) : -1);
  return path;
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(HANDLE hFile) : m_hFile(hFile), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile() {
  // Open reports through the local exception object, whose cause and code are then thrown in a new
  // one on the heap, since catchers delete what they catch.
  CFileException error;
  if (!Open(lpszFileName, nOpenFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, lpszFileName);
}

CFile::~CFile() {
  // Abort and not Close, because an exception must not leave a destructor. A borrowed handle has
  // m_bCloseOnDelete FALSE and stays open.
  if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  m_strFileName.Empty();
  if (lpszFileName == nullptr || *lpszFileName == 0) {
    if (pError != nullptr) {
      pError->m_cause = CFileException::badPath;
      pError->m_lOsError = ERROR_INVALID_NAME;
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }
  // Child processes can inherit the handle unless modeNoInherit is given.
  SECURITY_ATTRIBUTES security{sizeof(security), nullptr, (nOpenFlags & modeNoInherit) ? FALSE : TRUE};
  const HANDLE file = CreateFileW(lpszFileName, DesiredAccess(nOpenFlags), ShareMode(nOpenFlags), &security,
                                  CreationDisposition(nOpenFlags), FlagsAndAttributes(nOpenFlags), nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (pError != nullptr) {
      // Read the error code before any other call can replace it.
      const LONG error = static_cast<LONG>(GetLastError());
      pError->m_cause = CFileException::OsErrorToException(error);
      pError->m_lOsError = error;
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }
  m_hFile = file;
  m_bCloseOnDelete = TRUE;
  m_strFileName = FullPath(lpszFileName);
  return TRUE;
}

void CFile::Close() {
  BOOL closed = TRUE;
  if (m_hFile != hFileNull && m_bCloseOnDelete) closed = CloseHandle(m_hFile);
  // The members are reset before the throw, so the destructor will not close the same handle
  // again. The name is emptied only afterwards because the exception needs it.
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  if (!closed) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  m_strFileName.Empty();
}

void CFile::Abort() {
  if (m_hFile != hFileNull && m_bCloseOnDelete) CloseHandle(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  DWORD read = 0;
  if (!ReadFile(m_hFile, lpBuf, nCount, &read, nullptr)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  // Fewer bytes than asked for is no error; at the end of a file the count is 0.
  return read;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (nCount == 0) return;
  DWORD written = 0;
  if (!WriteFile(m_hFile, lpBuf, nCount, &written, nullptr)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  // A short write means the disk is full.
  if (written != nCount) AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  LARGE_INTEGER distance;
  distance.QuadPart = lOff;
  LARGE_INTEGER position;
  if (!SetFilePointerEx(m_hFile, distance, &position, nFrom)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetPosition() const {
  // Moving by zero from the current place leaves the pointer alone and yields its position.
  LARGE_INTEGER zero{};
  LARGE_INTEGER position;
  if (!SetFilePointerEx(m_hFile, zero, &position, FILE_CURRENT)) {
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  }
  return static_cast<ULONGLONG>(position.QuadPart);
}

ULONGLONG CFile::GetLength() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(m_hFile, &size)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
  return static_cast<ULONGLONG>(size.QuadPart);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
  // SetEndOfFile cuts or extends at the file pointer, so the pointer has to be moved there and put
  // back.
  const ULONGLONG position = GetPosition();
  Seek(static_cast<LONGLONG>(dwNewLen), begin);
  const BOOL done = SetEndOfFile(m_hFile);
  // Saved now, since the Seek that follows may change the last error.
  const LONG error = static_cast<LONG>(GetLastError());
  // The old position is restored but never lies past the new end: from 100, a cut to 40 leaves the
  // pointer at 40, while a position of 10 stays 10.
  Seek(static_cast<LONGLONG>(position < dwNewLen ? position : dwNewLen), begin);
  if (!done) CFileException::ThrowOsError(error, m_strFileName);
}

void CFile::Flush() {
  if (m_hFile == hFileNull) return;
  if (!FlushFileBuffers(m_hFile)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_strFileName);
}

CString CFile::GetFileName() const {
  int last = -1;
  for (int i = 0; i < m_strFileName.GetLength(); ++i) {
    const wchar_t ch = m_strFileName[i];
    if (ch == L'\\' || ch == L'/' || ch == L':') last = i;
  }
  // With no separator last is still -1, so Mid(0) returns the whole name.
  return m_strFileName.Mid(last + 1);
}

CString CFile::GetFileTitle() const {
  CString name = GetFileName();
  const int dot = name.ReverseFind(L'.');
  // Only the last extension goes: "a.tar.gz" gives "a.tar". A name whose only dot comes first
  // gives an empty title.
  return dot < 0 ? name : name.Left(dot);
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName) {
  if (!MoveFileW(lpszOldName, lpszNewName))
    CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName) {
  if (!DeleteFileW(lpszFileName)) CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), lpszFileName);
}
