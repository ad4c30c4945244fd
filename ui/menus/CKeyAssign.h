#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoKeyHelper.h"

// The edit that captures a new shortcut: it swallows the keys typed into it,
// builds an accelerator entry from them and shows its text. Bare Tab still
// moves the focus and bare Escape clears the edit; mouse buttons are never
// captured.
class CKeyAssign : public CEdit {
 public:
  CKeyAssign();
  ~CKeyAssign() override = default;

  // Back to nothing captured, with an empty text.
  void ResetKey();
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The captured combination; its command is the owner's to write.
  const ACCEL& GetAccel() const { return m_Accel; }
  ACCEL& GetAccel() { return m_Accel; }
  // A key besides the modifiers was pressed: the combination is complete.
  BOOL IsKeyDefined() const { return m_bKeyDefined; }

 protected:
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  DECLARE_MESSAGE_MAP()

 private:
  void SetAccelFlag(BYTE flag, BOOL on);
  BOOL OnKeyMessage(MSG* pMsg, BOOL pressed, BOOL repeat);

  BOOL m_bKeyDefined = FALSE;
  ACCEL m_Accel = {};
  CDovoKeyHelper m_Helper;
  // Cleared when the focus leaves; until a click or the first key after the
  // focus came back by keyboard (the release of that Tab) is swallowed.
  BOOL m_bFocusKeyConsumed = FALSE;
};
