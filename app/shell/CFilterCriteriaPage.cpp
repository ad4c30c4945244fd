/*
 * Lets the user choose between converting everything and filtering by rules, and turns that choice
 * into the filter record. Picking a field from the menu button decides whether the text controls
 * or the date pickers are in use; Add reads them into a rule, which is stored both as a row of the
 * list and in m_rules. Those two must stay in step, row for row, because removal uses one index
 * for both. Next builds the criteria strings from m_rules, then checks that the choice is complete
 * before it lets the sheet move on. The attachments flag is written as soon as its box is clicked.
 */
#include "app/shell/CFilterCriteriaPage.h"

#include <afxres.h>

#include "app/shell/ShellMessages.h"
#include "resources/app/SaveWizardResourceIds.h"

namespace {

constexpr int kIconSize = 16;

// The field menu's items: the field, its label and whether it takes dates.
const struct {
  // The field text is stored in the rule and compared with kFilterFieldDate, so the Date entry
  // must match that constant for its pickers to be read. The spaces in the labels pad the text on
  // screen and play no part in the rules.
  UINT item;
  LPCTSTR field;
  LPCTSTR label;
  bool dates;
} kFields[] = {
    {ID_FILTER_FIELD_FROM, _T("From"), _T("         From:"), false},
    {ID_FILTER_FIELD_TO, _T("To"), _T("          To:"), false},
    {ID_FILTER_FIELD_SUBJECT, _T("Subject"), _T("    Subject:"), false},
    {ID_FILTER_FIELD_DATE, _T("Date"), _T(" Date:   from"), true},
};

// Everything the rules need, which "Convert all items" turns off.
const int kRuleControls[] = {IDC_FILTER_FIELD_LABEL, IDC_FILTER_TO_LABEL,  IDC_FILTER_MATCH_LABEL,
                             IDC_FILTER_WHERE,       IDC_FILTER_CONDITION, IDC_FILTER_DATE_FROM,
                             IDC_FILTER_DATE_TO,     IDC_FILTER_VALUE,     IDC_FILTER_ADD,
                             IDC_FILTER_REMOVE,      IDC_FILTER_RULES,     IDC_FILTER_ATTACHMENTS};

void SetButtonIcon(CDovoButton& button, UINT id) {
  auto icon = static_cast<HICON>(
      ::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, kIconSize, kIconSize, LR_CREATEDIBSECTION));
  if (icon != nullptr) button.SetIconImage(icon);
}

// Drops the time of day, so two dates compare by day alone: a picker at 3 March, 14:35 gives 3
// March, 00:00.
COleDateTime PickerDate(const CDateTimeCtrl& picker) {
  SYSTEMTIME time = {};
  picker.GetTime(&time);
  return COleDateTime(time.wYear, time.wMonth, time.wDay, 0, 0, 0);
}

}  // namespace

IMPLEMENT_DYNAMIC(CFilterCriteriaPage, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CFilterCriteriaPage, CDovoPropertyPage)
ON_BN_CLICKED(IDC_FILTER_CONVERT_ALL, OnConvertAll)
ON_BN_CLICKED(IDC_FILTER_DEFINE_RULES, OnDefineRules)
ON_BN_CLICKED(IDC_FILTER_ADD, OnAdd)
ON_BN_CLICKED(IDC_FILTER_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_FILTER_ATTACHMENTS, OnAttachments)
ON_BN_CLICKED(IDC_FILTER_FIELD_BUTTON, OnFieldButton)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CFilterCriteriaPage::CFilterCriteriaPage(FilterCriteria& criteria)
    : CDovoPropertyPage(IDD_FILTER_PAGE), m_criteria(criteria), m_banner(IDB_FILTER_BANNER) {
  EnableVisualManagerStyle(TRUE);
  // Kept as a member because the field button is given just a handle into this menu, which must
  // live as long as the button may open it.
  m_fieldMenu.LoadMenu(IDR_FILTER_FIELD_MENU);
}

void CFilterCriteriaPage::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILTER_RULES, m_wndRules);
  DDX_Control(pDX, IDC_FILTER_ATTACHMENTS, m_wndAttachments);
  DDX_Control(pDX, IDC_FILTER_REMOVE, m_wndRemove);
  DDX_Control(pDX, IDC_FILTER_ADD, m_wndAdd);
  DDX_Control(pDX, IDC_FILTER_DATE_TO, m_wndDateTo);
  DDX_Control(pDX, IDC_FILTER_DATE_FROM, m_wndDateFrom);
  DDX_Control(pDX, IDC_FILTER_CONDITION, m_wndCondition);
  DDX_Control(pDX, IDC_FILTER_VALUE, m_wndValue);
  DDX_Control(pDX, IDC_FILTER_RULE, m_wndRule);
}

BOOL CFilterCriteriaPage::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  // The sheet can be run again with the same page object, whose new window starts with an empty
  // list, so the rules and the chosen field left from an earlier run are cleared to match.
  m_rules.clear();
  m_strField.Empty();
  RulesMode = 0;
  m_wndDateFrom.ShowWindow(SW_HIDE);
  m_wndDateTo.ShowWindow(SW_HIDE);
  // Convert all is the starting choice, so the rule controls start disabled, and so does the field
  // button once it is created.
  EnableRuleControls(FALSE);
  GetDlgItem(IDC_FILTER_TO_LABEL)->ShowWindow(SW_HIDE);
  CheckRadioButton(IDC_FILTER_CONVERT_ALL, IDC_FILTER_DEFINE_RULES, IDC_FILTER_CONVERT_ALL);

  m_wndRules.InsertColumn(0, _T("Field"), LVCFMT_LEFT, 200);
  m_wndRules.InsertColumn(1, _T("Condition"), LVCFMT_LEFT, 200);
  m_wndRules.InsertColumn(2, _T("Value"), LVCFMT_LEFT, 258);
  m_wndRules.SetExtendedStyle(m_wndRules.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);

  // The field button sits right of "Where".
  CRect where;
  GetDlgItem(IDC_FILTER_WHERE)->GetWindowRect(&where);
  ScreenToClient(&where);
  // The button is made in code, not in the dialog template, so it can be placed from the label's
  // actual position: 4 pixels to its right and 4 above its top.
  m_wndFieldButton.Create(_T("Where"), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                          CRect(CPoint(where.right + 4, where.top - 4), CSize(80, 22)), this, IDC_FILTER_FIELD_BUTTON);
  m_wndFieldButton.m_hMenu = m_fieldMenu.GetSubMenu(0)->GetSafeHmenu();
  // Has the button show the library's own popup menu rather than the system's.
  m_wndFieldButton.m_bOSMenu = FALSE;
  m_wndFieldButton.SizeToContent();
  m_wndFieldButton.EnableWindow(FALSE);

  m_wndCondition.ResetContent();
  m_wndCondition.AddString(kConditionContains);
  m_wndCondition.AddString(kConditionDoesNotContain);
  m_wndCondition.SetCurSel(0);
  m_wndCondition.ShowWindow(SW_SHOW);
  GetDlgItem(IDC_FILTER_WHERE)->ShowWindow(SW_SHOW);

  SetButtonIcon(m_wndAdd, IDI_FILTER_ADD);
  SetButtonIcon(m_wndRemove, IDI_FILTER_REMOVE);
  if (m_toolTip.Create(this)) {
    m_toolTip.AddTool(&m_wndAdd, _T("Add rule to the list"));
    m_toolTip.AddTool(&m_wndRemove, _T("Remove selected"));
    m_toolTip.Activate(TRUE);
  }
  return TRUE;
}

BOOL CFilterCriteriaPage::OnSetActive() {
  CWnd* sheet = GetParent();
  // Posted rather than sent, so that it is handled after the sheet has finished activating the
  // page.
  sheet->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_NEXT);
  // Resets the caption in case the user comes back from a page that changed it; the first page has
  // nothing to go back to, so Back is hidden.
  if (CWnd* next = sheet->GetDlgItem(ID_WIZNEXT)) next->SetWindowText(_T("&Next >"));
  if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_HIDE);
  m_wndRule.MoveWindow(0, 67, 780, 2);
  return CDovoPropertyPage::OnSetActive();
}

void CFilterCriteriaPage::EnableRuleControls(BOOL enable) {
  for (int id : kRuleControls) GetDlgItem(id)->EnableWindow(enable);
}

void CFilterCriteriaPage::OnConvertAll() {
  // Disables the controls but keeps the listed rules, so they are still there if the user turns to
  // the rules again.
  EnableRuleControls(FALSE);
  m_wndFieldButton.EnableWindow(FALSE);
  CheckRadioButton(IDC_FILTER_CONVERT_ALL, IDC_FILTER_DEFINE_RULES, IDC_FILTER_CONVERT_ALL);
  RulesMode = 0;
}

void CFilterCriteriaPage::OnDefineRules() {
  // Until a field is chosen, just the field button and the attachments box come alive; ChooseField
  // enables the rest.
  if (!m_strField.IsEmpty()) EnableRuleControls(TRUE);
  m_wndFieldButton.EnableWindow(TRUE);
  m_wndAttachments.EnableWindow(TRUE);
  RulesMode = 1;
}

// Follows the box at once, so with rules listed the flag already holds the box's state when Next
// is pressed.
void CFilterCriteriaPage::OnAttachments() { m_criteria.attachmentsOnly = m_wndAttachments.GetCheck() == BST_CHECKED; }

void CFilterCriteriaPage::OnFieldButton() {
  // Zero means the menu gave no choice, and the current field stays.
  if (m_wndFieldButton.m_nMenuResult != 0) ChooseField(m_wndFieldButton.m_nMenuResult);
}

void CFilterCriteriaPage::ChooseField(UINT menuItem) {
  for (const auto& field : kFields) {
    // An item that is not in the table falls through the loop and changes nothing.
    if (field.item != menuItem) continue;
    m_strField = field.field;
    SetDlgItemText(IDC_FILTER_FIELD_LABEL, field.label);
    ShowDateControls(field.dates);
    // OnDefineRules leaves these disabled while no field is chosen, so the first choice has to
    // enable them. The condition, value and date controls are left to ShowDateControls.
    for (int id : {IDC_FILTER_WHERE, IDC_FILTER_FIELD_LABEL, IDC_FILTER_ADD, IDC_FILTER_REMOVE, IDC_FILTER_RULES,
                   IDC_FILTER_ATTACHMENTS, IDC_FILTER_MATCH_LABEL}) {
      GetDlgItem(id)->EnableWindow(TRUE);
    }
    GetDlgItem(IDC_FILTER_WHERE)->ShowWindow(SW_SHOW);
    return;
  }
}

// Swaps the two sets of inputs: the set not in use is both hidden and disabled, so a Date rule
// shows its pickers and no condition or value box.
void CFilterCriteriaPage::ShowDateControls(bool dates) {
  const int dateShow = dates ? SW_SHOW : SW_HIDE;
  const int textShow = dates ? SW_HIDE : SW_SHOW;
  for (int id : {IDC_FILTER_DATE_FROM, IDC_FILTER_DATE_TO, IDC_FILTER_TO_LABEL}) {
    GetDlgItem(id)->ShowWindow(dateShow);
    GetDlgItem(id)->EnableWindow(dates);
  }
  for (int id : {IDC_FILTER_CONDITION, IDC_FILTER_VALUE}) {
    GetDlgItem(id)->ShowWindow(textShow);
    GetDlgItem(id)->EnableWindow(!dates);
  }
}

// The rule the controls describe, or false once the user was told why
// there is none.
bool CFilterCriteriaPage::ReadNewRule(FilterRule& rule) {
  // A Date rule is made from the pickers alone; the condition and value boxes are not read.
  if (m_strField == kFilterFieldDate) {
    const COleDateTime start = PickerDate(m_wndDateFrom);
    const COleDateTime end = PickerDate(m_wndDateTo);
    if (EndsBeforeStart(start, end)) {
      MessageBox(_T("\"") + FilterDateText(end, m_locale) + _T("\" must be greater than or equal to from \"") +
                     FilterDateText(start, m_locale) + _T("\"."),
                 kMessageCaption, MB_ICONINFORMATION);
      return false;
    }
    rule = MakeDateRule(start, end, m_locale);
    return true;
  }
  rule.field = m_strField;
  const int selected = m_wndCondition.GetCurSel();
  // With nothing selected the rule's condition is left as it was constructed.
  if (selected != CB_ERR) m_wndCondition.GetLBText(selected, rule.condition);
  m_wndValue.GetWindowText(rule.value);
  if (rule.value.IsEmpty()) {
    MessageBox(_T("Please put a value."), kMessageCaption, MB_ICONINFORMATION);
    return false;
  }
  return true;
}

void CFilterCriteriaPage::OnAdd() {
  FilterRule rule;
  if (!ReadNewRule(rule)) return;
  for (const FilterRule& listed : m_rules) {
    // A rule is a duplicate only when all three texts match exactly, case included: with the same
    // field and condition, "Report" and "report" are two rules.
    if (listed.field == rule.field && listed.condition == rule.condition && listed.value == rule.value) {
      MessageBox(_T("This value is already added. Please put new value."), kMessageCaption, MB_ICONINFORMATION);
      return;
    }
  }
  // The row goes to the end of the list and the rule to the end of m_rules, so both get the same
  // index, which OnRemove depends on.
  const int row = m_wndRules.InsertItem(m_wndRules.GetItemCount(), rule.field);
  m_wndRules.SetItemText(row, 1, rule.condition);
  m_wndRules.SetItemText(row, 2, rule.value);
  m_rules.push_back(rule);
  // OnWizardNext refuses to go on while this box holds text, so an added value must be cleared.
  m_wndValue.SetWindowText(_T(""));
}

void CFilterCriteriaPage::OnRemove() {
  if (m_wndRules.GetItemCount() == 0) {
    MessageBox(_T("No filter criteria added to the list."), kMessageCaption, MB_ICONINFORMATION);
    return;
  }
  if (m_wndRules.GetSelectedCount() == 0) {
    MessageBox(_T("No item has been selected."), kMessageCaption, MB_ICONINFORMATION);
    return;
  }
  // Goes from the last row up, so a deletion never shifts a row still to be visited. With rows 1
  // and 3 selected, 3 goes first and 1 keeps its index; the other way round, row 3 would have
  // become row 2.
  for (int row = m_wndRules.GetItemCount() - 1; row >= 0; --row) {
    if ((m_wndRules.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) == 0) continue;
    m_wndRules.DeleteItem(row);
    m_rules.erase(m_rules.begin() + row);
  }
}

void CFilterCriteriaPage::BuildCriteria() {
  // Rebuilds the strings from the whole rule list, then copies them so the page and the record
  // agree.
  BuildFilterCriteria(m_rules, m_locale, m_criteria);
  m_strFromCriteria = m_criteria.fromRules;
  m_strToCriteria = m_criteria.toRules;
  m_strSubjectCriteria = m_criteria.subjectRules;
  m_strDateCriteria = m_criteria.dateRules;
}

LRESULT CFilterCriteriaPage::OnWizardNext() {
  // Runs before the checks, so the record holds the current rules even when the page is not left.
  BuildCriteria();
  if (IsDlgButtonChecked(IDC_FILTER_CONVERT_ALL) == BST_CHECKED) {
    m_criteria.convertAll = 1;
    // Leaves before the checks below, which concern rules: an empty list or unadded text does not
    // matter when everything is converted.
    return CDovoPropertyPage::OnWizardNext();
  }
  m_criteria.convertAll = 0;
  if (m_wndRules.GetItemCount() == 0) {
    // Without any rule, the attachments box can serve as the filter by itself; with neither, there
    // is nothing to filter by.
    if (m_wndAttachments.GetCheck() != BST_CHECKED) {
      m_criteria.attachmentsOnly = 0;
      MessageBox(_T("Please specify the filter value."), kMessageCaption, MB_ICONQUESTION);
      // Returning -1 keeps the wizard on this page.
      return -1;
    }
    m_criteria.attachmentsOnly = 1;
  }
  // Text typed but not added is in no rule and would not affect the filter, so the user has to add
  // or clear it first.
  if (m_wndValue.GetWindowTextLength() > 0) {
    MessageBox(_T("Please add the specified value."), kMessageCaption, MB_ICONINFORMATION);
    return -1;
  }
  return CDovoPropertyPage::OnWizardNext();
}

BOOL CFilterCriteriaPage::PreTranslateMessage(MSG* pMsg) {
  // Comes first, as the branches below return early and the tips would miss those messages.
  if (m_toolTip.GetSafeHwnd() != nullptr) m_toolTip.RelayEvent(pMsg);
  // Ctrl+A arrives as character 1. It selects every listed rule and goes no further, whichever
  // control of the page has the focus.
  if (pMsg->message == WM_CHAR && pMsg->wParam == 1) {
    for (int row = 0; row < m_wndRules.GetItemCount(); ++row)
      m_wndRules.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    return TRUE;
  }
  // Swallowed so that Escape does not reach the dialog handling that would cancel the wizard.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) return TRUE;
  return CDovoPropertyPage::PreTranslateMessage(pMsg);
}

void CFilterCriteriaPage::OnPaint() {
  CPaintDC dc(this);
  // The banner is drawn on the page itself and has no window here, so the page passes it the mouse
  // moves and clicks below, in page coordinates.
  m_banner.Paint(dc);
}

void CFilterCriteriaPage::OnMouseMove(UINT nFlags, CPoint point) {
  m_banner.OnMouseMove(point);
  CDovoPropertyPage::OnMouseMove(nFlags, point);
}

void CFilterCriteriaPage::OnLButtonDown(UINT nFlags, CPoint point) {
  m_banner.OnLButtonDown(point);
  CDovoPropertyPage::OnLButtonDown(nFlags, point);
}
