#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/controls/tests/CommandHost.h"

namespace controltest {

// An edit that counts its browse actions instead of browsing, and shows its
// inner state.
class CountingEdit : public CDovoEdit {
 public:
  void OnBrowse() override { ++m_browseCount; }
  BOOL IsPromptTruncated() const { return m_bIsPromptTruncated; }
  CToolTipCtrl* ToolTip() const { return m_pToolTip; }
  int m_browseCount = 0;
};

}  // namespace controltest
