#pragma once
#include <afx.h>

#include <string>
#include <vector>

// What the store tests leave for tools/check-pst-files: a copy of a store
// file as a kill would find it, and beside it the list of the EML files
// its messages came from, those the count promised and those that may be
// there as well.
namespace store_file_checks {

inline void WriteBytes(const CString& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  if (!bytes.empty()) ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

// Also a file a writer holds open.
inline std::string ReadShared(const CString& path) {
  std::string bytes;
  HANDLE file =
      ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char block[65536];
  DWORD read = 0;
  while (::ReadFile(file, block, sizeof(block), &read, nullptr) && read > 0) bytes.append(block, read);
  ::CloseHandle(file);
  return bytes;
}

// A message the readers can sum up: a sender, a date, a text body.
inline std::string StoreMessage(const std::string& subject, const std::string& body = std::string()) {
  return "From: Ann <ann@example.com>\nTo: bob@example.com\nSubject: " + subject +
         "\nDate: Sat, 03 Jan 2015 12:00:00 +0000\nMIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n\n"
         "body of " +
         subject + "\n" + body;
}

// The EML files, in folder, of the messages of one store folder.
struct Listed {
  std::vector<CString> promised;
  std::vector<CString> possible;
};

inline void WriteList(const CString& storeCopy, const char* folderName, const Listed& listed) {
  std::string json;
  for (const auto* names : {&listed.promised, &listed.possible}) {
    for (const CString& name : *names) {
      json += std::string(json.empty() ? "[" : ",") + "{\"folder\":[\"" + folderName + "\"],\"eml\":\"" +
              std::string(CStringA(name)) + "\"" + (names == &listed.possible ? ",\"optional\":true}" : "}");
    }
  }
  WriteBytes(storeCopy + L".json", json.empty() ? "[]" : json + "]");
}

}  // namespace store_file_checks
