#pragma once
#include <afxtempl.h>
#include <afxwin.h>

// A command is rarely used while its share of all uses, in percent, is not
// above this; 0 or less makes one use enough.
extern int g_nMinUsagePercentage;
// The statistics decide which commands menus hide once this many uses were
// counted.
extern UINT g_nStartCount;

// How often each command was chosen, for menus that show the frequently
// used commands first.
class CCmdUsageCount : public CObject {
 public:
  CCmdUsageCount() : m_CommandCount(10) {}
  ~CCmdUsageCount() override = default;

  // Counts one use, except while the toolbars are customized and for
  // commands 0 and -1, basic commands and system commands.
  void AddCmd(UINT command);
  void Reset();
  BOOL IsFrequentlyUsedCmd(UINT command) const;
  BOOL HasEnoughStatistic() const { return m_nTotalUsage >= g_nStartCount; }

  // The total, then the counts as a map. A value that cannot be read whole
  // leaves the counts as they were.
  void Serialize(CArchive& ar) override;

 private:
  CMap<UINT, UINT, UINT, UINT> m_CommandCount;
  UINT m_nTotalUsage = 0;
};
