#include "ui/ribbon/CDovoRecentFileButton.h"

BOOL CDovoRecentFileButton::NotifyCommand(BOOL bWithDelay) {
  if (GetID() != kOpenPinnedId) return CDovoRibbonButton::NotifyCommand(bWithDelay);
  CWinApp* app = AfxGetApp();
  if (app != nullptr) app->OpenDocumentFile(GetPath());
  return TRUE;
}
