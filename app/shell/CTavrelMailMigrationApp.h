#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoWorkspace.h"

class CInstanceMutex;

// The program: one instance per user session, whose only window of
// substance is the main frame, shown maximised.
class CTavrelMailMigrationApp : public CWinApp, public CDovoWorkspace {
 public:
  // The mutex was created before the application object; not owned.
  explicit CTavrelMailMigrationApp(const CInstanceMutex& instanceMutex);

  BOOL InitInstance() override;
  int ExitInstance() override;

 private:
  BOOL InitLibraries();
  void InitWorkspace();
  BOOL CreateMainFrame();

  afx_msg void OnAppAbout();

  const CInstanceMutex& m_instanceMutex;

  DECLARE_MESSAGE_MAP()
};
