#pragma once

#include <windows.h>

#include <string>

// Files the browser tests show, in the temporary folder.
namespace tempfiles {

inline std::wstring pathOf(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// The file's path; the file holds the bytes.
inline std::wstring write(const wchar_t* name, const std::string& bytes) {
  std::wstring path = pathOf(name);
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return path;
}

}  // namespace tempfiles
