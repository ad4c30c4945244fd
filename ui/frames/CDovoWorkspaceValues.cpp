/*
 * Builds registry paths for the workspace's section and reads or writes single integers there.
 * Both integer methods take their path from GetRegSectionPath and give up when it is empty.
 */
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/CDovoWorkspace.h"

CString CDovoWorkspace::GetRegSectionPath(LPCTSTR subSection) const {
  CString path = MakeRegistryPath(m_registryBase);
  if (path.IsEmpty() || subSection == nullptr || subSection[0] == 0) return path;
  return path + subSection + _T("\\");
}

int CDovoWorkspace::ReadSectionInt(LPCTSTR subSection, LPCTSTR entry, int defaultValue) {
  const CString path = GetRegSectionPath(subSection);
  if (path.IsEmpty()) return defaultValue;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  int value = defaultValue;
  // The default stands when the key cannot be opened.
  if (registry.Open(path)) registry.Read(entry, value);
  return value;
}

BOOL CDovoWorkspace::WriteSectionInt(LPCTSTR subSection, LPCTSTR entry, int value) {
  const CString path = GetRegSectionPath(subSection);
  if (path.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  return registry.CreateKey(path) && registry.Write(entry, value);
}
