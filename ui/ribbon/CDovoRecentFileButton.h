#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// A recent file of the application menu; its menu part is the pin. The full
// path is its tooltip.
class CDovoRecentFileButton : public CDovoRibbonButton {
 public:
  CDovoRecentFileButton() = default;
  CDovoRecentFileButton(UINT nID, LPCTSTR lpszText) : CDovoRibbonButton(nID, lpszText) {}

  // The command of a pinned file's row: the application opens the row's path.
  static constexpr UINT kOpenPinnedId = static_cast<UINT>(-2);

  // The file's full path, which its tooltip shows.
  CString GetPath() const { return m_strToolTip; }
  BOOL IsPinEnabled() const { return m_bPinEnabled; }
  BOOL IsPinned() const { return m_bPinned; }
  void SetPin(BOOL bEnabled, BOOL bPinned) {
    m_bPinEnabled = bEnabled;
    m_bPinned = bPinned;
  }
  // A pinned file's row opens its path as a document; a recent file's row sends its MRU command.
  BOOL NotifyCommand(BOOL bWithDelay = FALSE) override;

 private:
  BOOL m_bPinEnabled = FALSE;
  BOOL m_bPinned = FALSE;
};
