#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoWorkspace.h"

namespace {

constexpr wchar_t kPlacementKey[] = L"WindowPlacement";
constexpr wchar_t kRectValue[] = L"MainWindowRect";
constexpr wchar_t kFlagsValue[] = L"Flags";
constexpr wchar_t kShowCmdValue[] = L"ShowCmd";

}  // namespace

BOOL CDovoWorkspace::LoadWindowPlacement(CRect& normal, int& flags, int& showCmd) {
  const CString section = GetRegSectionPath();
  if (section.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(section + kPlacementKey)) return FALSE;
  return registry.Read(kRectValue, normal) && registry.Read(kFlagsValue, flags) &&
         registry.Read(kShowCmdValue, showCmd);
}

BOOL CDovoWorkspace::StoreWindowPlacement(const CRect& normal, int flags, int showCmd) {
  const CString section = GetRegSectionPath();
  if (section.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.CreateKey(section + kPlacementKey)) return FALSE;
  return registry.Write(kRectValue, normal) && registry.Write(kFlagsValue, flags) &&
         registry.Write(kShowCmdValue, showCmd);
}

BOOL CDovoWorkspace::SaveOnFrameClose(CDovoFrameImpl* frameImpl) {
  return frameImpl != nullptr && SaveState(frameImpl->m_pFrame);
}
