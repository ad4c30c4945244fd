// The command catalogue of the Customize dialog: categories of button
// copies, collected from the application's menus.
#include <afxcmn.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/foundation/CDovoTearOffIdManager.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoToolbarCustomize.h"
#include "ui/menus/CDovoUserTool.h"

namespace {

const int kMaxMenuText = 1024;

void RemoveAmpersands(CString& text) { text.Remove(_T('&')); }

void CutAtTab(CString& text) {
  const int tab = text.Find(_T('\t'));
  if (tab >= 0) text = text.Left(tab);
}

TCHAR UpperCase(TCHAR character) {
  // A character rather than a string: the system hands back the character.
  LPTSTR result = ::CharUpper(reinterpret_cast<LPTSTR>(static_cast<UINT_PTR>(character)));
  return static_cast<TCHAR>(reinterpret_cast<UINT_PTR>(result));
}

// "File" and "Save As..." give "FileSaveAs...": each word starts upper case.
CString PathName(const CString& path, const CString& text) {
  CString joined = path + text;
  CString name;
  BOOL upperNext = FALSE;
  for (int i = 0; i < joined.GetLength(); ++i) {
    const TCHAR character = joined[i];
    if (character == _T(' ')) {
      upperNext = TRUE;
      continue;
    }
    name += upperNext ? UpperCase(character) : character;
    upperNext = FALSE;
  }
  CutAtTab(name);
  return name;
}

// The tip part of the command's string: what follows its first line feed.
CString CommandTip(UINT id) {
  CString text;
  if (!text.LoadString(id)) return text;
  const int newline = text.Find(_T('\n'));
  return newline >= 0 ? text.Mid(newline + 1) : CString();
}

BOOL IsRealCommand(const CDovoToolbarButton& button) {
  return button.m_nID != 0 && button.m_nID != static_cast<UINT>(-1);
}

}  // namespace

CDovoToolbarCustomize::ButtonList* CDovoToolbarCustomize::GetCategory(LPCTSTR lpszCategory) const {
  ButtonList* buttons = nullptr;
  return m_ButtonsByCategory.Lookup(lpszCategory, buttons) ? buttons : nullptr;
}

CString CDovoToolbarCustomize::CatalogueName(const CDovoToolbarButton& button, BOOL& bToolButton) const {
  bToolButton = FALSE;
  CString name = button.m_strText;
  name.Trim();
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools != nullptr && button.m_nID >= tools->GetFirstToolCmd() && button.m_nID <= tools->GetLastToolCmd()) {
    const CDovoUserTool* tool = tools->FindTool(button.m_nID);
    if (tool == nullptr) return CString();
    name = tool->m_label;
    bToolButton = TRUE;
  }
  if (!name.IsEmpty()) {
    if (!m_bSaveMenuAmps) RemoveAmpersands(name);
    CutAtTab(name);
  } else {
    name = CommandTip(button.m_nID);
  }
  return name;
}

void CDovoToolbarCustomize::AddButton(LPCTSTR lpszCategory, const CDovoToolbarButton& button, int iInsertBefore) {
  if (m_uiControlBarMenuId != 0 && button.m_nID == m_uiControlBarMenuId) return;
  if (!button.IsCustomizable() || !CDovoToolBar::IsCommandPermitted(button.m_nID)) return;
  BOOL bToolButton = FALSE;
  const CString name = CatalogueName(button, bToolButton);
  if (name.IsEmpty()) return;

  ButtonList* buttons = GetCategory(lpszCategory);
  if (buttons != nullptr) {
    for (POSITION position = buttons->GetHeadPosition(); position != nullptr;) {
      auto* listed = static_cast<CDovoToolbarButton*>(buttons->GetNext(position));
      const BOOL sameCommand = button.m_nID != static_cast<UINT>(-1) && listed->m_nID == button.m_nID;
      const BOOL sameHolder = listed->m_nID == static_cast<UINT>(-1) && listed->m_strText == button.m_strText;
      if (!sameCommand && !sameHolder) continue;
      if (listed->m_strText.IsEmpty()) listed->m_strText = button.m_strText;
      return;
    }
  } else {
    buttons = new ButtonList;
    m_ButtonsByCategory.SetAt(lpszCategory, buttons);
    if (m_strAllCommands != lpszCategory) m_sortedCategories.AddTail(lpszCategory);
  }

  auto* copy = static_cast<CDovoToolbarButton*>(button.GetRuntimeClass()->CreateObject());
  copy->CopyFrom(button);
  copy->m_strText = name;
  if (bToolButton) copy->SetImage(0);
  POSITION before = iInsertBefore >= 0 ? buttons->FindIndex(iInsertBefore) : nullptr;
  if (before != nullptr) {
    buttons->InsertBefore(before, copy);
  } else {
    buttons->AddTail(copy);
  }
  if (m_strAllCommands != lpszCategory) AddButton(m_strAllCommands, button);
  copy->CopyFromSameCommandButton();
}

void CDovoToolbarCustomize::AddMenuCommands(const CMenu* pMenu, LPCTSTR lpszCategory, LPCTSTR lpszMenuPath) {
  if (pMenu == nullptr) return;
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  const int count = pMenu->GetMenuItemCount();
  for (int position = 0; position < count; ++position) {
    const UINT id = pMenu->GetMenuItemID(position);
    if (id == 0) continue;
    CString text;
    ::GetMenuString(pMenu->GetSafeHmenu(), position, text.GetBuffer(kMaxMenuText), kMaxMenuText, MF_BYPOSITION);
    text.ReleaseBuffer();
    if (!m_bSaveMenuAmps) RemoveAmpersands(text);

    if (id == static_cast<UINT>(-1)) {
      if (g_pTearOffIdManager != nullptr) CDovoTearOffIdManager::ExtractId(text);
      CString category = lpszCategory != nullptr ? CString(lpszCategory) : text;
      if (lpszCategory == nullptr) RemoveAmpersands(category);
      const CString path = CString(lpszMenuPath != nullptr ? lpszMenuPath : _T("")) + text;
      AddMenuCommands(pMenu->GetSubMenu(position), category, path);
      continue;
    }
    if (lpszCategory != nullptr && tools != nullptr && id == tools->GetToolsEntryCmd()) {
      AddUserTools(lpszCategory);
      continue;
    }
    CDovoToolbarButton button(id, -1, text);
    if (lpszMenuPath != nullptr) button.m_strTextCustom = PathName(lpszMenuPath, text);
    AddButton(lpszCategory != nullptr ? lpszCategory : static_cast<LPCTSTR>(m_strAllCommands), button);
  }
}

void CDovoToolbarCustomize::AddCommandsFromMenus() {
  CWinApp* app = AfxGetApp();
  if (app != nullptr) {
    for (POSITION position = app->GetFirstDocTemplatePosition(); position != nullptr;) {
      auto* multiDoc = dynamic_cast<CMultiDocTemplate*>(app->GetNextDocTemplate(position));
      if (multiDoc != nullptr) AddMenuCommands(CMenu::FromHandle(multiDoc->m_hMenuShared));
    }
  }
  if (m_pParentFrame == nullptr) return;
  HMENU menu = m_pParentFrame->m_hMenuDefault;
  if (menu == nullptr) {
    CDovoMenuBar* menuBar = nullptr;
    if (auto* frame = dynamic_cast<CDovoFrameWnd*>(m_pParentFrame)) menuBar = frame->m_Impl.m_pMenuBar;
    if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(m_pParentFrame)) menuBar = mdiFrame->m_Impl.m_pMenuBar;
    if (menuBar != nullptr) menu = menuBar->GetDefaultMenu();
  }
  if (menu != nullptr) AddMenuCommands(CMenu::FromHandle(menu));
}

void CDovoToolbarCustomize::AddUserTools(LPCTSTR lpszCategory) {
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools == nullptr) return;
  const CObList& list = tools->GetUserTools();
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) {
    const auto* tool = static_cast<const CDovoUserTool*>(list.GetNext(position));
    AddButton(lpszCategory, CDovoToolbarButton(tool->m_commandId, 0, tool->m_label));
  }
}

template <class Control, UINT addMessage, UINT dataMessage>
static void FillCategories(Control& control, const CDovoToolbarCustomize& sheet, BOOL bIncludeEmpty) {
  auto add = [&control](LPCTSTR name, CObList* buttons) {
    const LRESULT index = control.SendMessage(addMessage, 0, reinterpret_cast<LPARAM>(name));
    if (index >= 0) control.SendMessage(dataMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buttons));
  };
  const CStringList& names = sheet.GetCategoryNames();
  for (POSITION position = names.GetHeadPosition(); position != nullptr;) {
    const CString& name = names.GetNext(position);
    CObList* buttons = sheet.GetCategory(name);
    if (buttons == nullptr) continue;
    BOOL hasCommand = bIncludeEmpty;
    for (POSITION item = buttons->GetHeadPosition(); item != nullptr && !hasCommand;)
      hasCommand = IsRealCommand(*static_cast<CDovoToolbarButton*>(buttons->GetNext(item)));
    if (hasCommand) add(name, buttons);
  }
  add(sheet.GetAllCommandsName(), sheet.GetCategory(sheet.GetAllCommandsName()));
}

void CDovoToolbarCustomize::FillCategoriesComboBox(CComboBox& wndCategory, BOOL bIncludeEmpty) const {
  FillCategories<CComboBox, CB_ADDSTRING, CB_SETITEMDATA>(wndCategory, *this, bIncludeEmpty);
}

void CDovoToolbarCustomize::FillCategoriesListBox(CListBox& wndCategory, BOOL bIncludeEmpty) const {
  FillCategories<CListBox, LB_ADDSTRING, LB_SETITEMDATA>(wndCategory, *this, bIncludeEmpty);
}

void CDovoToolbarCustomize::FillAllCommandsList(CListBox& wndListOfCommands) const {
  wndListOfCommands.ResetContent();
  const ButtonList* all = GetCategory(m_strAllCommands);
  if (all == nullptr) return;
  for (POSITION position = all->GetHeadPosition(); position != nullptr;) {
    const auto* button = static_cast<const CDovoToolbarButton*>(all->GetNext(position));
    const CString& name = button->m_strTextCustom.IsEmpty() ? button->m_strText : button->m_strTextCustom;
    const int index = wndListOfCommands.AddString(name);
    if (index >= 0) wndListOfCommands.SetItemData(index, button->m_nID);
  }
}

LPCTSTR CDovoToolbarCustomize::GetCommandName(UINT uiCmd) const {
  const ButtonList* all = GetCategory(m_strAllCommands);
  if (all == nullptr) return nullptr;
  for (POSITION position = all->GetHeadPosition(); position != nullptr;) {
    const auto* button = static_cast<const CDovoToolbarButton*>(all->GetNext(position));
    if (button->m_nID == uiCmd) return button->m_strText;
  }
  return nullptr;
}

int CDovoToolbarCustomize::GetCountInCategory(LPCTSTR lpszItemName, const ButtonList& lstCommands) const {
  int count = 0;
  for (POSITION position = lstCommands.GetHeadPosition(); position != nullptr;) {
    const auto* button = static_cast<const CDovoToolbarButton*>(lstCommands.GetNext(position));
    if (button->m_strText == lpszItemName) ++count;
  }
  return count;
}
