#pragma once
#include "platform/mfc/CCommonDialog.h"

#include <commdlg.h>

// The system's modeless Find or Replace dialog. Its owner hears of every
// button through the registered message FINDMSGSTRING, lParam pointing at
// m_fr; GetNotifier turns that into the dialog. Make it with new: it
// deletes itself when its window goes.
class CFindReplaceDialog : public CCommonDialog {
  DECLARE_DYNAMIC(CFindReplaceDialog)

 public:
  CFindReplaceDialog();

  BOOL Create(BOOL bFindDialogOnly, LPCTSTR lpszFindWhat, LPCTSTR lpszReplaceWith = nullptr, DWORD dwFlags = FR_DOWN,
              CWnd* pParentWnd = nullptr);
  static CFindReplaceDialog* PASCAL GetNotifier(LPARAM lParam);

  CString GetFindString() const { return m_fr.lpstrFindWhat; }
  CString GetReplaceString() const { return m_fr.lpstrReplaceWith; }
  BOOL SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
  BOOL FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
  BOOL MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
  BOOL MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
  BOOL ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
  BOOL ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
  BOOL IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }

  FINDREPLACE m_fr;

 protected:
  void PostNcDestroy() override;

  TCHAR m_szFindWhat[128];
  TCHAR m_szReplaceWith[128];
};
