/*
 * Keeps a count of uses for each command and judges from a command's share of the total whether it
 * is used often. AddCmd raises the command's count and the total together, and IsFrequentlyUsedCmd
 * divides one by the other, so the two have to change in step.
 */
#include "ui/menus/CCmdUsageCount.h"

#include "ui/bars/CDovoToolBar.h"

int g_nMinUsagePercentage = 5;
UINT g_nStartCount = 0;

void CCmdUsageCount::AddCmd(UINT command) {
  if (CDovoToolBar::IsCustomizeMode() || command == 0 || command == static_cast<UINT>(-1) ||
      CDovoToolBar::IsBasicCommand(command) || CDovoToolBar::IsSystemCommand(command)) {
    return;
  }
  UINT uses = 0;
  m_CommandCount.Lookup(command, uses);
  m_CommandCount.SetAt(command, uses + 1);
  ++m_nTotalUsage;
}

void CCmdUsageCount::Reset() {
  m_CommandCount.RemoveAll();
  m_nTotalUsage = 0;
}

BOOL CCmdUsageCount::IsFrequentlyUsedCmd(UINT command) const {
  if (m_nTotalUsage == 0) return FALSE;
  UINT uses = 0;
  m_CommandCount.Lookup(command, uses);
  if (g_nMinUsagePercentage <= 0) return uses != 0;
  // Counts read from the registry may be anything: the share must not wrap.
  const ULONGLONG percent = static_cast<ULONGLONG>(uses) * 100 / m_nTotalUsage;
  // The division drops the fraction and the test is strict: at the default of 5, 5 uses of 85 give
  // 5 and fail, while 6 uses of 100 pass.
  return static_cast<ULONGLONG>(g_nMinUsagePercentage) < percent;
}

void CCmdUsageCount::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nTotalUsage;
    m_CommandCount.Serialize(ar);
    return;
  }
  UINT total = 0;
  ar >> total;
  // CArchive throws on a short read, so both parts go into locals first and the members change
  // only once everything has arrived.
  CMap<UINT, UINT, UINT, UINT> counts(10);
  counts.Serialize(ar);
  m_CommandCount.RemoveAll();
  for (POSITION position = counts.GetStartPosition(); position != nullptr;) {
    UINT command = 0;
    UINT uses = 0;
    counts.GetNextAssoc(position, command, uses);
    m_CommandCount.SetAt(command, uses);
  }
  m_nTotalUsage = total;
}
