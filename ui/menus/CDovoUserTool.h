#pragma once
#include <afxwin.h>

// One external tool the user put on the menus: a program, document or URL
// opened with its arguments in its initial folder under its command ID.
class CDovoUserTool : public CObject {
  DECLARE_SERIAL(CDovoUserTool)

 public:
  CDovoUserTool() = default;
  ~CDovoUserTool() override;

  void Serialize(CArchive& archive) override;
  // Programs start directly, never through a command interpreter, and a bare
  // name is looked for in the system folders and PATH only, never in the
  // current folder.
  virtual BOOL Invoke();
  // The icon the command's file shows in the shell; the caller owns it
  // unless it is one of the shared default icons.
  virtual HICON LoadToolIcon();
  virtual void CopyFrom(const CDovoUserTool& source);
  // The shared icon of an address or of any other command; loaded once and
  // kept for the process.
  virtual HICON LoadDefaultIcon();
  virtual void DeleteIcon();

  const CString& GetCommand() const { return m_command; }
  // A new command brings its own icon.
  void SetCommand(LPCTSTR command);
  // Centred in the rectangle at the icon's own size; an icon larger than the
  // rectangle starts at its top left.
  void DrawToolIcon(CDC* pDC, const CRect& rect);
  // Puts the icon, drawn on the button face at the small-icon size, on the
  // clipboard as a bitmap, telling the user when it cannot; TRUE once the
  // clipboard was opened and emptied.
  BOOL CopyIconToClipboard();
  HICON GetIcon() const { return m_hIcon; }

  CString m_label;
  CString m_arguments;
  CString m_initialDirectory;
  UINT m_commandId = 0;

 protected:
  CString m_command;
  // Owned, except when it is a shared default icon.
  HICON m_hIcon = nullptr;
};
