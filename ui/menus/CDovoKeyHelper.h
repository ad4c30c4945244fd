#pragma once
#include <afxwin.h>

// The text users see for one keyboard shortcut, such as Ctrl+Shift+F5: the
// modifiers in the order Ctrl, Shift, Alt, each ended by "+", then the key.
class CDovoKeyHelper : public CObject {
 public:
  // The entry is not owned; null formats as an empty text.
  explicit CDovoKeyHelper(const ACCEL* accelerator) : m_accelerator(accelerator) {}

  void Format(CString& text) const;
  // The key's name in the current keyboard layout, capitalised, followed
  // by "+" unless noPlus.
  static void AppendKeyName(CString& text, UINT virtualKey, BOOL noPlus);

 private:
  const ACCEL* m_accelerator;
};
