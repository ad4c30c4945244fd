#pragma once
#include <afx.h>

#include <string>

// Files the tests write and read back, in a folder of the test program's
// build directory.
namespace test_files {

inline CString Folder() {
  const CString folder = CString(TEST_OUTPUT_DIR) + L"\\files";
  ::CreateDirectoryW(folder, nullptr);
  return folder;
}

inline CString PathOf(const wchar_t* name) { return Folder() + L"\\" + name; }

inline CString Write(const wchar_t* name, const std::string& bytes) {
  const CString path = PathOf(name);
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
  return path;
}

// Also a file that a writer holds open, as the list load holds its message copy.
inline std::string Read(const CString& path) {
  std::string bytes;
  HANDLE file =
      ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char block[4096];
  DWORD read = 0;
  while (::ReadFile(file, block, sizeof(block), &read, nullptr) && read > 0) bytes.append(block, read);
  ::CloseHandle(file);
  return bytes;
}

}  // namespace test_files
