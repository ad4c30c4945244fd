/*
 * Edits the quick access toolbar's commands in a list that stands apart from the toolbar. Choosing
 * a source in the combo fills the left list; Add takes a command from there to the right list, and
 * Remove, Up, Down and Reset change the right list. Two update methods derive the buttons' state
 * from the lists' contents and selections. OnOK turns the right list back into command IDs, hands
 * them to the toolbar and lays out the bar and its frame again.
 */
#include "ui/ribbon/CDovoRibbonCustomizeQATPage.h"

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoStaticLayout.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonKeyboardCustomizeDlg.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

namespace {

constexpr UINT kResetQuestion = 16111;
constexpr int kArrowUpGlyph = 24;
constexpr int kArrowDownGlyph = 13;

}  // namespace

IMPLEMENT_DYNCREATE(CDovoRibbonCustomizeQATPage, CDovoPropertyPage)

BEGIN_MESSAGE_MAP(CDovoRibbonCustomizeQATPage, CDovoPropertyPage)
ON_CBN_SELENDOK(CDovoRibbonCustomizeQATPage::kSources, OnSelendokCategory)
ON_BN_CLICKED(CDovoRibbonCustomizeQATPage::kAdd, OnAdd)
ON_BN_CLICKED(CDovoRibbonCustomizeQATPage::kRemove, OnRemove)
ON_BN_CLICKED(CDovoRibbonCustomizeQATPage::kUp, OnUp)
ON_BN_CLICKED(CDovoRibbonCustomizeQATPage::kDown, OnDown)
ON_BN_CLICKED(CDovoRibbonCustomizeQATPage::kReset, OnToolbarReset)
ON_LBN_DBLCLK(CDovoRibbonCustomizeQATPage::kToolbarCommands, OnRemove)
ON_LBN_SELCHANGE(CDovoRibbonCustomizeQATPage::kToolbarCommands, OnSelchangeQATCommands)
ON_LBN_DBLCLK(CDovoRibbonCustomizeQATPage::kCommands, OnAdd)
ON_LBN_SELCHANGE(CDovoRibbonCustomizeQATPage::kCommands, OnSelchangeCommands)
ON_BN_CLICKED(CDovoRibbonCustomizeQATPage::kKeyboard, OnCustomizeKeyboard)
END_MESSAGE_MAP()

CDovoRibbonCustomizeQATPage::CDovoRibbonCustomizeQATPage(CDovoRibbonBar* pRibbonBar)
    : CDovoPropertyPage(CDovoRibbonCustomizeQATPage::IDD),
      m_wndCommandsList(pRibbonBar, TRUE, FALSE),
      m_wndQATList(pRibbonBar, TRUE, TRUE),
      m_pRibbonBar(pRibbonBar),
      m_strSeparator(L"----------") {
  // The toolbar stands above the ribbon only in a caption the bar draws.
  if (m_pRibbonBar != nullptr) {
    // The box starts clear only when the bar both draws the caption and has the toolbar on top; if
    // either is missing, it starts ticked.
    m_bQAToolbarOnBottom = !(m_pRibbonBar->IsReplaceFrameCaption() && m_pRibbonBar->IsQuickAccessToolbarOnTop());
  }
}

CDovoRibbonCustomizeQATPage::~CDovoRibbonCustomizeQATPage() = default;

void CDovoRibbonCustomizeQATPage::DoDataExchange(CDataExchange* pDX) {
  CDovoPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kKeyboard, m_wndKeyboard);
  DDX_Control(pDX, kUp, m_wndUp);
  DDX_Control(pDX, kDown, m_wndDown);
  DDX_Control(pDX, kReset, m_wndReset);
  DDX_Control(pDX, kRemove, m_wndRemove);
  DDX_Control(pDX, kAdd, m_wndAdd);
  DDX_Control(pDX, kToolbarCommands, m_wndQATList);
  DDX_Control(pDX, kCommands, m_wndCommandsList);
  DDX_Control(pDX, kSources, m_wndCategoryCombo);
  // These two lines carry values both ways: UpdateData(TRUE) reads the controls and
  // UpdateData(FALSE) sets them. An index of -1 means that no source is chosen.
  DDX_CBIndex(pDX, kSources, m_nCategory);
  DDX_Check(pDX, kBelowRibbon, m_bQAToolbarOnBottom);
}

BOOL CDovoRibbonCustomizeQATPage::OnInitDialog() {
  CDovoPropertyPage::OnInitDialog();
  SetAnchors();
  if (!m_bIsCustomizeKeyboard || CDovoKeyboardManager::GetInstance() == nullptr) {
    GetDlgItem(kKeyboardLabel)->ShowWindow(SW_HIDE);
    m_wndKeyboard.EnableWindow(FALSE);
    m_wndKeyboard.ShowWindow(SW_HIDE);
  }
  m_wndUp.SetStdImage(kArrowUpGlyph, CDovoGlyphImages::kBlack, kArrowUpGlyph, CDovoGlyphImages::kLightGray);
  m_wndUp.SetWindowText(L"Up");
  m_wndUp.SetDrawText(FALSE, FALSE);
  m_wndDown.SetStdImage(kArrowDownGlyph, CDovoGlyphImages::kBlack, kArrowDownGlyph, CDovoGlyphImages::kLightGray);
  m_wndDown.SetWindowText(L"Down");
  m_wndDown.SetDrawText(FALSE, FALSE);

  FillSources();
  if (m_wndCategoryCombo.GetCount() > 0) {
    // Setting the combo's index from code sends no CBN_SELENDOK, so the first source has to be
    // listed by a direct call.
    m_nCategory = 0;
    UpdateData(FALSE);
    ListSource(0);
  }
  // The right list is filled before the buttons are updated, because UpdateAddButton looks for the
  // selected command in it.
  if (m_pRibbonBar != nullptr) m_wndQATList.FillFromIDs(m_pRibbonBar->GetQuickAccessToolbar().GetCommands(), FALSE);
  UpdateAddButton();
  UpdateOrderButtons();
  return TRUE;
}

void CDovoRibbonCustomizeQATPage::SetAnchors() {
  auto* layout = dynamic_cast<CDovoStaticLayout*>(m_Impl.m_pLayout);
  if (layout == nullptr) return;
  using Layout = CDovoStaticLayout;
  const CPoint full(100, 100);
  const CPoint halfWide(50, 100);
  layout->AddAnchor(kSources, Layout::e_MoveTypeNone, Layout::e_SizeTypeHorz, full, halfWide);
  layout->AddAnchor(kCommands, Layout::e_MoveTypeNone, Layout::e_SizeTypeBoth, full, halfWide);
  for (const UINT below : {kBelowRibbon, kKeyboard, kKeyboardLabel}) {
    layout->AddAnchor(below, Layout::e_MoveTypeVert, Layout::e_SizeTypeNone);
  }
  layout->AddAnchor(kAdd, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone, halfWide);
  layout->AddAnchor(kRemove, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone, halfWide);
  // The right list both moves and grows by the half-width share while the left one only grows by
  // it, so the two stay side by side as the page widens.
  layout->AddAnchor(kToolbarCommands, Layout::e_MoveTypeHorz, Layout::e_SizeTypeBoth, halfWide, halfWide);
  layout->AddAnchor(kUp, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone);
  layout->AddAnchor(kDown, Layout::e_MoveTypeHorz, Layout::e_SizeTypeNone);
  layout->AddAnchor(kReset, Layout::e_MoveTypeBoth, Layout::e_SizeTypeNone, halfWide);
}

// The data pointer is what ListSource and OnSelendokCategory read back, with null marking a
// separator line. The combo does not own the object, which must outlive the entry.
void CDovoRibbonCustomizeQATPage::AddSource(const CString& strName, CObject* pSource) {
  const int index = m_wndCategoryCombo.AddString(strName);
  m_wndCategoryCombo.SetItemDataPtr(index, pSource);
}

void CDovoRibbonCustomizeQATPage::AddSeparatorLine() { AddSource(m_strSeparator, nullptr); }

// Lists the custom groups, the main category, the ordinary tabs and then the context tabs. With
// one group, a main category, two tabs and one context tab, the combo reads: group, line, main,
// line, tab, tab, line, context tab.
void CDovoRibbonCustomizeQATPage::FillSources() {
  for (const auto& group : m_lstCustomGroups) AddSource(group->m_strName, group.get());
  if (m_wndCategoryCombo.GetCount() > 0) AddSeparatorLine();
  if (m_pRibbonBar == nullptr) return;
  if (CDovoRibbonCategory* main = m_pRibbonBar->GetMainCategory()) {
    AddSource(main->GetName(), main);
    AddSeparatorLine();
  }
  // Context tabs are only noted in this pass, so that they can follow the ordinary ones and the
  // line before them appears only if there are some.
  BOOL contexts = FALSE;
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    if (category->m_uiContextID != 0) {
      contexts = TRUE;
      continue;
    }
    CString name;
    // A tab the user renamed is listed under the name from the customization data.
    if (!m_pRibbonBar->GetCustomizationData().GetCategoryName(*category, name)) name = category->GetName();
    AddSource(name, category);
  }
  if (!contexts) return;
  AddSeparatorLine();
  for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index) {
    CDovoRibbonCategory* category = m_pRibbonBar->GetCategory(index);
    if (category->m_uiContextID == 0) continue;
    CString name;
    // A context tab is listed as, for example, "Table | Layout"; if its context has no name, the
    // tab's name stands alone.
    if (m_pRibbonBar->GetContextName(category->m_uiContextID, name) && !name.IsEmpty()) {
      name += L" | ";
      name += category->GetName();
    } else {
      name = category->GetName();
    }
    AddSource(name, category);
  }
}

void CDovoRibbonCustomizeQATPage::ListSource(int nSource) {
  // AddSource stored the pointer as a CObject*, so it must be cast back to exactly that type
  // before dynamic_cast can tell a group from a category.
  auto* source = static_cast<CObject*>(m_wndCategoryCombo.GetItemDataPtr(nSource));
  if (source == nullptr) return;
  if (auto* group = dynamic_cast<CDovoRibbonCustomGroup*>(source)) {
    m_wndCommandsList.FillFromIDs(group->m_lstIDs, FALSE);
  } else if (auto* category = dynamic_cast<CDovoRibbonCategory*>(source)) {
    m_wndCommandsList.FillFromCategory(category);
  }
}

void CDovoRibbonCustomizeQATPage::OnSelendokCategory() {
  UpdateData(TRUE);
  if (m_nCategory < 0) return;
  if (m_wndCategoryCombo.GetItemDataPtr(m_nCategory) == nullptr) {
    // A separator line stands for the source after it.
    if (m_nCategory == m_wndCategoryCombo.GetCount() - 1) return;
    // With a main category at 0, a line at 1 and a tab at 2, choosing 1 moves the combo on to 2
    // and lists that tab.
    ++m_nCategory;
    UpdateData(FALSE);
  }
  ListSource(m_nCategory);
  UpdateAddButton();
}

void CDovoRibbonCustomizeQATPage::UpdateAddButton() {
  CDovoBaseRibbonElement* selected = m_wndCommandsList.GetSelected();
  BOOL enable = selected != nullptr;
  // A command with an ID can be added once. Elements with ID 0 skip this check, so Add stays
  // enabled for them even if the list has one already.
  if (enable && selected->GetID() != 0) enable = m_wndQATList.FindCommand(selected->GetID()) < 0;
  m_wndAdd.EnableWindow(enable);
}

void CDovoRibbonCustomizeQATPage::UpdateOrderButtons() {
  const int selected = m_wndQATList.GetCurSel();
  const int count = m_wndQATList.GetCount();
  m_wndUp.EnableWindow(selected > 0);
  m_wndDown.EnableWindow(selected >= 0 && selected < count - 1);
  m_wndRemove.EnableWindow(selected >= 0);
}

void CDovoRibbonCustomizeQATPage::OnSelchangeCommands() { UpdateAddButton(); }

void CDovoRibbonCustomizeQATPage::OnSelchangeQATCommands() { UpdateOrderButtons(); }

void CDovoRibbonCustomizeQATPage::OnAdd() {
  // A double click in the left list also lands here, whatever the state of the Add button, so the
  // selection is checked again.
  CDovoBaseRibbonElement* selected = m_wndCommandsList.GetSelected();
  if (selected == nullptr) return;
  // A toolbar does not start with a separator.
  if (dynamic_cast<CDovoRibbonSeparator*>(selected) != nullptr && m_wndQATList.GetCount() == 0) {
    ::MessageBeep(static_cast<UINT>(-1));
    return;
  }
  if (!m_wndQATList.AddCommand(selected, TRUE, FALSE)) return;
  const int line = m_wndCommandsList.GetCurSel();
  // Moving on to the next line lets repeated adds take a run of commands. SetCurSel sends no
  // selection message, hence the direct updates below.
  if (line < m_wndCommandsList.GetCount() - 1) m_wndCommandsList.SetCurSel(line + 1);
  UpdateAddButton();
  UpdateOrderButtons();
}

void CDovoRibbonCustomizeQATPage::OnRemove() {
  const int selected = m_wndQATList.GetCurSel();
  if (selected < 0) return;
  m_wndQATList.DeleteString(static_cast<UINT>(selected));
  const int count = m_wndQATList.GetCount();
  if (count > 0) m_wndQATList.SetCurSel(selected < count ? selected : count - 1);
  // The removed command may be the one selected on the left, which can now be added again.
  UpdateAddButton();
  UpdateOrderButtons();
}

// Moves the selected command by taking its line out and putting it in again at the target. Moving
// A down in A, B, C has target 1: the deletion leaves B, C and the insertion gives B, A, C. A
// target outside the list changes nothing.
void CDovoRibbonCustomizeQATPage::MoveSelected(int nDelta) {
  const int selected = m_wndQATList.GetCurSel();
  const int target = selected + nDelta;
  if (selected < 0 || target < 0 || target >= m_wndQATList.GetCount()) return;
  CString text;
  m_wndQATList.GetText(selected, text);
  // Read before the deletion, because the line's data pointer goes with the line.
  void* element = m_wndQATList.GetItemDataPtr(selected);
  m_wndQATList.DeleteString(static_cast<UINT>(selected));
  const int inserted = m_wndQATList.InsertString(target, text);
  m_wndQATList.SetItemDataPtr(inserted, element);
  m_wndQATList.SetCurSel(inserted);
  UpdateOrderButtons();
}

void CDovoRibbonCustomizeQATPage::OnUp() { MoveSelected(-1); }

void CDovoRibbonCustomizeQATPage::OnDown() { MoveSelected(1); }

void CDovoRibbonCustomizeQATPage::OnToolbarReset() {
  if (m_pRibbonBar == nullptr) return;
  CString question;
  question.Format(CString(MAKEINTRESOURCE(kResetQuestion)), L"");
  question.Remove(L'\'');
  if (AfxMessageBox(question, MB_OKCANCEL | MB_ICONWARNING) != IDOK) return;
  // Only the page's list is reset; the toolbar keeps its commands until OnOK.
  m_wndQATList.FillFromIDs(m_pRibbonBar->GetQuickAccessToolbar().GetDefaultCommands(), FALSE);
  UpdateOrderButtons();
}

void CDovoRibbonCustomizeQATPage::OnOK() {
  UpdateData(TRUE);
  if (m_pRibbonBar == nullptr) {
    CDovoPropertyPage::OnOK();
    return;
  }
  std::vector<UINT> commands;
  for (int line = 0; line < m_wndQATList.GetCount(); ++line) {
    commands.push_back(m_wndQATList.GetElement(line)->GetID());
  }
  // Ends any mouse capture or menu tracking on the bar before its toolbar's commands are replaced.
  // The IDs have been collected by then, so the list is not read during the change.
  m_pRibbonBar->SendMessage(WM_CANCELMODE);
  m_pRibbonBar->GetQuickAccessToolbar().ReplaceCommands(commands);
  // The check box says "below" and the bar asks for "on top", hence the negation.
  m_pRibbonBar->SetQuickAccessToolbarOnTop(!m_bQAToolbarOnBottom);
  m_pRibbonBar->RecalcLayout();
  if (CFrameWnd* frame = m_pRibbonBar->GetParentFrame()) {
    frame->RecalcLayout(TRUE);
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  CDovoPropertyPage::OnOK();
}

void CDovoRibbonCustomizeQATPage::OnCustomizeKeyboard() {
  CDovoRibbonKeyboardCustomizeDlg dialog(m_pRibbonBar, this);
  dialog.DoModal();
}
