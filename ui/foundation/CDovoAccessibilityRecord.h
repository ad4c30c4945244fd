#pragma once
#include <afxwin.h>

// What an accessibility client is told about one element of a window: a
// window or windowless element fills it (after Clear) and the answers read it.
struct CDovoAccessibilityRecord {
  CDovoAccessibilityRecord() { Clear(); }

  void Clear() {
    m_elementName.Empty();
    m_elementValue.Empty();
    m_elementFilled = 0;
    m_elementDescription.Empty();
    m_elementRole = 0;
    m_elementState = 0;
    m_elementShortcut.Empty();
    m_elementHelp.Empty();
    m_elementDefaultAction.Empty();
    m_elementRect = RECT{0, 0, 0, 0};
    m_elementExtra[0] = m_elementExtra[1] = 0;
  }

  CString m_elementName;
  CString m_elementValue;
  int m_elementFilled;
  CString m_elementDescription;
  int m_elementRole;
  int m_elementState;
  CString m_elementShortcut;
  CString m_elementHelp;
  CString m_elementDefaultAction;
  // Screen coordinates.
  RECT m_elementRect;
  int m_elementExtra[2];
};
