#pragma once
#include <afxcmn.h>
#include <afxwin.h>
#include <afxdlgs.h>

class CDovoMouseManager;

// The Customize dialog's Mouse page: the command a double click runs in
// each kind of view the mouse manager knows, or none. Every choice goes
// into the manager at once.
class CDovoMousePage : public CPropertyPage {
  DECLARE_DYNCREATE(CDovoMousePage)

 public:
  enum { IDD = 16135 };
  static constexpr UINT kViews = 16631;
  static constexpr UINT kNoDblClick = 16632;
  static constexpr UINT kUseDblClick = 16633;
  static constexpr UINT kCommands = 16634;
  static constexpr UINT kDescription = 16514;

  CDovoMousePage();
  ~CDovoMousePage() override = default;

  int GetCurrentViewId() const { return m_iCurrViewId; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNoDblClick();
  afx_msg void OnUseDblClick();
  afx_msg void OnSelchangeDblClickCommand();
  afx_msg void OnItemchangedViews(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void FillViews(CDovoMouseManager& manager);
  void EnableControls(BOOL bEnable);
  BOOL SelectCommand(UINT command);
  CString PromptOf(UINT command) const;

  CImageList m_ViewsImages;
  CListCtrl m_wndListOfViews;
  CListBox m_wndListOfCommands;
  CStatic m_wndCommandDescription;
  int m_iCurrViewId = -1;
  CString m_strCommandDescription;
};
