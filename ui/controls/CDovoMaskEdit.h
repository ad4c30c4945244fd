#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/controls/DovoMaskEngine.h"

// An edit that takes only input fitting its mask: literals stay where the
// input template puts them, and typing, deleting and the caret keep to the
// groups of input positions between them.
class CDovoMaskEdit : public CDovoEdit {
 public:
  CDovoMaskEdit();

  void EnableMask(LPCTSTR lpszMask, LPCTSTR lpszInputTemplate, TCHAR chMaskInputTemplate = L'_',
                  LPCTSTR lpszValid = nullptr);
  void SetValidChars(LPCTSTR lpszValid = nullptr);
  // Takes the text when it fits the mask; bWithDelimiters tells whether it
  // holds the literals too. The window text follows only through WM_SETTEXT.
  BOOL SetValue(LPCTSTR lpszString, BOOL bWithDelimiters = TRUE);
  CString GetValue(BOOL bWithSpaces = TRUE) const;
  CString GetMaskedValue() const { return m_rules.MaskedValue().c_str(); }
  void GetGroupBounds(int& nBegin, int& nEnd, int nStartPos = 0, BOOL bForward = TRUE) const;
  // After the platform edit changed the text: keeps it when it fits the
  // mask, else beeps and, with bRestore, brings back the last valid text
  // and the selection (unless nBeginOld is -1).
  BOOL CheckTextAndRestore(BOOL bRestore = TRUE, int nBeginOld = -1, int nEndOld = -1);

  void EnableGetMaskedCharsOnly(BOOL bEnable = TRUE) { m_bGetMaskedCharsOnly = bEnable; }
  void EnableSetMaskedCharsOnly(BOOL bEnable = TRUE) { m_bSetMaskedCharsOnly = bEnable; }

  virtual BOOL IsMaskedChar(TCHAR chChar, TCHAR chMaskChar) const;
  virtual BOOL CheckChar(TCHAR chChar, int nPos);
  // The prompt shows while no character is entered; search mode does not count.
  BOOL IsDrawPrompt() override;

 protected:
  // The rules, asking this edit's character tests.
  class Rules : public DovoMaskEngine {
   public:
    explicit Rules(CDovoMaskEdit& edit) : m_edit(edit) {}
    bool IsMaskedChar(wchar_t c, wchar_t maskChar) const override { return m_edit.IsMaskedChar(c, maskChar) != FALSE; }
    bool CheckChar(wchar_t c, int position) const override { return m_edit.CheckChar(c, position) != FALSE; }
    bool DefaultCheckChar(wchar_t c, int position) const { return DovoMaskEngine::CheckChar(c, position); }

   private:
    CDovoMaskEdit& m_edit;
  };

  void OnCharPrintable(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnCharBackspace(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnCharDelete(UINT nChar, UINT nRepCnt, UINT nFlags);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnSetFocusReflect();
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnCut(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnClear(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnUndo(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  Rules m_rules;
  BOOL m_bGetMaskedCharsOnly = TRUE;
  BOOL m_bSetMaskedCharsOnly = FALSE;
  BOOL m_bIsMaskOn = FALSE;
  // Set while the raw text is checked after the platform edit changed it;
  // the text messages then see the raw text.
  BOOL m_bPasteProcessing = FALSE;
  BOOL m_bSetTextProcessing = FALSE;

 private:
  DovoMaskEngine::Selection Selection() const;
  void Select(DovoMaskEngine::Selection selection);
  // Carries out what the rules asked for after a key or a character.
  void Apply(const DovoMaskEngine::Action& action);
  // The value as the window's whole text, past the mask checks.
  void ShowValue();
  CString RawText();
  // Takes the raw text after a cut or a clear at the selection start.
  void AcceptEditedText(int start);
  CString TextForGetText() const;
  // Lets the platform edit change the text its own way, then holds the
  // value to what it shows.
  LRESULT DefaultChecked();
};
