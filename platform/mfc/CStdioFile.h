#pragma once
#include <cstdio>

#include "platform/mfc/CFile.h"

// A file read and written through the C runtime's streams. In text mode
// (the default) lines end in CR LF on disk and in "\n" in memory, and text
// passes through the runtime's narrow character conversion.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)

 public:
  CStdioFile() = default;
  // Borrows an open stream: the object never closes it.
  explicit CStdioFile(FILE* pOpenStream);
  // Opens the file or throws CFileException.
  CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  ~CStdioFile() override;

  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  void Close() override;
  void Abort() override;

  // The next line without its line feed; FALSE at the end of the file.
  virtual BOOL ReadString(CString& rString);
  // At most nMax - 1 characters, the line feed kept; NULL at the end.
  virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
  virtual void WriteString(LPCTSTR lpsz);

  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void Flush() override;

  FILE* m_pStream = nullptr;

 private:
  [[noreturn]] void ThrowStreamError() const;
};
