#pragma once
#include <afxwin.h>

#include <vector>

// The application's own commands of the quick access toolbar, in order,
// each with whether it starts on the toolbar: what the customize menu offers
// and what a reset goes back to.
class CDovoRibbonQATDefaults {
 public:
  void AddCommand(UINT uiCmd, BOOL bIsVisible = TRUE) {
    m_arCommands.push_back(uiCmd);
    m_arVisible.push_back(bIsVisible);
  }
  void RemoveAll() {
    m_arCommands.clear();
    m_arVisible.clear();
  }
  void CopyFrom(const CDovoRibbonQATDefaults& src) {
    m_arCommands = src.m_arCommands;
    m_arVisible = src.m_arVisible;
  }
  BOOL IsEmpty() const { return m_arCommands.empty(); }
  int GetCount() const { return static_cast<int>(m_arCommands.size()); }
  UINT GetCommand(int nIndex) const { return m_arCommands[static_cast<size_t>(nIndex)]; }
  BOOL IsVisible(int nIndex) const { return m_arVisible[static_cast<size_t>(nIndex)]; }

 private:
  std::vector<UINT> m_arCommands;
  std::vector<BOOL> m_arVisible;
};
