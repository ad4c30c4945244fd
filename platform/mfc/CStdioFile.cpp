/*
 * Layers a C runtime stream over the handle that CFile opens. Open lets CFile open the file, wraps
 * the handle in a descriptor and the descriptor in a stream; reading, writing and seeking then go
 * through m_pStream. From that point the stream owns the handle, so Close and Abort release it
 * with fclose and reset the inherited members. m_bCloseOnDelete tells an owned stream from a
 * borrowed one. Stream errors are thrown as CFileException.
 */
#include "platform/mfc/CStdioFile.h"

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cwchar>

#include "platform/mfc/CFileException.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

// The stream mode that matches the CFile open flags.
void StreamMode(UINT flags, wchar_t* mode, int& descriptorFlags) {
  int length = 0;
  if (flags & CFile::modeCreate)
    mode[length++] = (flags & CFile::modeNoTruncate) ? L'a' : L'w';
  else
    mode[length++] = (flags & CFile::modeWrite) ? L'a' : L'r';
  const bool readWrite = (flags & CFile::modeReadWrite) != 0;
  // "w" and "a" alone cannot read, so they get "+" unless modeWrite was asked for: modeCreate with
  // modeWrite in text mode gives "wt", modeCreate with modeReadWrite gives "w+t".
  if ((mode[0] == L'r' && readWrite) || (mode[0] != L'r' && !(flags & CFile::modeWrite))) mode[length++] = L'+';
  descriptorFlags = (flags & (CFile::modeWrite | CFile::modeReadWrite)) ? 0 : _O_RDONLY;
  // The runtime appends only for descriptors opened to append.
  if (mode[0] == L'a') descriptorFlags |= _O_APPEND;
  if (flags & CFile::typeBinary) {
    mode[length++] = L'b';
    descriptorFlags |= _O_BINARY;
  } else {
    mode[length++] = L't';
    descriptorFlags |= _O_TEXT;
  }
  mode[length] = 0;
}

}  // namespace

// Takes the system handle from the stream's descriptor, so the inherited m_hFile refers to the
// same file.
CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream) {
  if (pOpenStream != nullptr) m_hFile = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pOpenStream)));
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
  CFileException error;
  // No cleanup is needed before the throw: a failed Open leaves no stream or handle behind.
  if (!Open(lpszFileName, nOpenFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, lpszFileName);
}

CStdioFile::~CStdioFile() {
  // The stream owns the handle: close it here, before CFile would close the
  // handle a second time.
  Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // The longest mode is three characters, such as "w+b", plus the terminator.
  wchar_t mode[5];
  int descriptorFlags = 0;
  StreamMode(nOpenFlags, mode, descriptorFlags);
  // typeText is masked out because the text translation is done by the stream, not by CFile.
  if (!CFile::Open(lpszFileName, nOpenFlags & ~typeText, pError)) return FALSE;
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(m_hFile), descriptorFlags);
  FILE* stream = descriptor == -1 ? nullptr : _wfdopen(descriptor, mode);
  if (stream == nullptr) {
    // Once a descriptor exists it owns the handle, and _close closes both; before that the handle
    // must be closed directly.
    if (descriptor != -1)
      _close(descriptor);
    else
      CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (pError != nullptr) {
      pError->m_cause = CFileException::genericException;
      pError->m_lOsError = -1;
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }
  m_pStream = stream;
  return TRUE;
}

void CStdioFile::Close() {
  // The result and the name are saved and the members reset before the throw, so the object is
  // already closed when the exception leaves and the message can still name the file. A borrowed
  // stream is only detached.
  const bool owned = m_bCloseOnDelete;
  const int result = m_pStream != nullptr && owned ? fclose(m_pStream) : 0;
  const CString name = m_strFileName;
  m_pStream = nullptr;
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
  if (result != 0) AfxThrowFileException(CFileException::genericException, _doserrno, name);
}

void CStdioFile::Abort() {
  // The result of fclose is ignored, so the destructor, which calls this, does not raise the
  // exception Close would.
  if (m_pStream != nullptr && m_bCloseOnDelete) fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

void CStdioFile::ThrowStreamError() const {
  AfxThrowFileException(CFileException::OsErrorToException(static_cast<LONG>(_doserrno)), _doserrno, m_strFileName);
}

// Collects a line of any length in pieces of up to 127 characters: a line of 200 arrives as 127,
// then 73 and the line feed. An empty line returns TRUE with an empty string. A last line without
// a line feed also returns TRUE, and the next call FALSE.
BOOL CStdioFile::ReadString(CString& rString) {
  rString.Empty();
  wchar_t piece[128];
  for (;;) {
    if (fgetws(piece, 128, m_pStream) == nullptr) {
      if (ferror(m_pStream)) {
        clearerr(m_pStream);
        ThrowStreamError();
      }
      return !rString.IsEmpty();
    }
    const size_t length = wcslen(piece);
    if (length > 0 && piece[length - 1] == L'\n') {
      rString.Append(piece, static_cast<int>(length - 1));
      return TRUE;
    }
    rString.Append(piece, static_cast<int>(length));
  }
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
  if (lpsz == nullptr || nMax == 0) return nullptr;
  LPTSTR result = fgetws(lpsz, static_cast<int>(nMax), m_pStream);
  // A null result means either the end or an error; only ferror tells them apart.
  if (result == nullptr && ferror(m_pStream)) {
    clearerr(m_pStream);
    ThrowStreamError();
  }
  return result;
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
  if (lpsz != nullptr && fputws(lpsz, m_pStream) == WEOF) ThrowStreamError();
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
  if (nCount == 0) return 0;
  const size_t read = fread(lpBuf, 1, nCount, m_pStream);
  // A short count is returned as it is; only a read that yields nothing checks for an error.
  if (read == 0 && ferror(m_pStream)) {
    clearerr(m_pStream);
    ThrowStreamError();
  }
  return static_cast<UINT>(read);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
  if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount) ThrowStreamError();
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
  static const int origins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  // nFrom indexes the table, so its range test must come first.
  if (nFrom > end || _fseeki64(m_pStream, lOff, origins[nFrom]) != 0) {
    AfxThrowFileException(CFileException::badSeek, _doserrno, m_strFileName);
  }
  return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
  const __int64 position = _ftelli64(m_pStream);
  if (position < 0) AfxThrowFileException(CFileException::invalidFile, _doserrno, m_strFileName);
  return static_cast<ULONGLONG>(position);
}

// Measures by moving to the end and back, so the stream's position is unchanged on success. The
// seek also writes out buffered output, which is therefore counted.
ULONGLONG CStdioFile::GetLength() const {
  const __int64 position = _ftelli64(m_pStream);
  if (position < 0 || _fseeki64(m_pStream, 0, SEEK_END) != 0) {
    AfxThrowFileException(CFileException::invalidFile, _doserrno, m_strFileName);
  }
  const __int64 length = _ftelli64(m_pStream);
  _fseeki64(m_pStream, position, SEEK_SET);
  if (length < 0) AfxThrowFileException(CFileException::invalidFile, _doserrno, m_strFileName);
  return static_cast<ULONGLONG>(length);
}

void CStdioFile::Flush() {
  if (m_pStream != nullptr && fflush(m_pStream) != 0) ThrowStreamError();
}
