#pragma once
#include <windows.h>

#include <vector>

namespace wintest {

// A dialog template built in memory, for dialogs the tests make without a
// resource script: the header, then controls of the system's classes.
// Rectangles are in dialog units.
class DialogTemplate {
 public:
  // Atoms of the system's control classes.
  static constexpr WORD kButton = 0x0080;
  static constexpr WORD kEdit = 0x0081;

  DialogTemplate(DWORD style, DWORD exStyle, const RECT& rect, const wchar_t* title = L"");

  void AddControl(DWORD style, const RECT& rect, WORD id, WORD classAtom, const wchar_t* text = L"");
  // A control of a class named by text, with `data` as its creation data.
  void AddNamedControl(DWORD style, const RECT& rect, WORD id, const wchar_t* className,
                       const std::vector<BYTE>& data = {});
  LPCDLGTEMPLATE get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

 private:
  void Append(const void* data, size_t size);
  void AppendText(const wchar_t* text);
  void AppendItemHead(DWORD style, const RECT& rect, WORD id);

  std::vector<WORD> m_words;
};

}  // namespace wintest
