#pragma once
#include <afx.h>

// An unbuffered file with 64-bit positions for mailboxes and the message
// files cut from them. Nothing here throws or reports text: every operation
// answers through its result.
class CFile64 {
 public:
  CFile64() = default;
  CFile64(const CFile64&) = delete;
  CFile64& operator=(const CFile64&) = delete;
  virtual ~CFile64();

  // Closes any file held first, also when the new open fails.
  bool Open(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES security,
            DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
  // The two ways the mailbox code opens files.
  bool OpenForReading(LPCWSTR fileName);
  bool CreateNew(LPCWSTR fileName);

  // Virtual so that a test can make a read fail.
  virtual DWORD Read(void* buffer, DWORD count);
  DWORD Write(const void* buffer, DWORD count);
  // The new position; 0 without a file; -1 (also kept as the position) when
  // the system refuses the move.
  LONGLONG Seek(LONGLONG distance, DWORD moveMethod);
  LONGLONG SeekToEnd() { return Seek(0, FILE_END); }
  LONGLONG GetLength() const;
  // Cuts or extends the file to the length and leaves the position there.
  bool SetLength(LONGLONG length);
  LONGLONG GetPosition() const { return m_position; }
  bool IsOpen() const { return m_file != nullptr; }
  void Close();

 private:
  HANDLE m_file = nullptr;
  // Where the last Seek landed; set by nothing else.
  LONGLONG m_position = 0;
};
