#pragma once
#include <afxwin.h>

// A combo box that remembers the texts entered in it, newest first and each
// once, completes what is typed from them, and stores them in an archive.
class CHistoryCombo : public CComboBox {
  DECLARE_SERIAL(CHistoryCombo)

 public:
  explicit CHistoryCombo(BOOL bAllowSortStyle = FALSE);
  ~CHistoryCombo() override = default;

  // Puts the text, without surrounding spaces, on top; an older copy in any
  // letter case goes, and so do entries beyond the tenth. Selects it and
  // returns its index.
  int AddToHistory(const CString& text);
  void AddCurrentText(BOOL bAddOnlyIfNotEmpty = TRUE);

  void Serialize(CArchive& ar) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  afx_msg void OnEditUpdate();
  DECLARE_MESSAGE_MAP()

 private:
  static const int kMaxEntries = 10;

  void LoadHistory(CArchive& ar);
  void StoreHistory(CArchive& ar);

  bool m_autoComplete = true;
  // Off after Delete or Backspace, so that erasing never fills the text in again.
  bool m_completeThisKeystroke = true;
  BOOL m_allowSortStyle;
};
