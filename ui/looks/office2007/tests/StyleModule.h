#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A resource-only module made while the test runs: a copy of the test
// program whose resources are replaced by the style texts and PNG images
// the test gives, loaded as data.
class StyleModule {
 public:
  StyleModule();
  ~StyleModule();
  StyleModule(const StyleModule&) = delete;
  StyleModule& operator=(const StyleModule&) = delete;

  void AddStyle(const std::wstring& name, const std::string& text);
  // A solid image.
  void AddPng(const std::wstring& name, SIZE size, COLORREF colour);
  // Raw bytes under the PNG type, e.g. a broken image.
  void AddRaw(const std::wstring& name, const std::string& bytes);
  // NULL when the module could not be made.
  HINSTANCE Load();

 private:
  void Add(LPCWSTR type, const std::wstring& name, const std::vector<BYTE>& bytes);

  std::wstring m_path;
  HANDLE m_update = nullptr;
  HMODULE m_module = nullptr;
};
