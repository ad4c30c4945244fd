#include "ui/bars/CDovoShowAllButton.h"
#include "ui/menus/CDovoKeyHelper.h"

namespace {

// "Expand (%s)"
const UINT kExpandString = 16025;

}  // namespace

BOOL CDovoShowAllButton::GetFrameToolTipText(CWnd* /*pWnd*/, CString& strText) {
  CString format;
  if (!format.LoadString(kExpandString)) return FALSE;
  // The popup menu expands on Ctrl+Down.
  ACCEL expandKey = {FVIRTKEY | FCONTROL, VK_DOWN, 0};
  CString keyText;
  CDovoKeyHelper(&expandKey).Format(keyText);
  strText.Format(format, keyText.GetString());
  return TRUE;
}
