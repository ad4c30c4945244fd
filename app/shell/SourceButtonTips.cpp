/*
 * Creates the tooltip control and registers one text for each button. The page still has to pass
 * its mouse messages on with RelayEvent for the tips to appear.
 */
#include "app/shell/SourceButtonTips.h"

bool AddSourceButtonTips(CToolTipCtrl& tips, CWnd& page, CWnd& addFiles, CWnd& addFolder, CWnd& removeFiles) {
  if (!tips.Create(&page)) return false;
  tips.AddTool(&addFiles, L"Add MBOX file(s) to convert");
  tips.AddTool(&addFolder, L"Add folder containing MBOX file(s)");
  tips.AddTool(&removeFiles, L"Remove selected file(s)");
  tips.Activate(TRUE);
  return true;
}
