#include "ui/menus/CCmdUsageCount.h"

void CCmdUsageCount::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    m_CmdUsage.Serialize(ar);
    ar << m_nTotalUsage;
    return;
  }
  CMap<UINT, UINT, UINT, UINT> counts;
  counts.Serialize(ar);
  UINT total = 0;
  ar >> total;
  m_CmdUsage.RemoveAll();
  for (POSITION position = counts.GetStartPosition(); position != nullptr;) {
    UINT command = 0;
    UINT uses = 0;
    counts.GetNextAssoc(position, command, uses);
    m_CmdUsage.SetAt(command, uses);
  }
  m_nTotalUsage = total;
}
