#pragma once
#include <afxwin.h>

// One external tool the user put on the menus: a program, document or URL
// opened with its arguments in its initial folder under its command ID.
class CDovoUserTool : public CObject {
  DECLARE_SERIAL(CDovoUserTool)

 public:
  CDovoUserTool() = default;

  void Serialize(CArchive& archive) override;
  // Programs start directly, never through a command interpreter, and a bare
  // name is looked for in the system folders and PATH only, never in the
  // current folder.
  virtual BOOL Invoke();
  virtual void CopyFrom(const CDovoUserTool& source);

  const CString& GetCommand() const { return m_command; }
  void SetCommand(LPCTSTR command) { m_command = command; }

  CString m_label;
  CString m_arguments;
  CString m_initialDirectory;
  UINT m_commandId = 0;

 protected:
  CString m_command;
};
