// The pages of the Customize dialog, in the order the sheet shows them.
#include "ui/menus/CDovoCustomizeDialog.h"
#include "ui/menus/CDovoCustomizePage.h"

void CDovoToolbarCustomize::CreatePages() {
  m_pCustomizePage = new CDovoCustomizePage;
  m_pCustomizePage->SetAllCommandsName(m_strAllCommands);
  AddPage(m_pCustomizePage);
  for (POSITION position = m_listCustomPages.GetHeadPosition(); position != nullptr;)
    AddPage(m_listCustomPages.GetNext(position));
}

void CDovoToolbarCustomize::DeletePages() {
  delete m_pCustomizePage;
  m_pCustomizePage = nullptr;
  while (!m_listCustomPages.IsEmpty()) delete m_listCustomPages.RemoveHead();
}
