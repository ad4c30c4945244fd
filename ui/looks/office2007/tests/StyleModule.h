#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A module of style resources made while a test runs: a copy of the test
// program whose resources are replaced by a style text and plain PNG
// images, loaded as data so its resources can be looked up by name.
class StyleModule {
 public:
  StyleModule() = default;
  ~StyleModule();
  StyleModule(const StyleModule&) = delete;
  StyleModule& operator=(const StyleModule&) = delete;

  void AddStyle(LPCWSTR name, const std::string& text);
  // An opaque image of one colour.
  void AddImage(LPCWSTR name, SIZE size, COLORREF colour);
  // Writes and loads the module; null when that fails.
  HINSTANCE Load();

 private:
  struct Resource {
    std::wstring type;
    std::wstring name;
    std::vector<BYTE> bytes;
  };

  std::vector<Resource> m_resources;
  std::wstring m_path;
  HINSTANCE m_module = nullptr;
};
