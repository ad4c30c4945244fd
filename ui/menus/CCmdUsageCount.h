#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// How often each command was chosen, for menus that show the frequently
// used commands first.
class CCmdUsageCount : public CObject {
 public:
  CCmdUsageCount() = default;
  // Commands 0 and -1 and the system commands are not counted.
  void AddCmd(UINT command) {
    if (command == 0 || command == static_cast<UINT>(-1) || IsSystemCommand(command)) return;
    UINT uses = 0;
    m_CmdUsage.Lookup(command, uses);
    m_CmdUsage.SetAt(command, uses + 1);
    ++m_nTotalUsage;
  }
  void Reset() {
    m_CmdUsage.RemoveAll();
    m_nTotalUsage = 0;
  }
  // With a minimum percentage, a command is frequent when its share of all
  // uses exceeds it; without one, once it was used at all.
  BOOL IsFrequentlyUsed(UINT command) const {
    if (m_nTotalUsage == 0) return FALSE;
    UINT uses = 0;
    m_CmdUsage.Lookup(command, uses);
    if (m_nMinUsagePercentage > 0) return uses * 100 / m_nTotalUsage > m_nMinUsagePercentage;
    return uses > 0;
  }

  // The counts, then their total. A value that cannot be read whole leaves
  // the counts as they were.
  void Serialize(CArchive& ar) override;

  // 0 for none.
  static inline UINT m_nMinUsagePercentage = 0;

 private:
  static BOOL IsSystemCommand(UINT command) { return command >= 0xF000 && command < 0xF1F0; }

  CMap<UINT, UINT, UINT, UINT> m_CmdUsage;
  UINT m_nTotalUsage = 0;
};
