#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <vector>

#include "app/export/FilterCriteria.h"
#include "app/shell/FilterRules.h"
#include "app/shell/WizardPageBanner.h"
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoListCtrl.h"
#include "ui/controls/CDovoMenuButton.h"
#include "ui/controls/CDovoPropertyPage.h"

// The save wizard's first page: save everything, or only the messages that
// match the rules listed here. Rules on one field are alternatives. Next
// writes the rules into the frame's filter record.
class CFilterCriteriaPage : public CDovoPropertyPage {
  DECLARE_DYNAMIC(CFilterCriteriaPage)

 public:
  // The record is the frame's and outlives the page.
  explicit CFilterCriteriaPage(FilterCriteria& criteria);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  LRESULT OnWizardNext() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The field menu's choice (its item command).
  void ChooseField(UINT menuItem);
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  // Writes the listed rules into the page's and the frame's strings.
  void BuildCriteria();

  CString m_strField;  // empty until a field is chosen
  CString m_strFromCriteria;
  CString m_strToCriteria;
  CString m_strSubjectCriteria;
  CString m_strDateCriteria;
  CDovoListCtrl m_wndRules;
  CButton m_wndAttachments;
  CDovoButton m_wndRemove;
  CDovoButton m_wndAdd;
  CDateTimeCtrl m_wndDateTo;
  CDateTimeCtrl m_wndDateFrom;
  CComboBox m_wndCondition;
  CDovoEdit m_wndValue;
  CStatic m_wndRule;
  CDovoMenuButton m_wndFieldButton;
  BYTE RulesMode = 0;  // 1 while "Define conversion rule" is chosen
  // The locale the dates are written in; the save reads them in the user's.
  LCID m_locale = LOCALE_USER_DEFAULT;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg void OnConvertAll();
  afx_msg void OnDefineRules();
  afx_msg void OnAttachments();
  afx_msg void OnFieldButton();
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void EnableRuleControls(BOOL enable);
  void ShowDateControls(bool dates);
  bool ReadNewRule(FilterRule& rule);

  FilterCriteria& m_criteria;
  // The listed rules, row for row, with the dates of Date rows.
  std::vector<FilterRule> m_rules;
  CMenu m_fieldMenu;
  CToolTipCtrl m_toolTip;
  WizardPageBanner m_banner;
};
