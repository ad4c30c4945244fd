#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

class CDovoEdit;

// Where an edit's browse button opens its dialogs: the system's open-file
// dialog, the shell's folder browser and the popups under the edit, or a
// stand-in a test puts in their place.
class CDovoEditBrowseDialogs {
 public:
  struct FileRequest {
    CString defaultExt;
    CString fileName;
    CString filter;
    // Empty: the dialog's own choice.
    CString initialFolder;
  };

  struct CalculatorRequest {
    double value = 0.0;
    // The popup's top left corner on the screen.
    CPoint at;
    const CStringList* extraKeys = nullptr;
    const CList<UINT, UINT>* extraCommands = nullptr;
    // Empty: the calculator's own.
    CString displayFormat;
  };

  struct PopupDialogRequest {
    CRuntimeClass* dialogClass = nullptr;
    UINT templateId = 0;
    BOOL resizable = FALSE;
    CPoint at;
  };

  virtual ~CDovoEditBrowseDialogs() = default;

  static CDovoEditBrowseDialogs& GetCurrent();
  // Null puts the system's dialogs back. The stand-in stays the caller's.
  static void SetCurrent(CDovoEditBrowseDialogs* dialogs);

  // TRUE with the chosen path when the user confirmed.
  virtual BOOL OpenFile(CDovoEdit& edit, const FileRequest& request, CString& path);
  // TRUE with the chosen folder; FALSE without a shell manager.
  virtual BOOL BrowseForFolder(CDovoEdit& edit, const CString& initialFolder, const CString& title, UINT flags,
                               CString& folder);
  // The open calculator popup, which destroys itself; null when none opened.
  virtual CWnd* OpenCalculator(CDovoEdit& edit, const CalculatorRequest& request);
  // The dialog inside the opened popup; null when none opened.
  virtual CWnd* OpenPopupDialog(CDovoEdit& edit, const PopupDialogRequest& request);
};
