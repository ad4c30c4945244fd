#pragma once
#include <afxwin.h>

#include <vector>

// The shell's Open and folder dialogs, behind one seam so that the pages
// that ask for files can be driven without a person at the dialog.
class ShellFileDialogs {
 public:
  virtual ~ShellFileDialogs() = default;

  // The files picked, in the dialog's order; none on Cancel. The filter is
  // given as "Name|*.ext||"; an empty one shows every file.
  virtual std::vector<CString> PickFiles(CWnd* owner, const CString& filter, const CString& title);
  // The folder picked; empty on Cancel. With a path box the user may also
  // type or paste the folder's path.
  enum class PathBox { none, shown };
  virtual CString PickFolder(CWnd* owner, const CString& title, PathBox box = PathBox::none);

  // The system's dialogs, unless a test build of the program put others in
  // their place before its windows open.
  static ShellFileDialogs& System();
  static void Replace(ShellFileDialogs& dialogs);
};
