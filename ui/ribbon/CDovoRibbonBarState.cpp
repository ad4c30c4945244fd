#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

namespace {

// The section under the program's profile when no path is given.
constexpr TCHAR kSection[] = _T("DOVORibbons");
constexpr TCHAR kOnTopValue[] = _T("QuickAccessToolbarOnTop");
constexpr TCHAR kCommandsValue[] = _T("QuickAccessToolbarCommands");
constexpr TCHAR kMinimizedValue[] = _T("IsMinimized");
constexpr TCHAR kCustomizationValue[] = _T("CustomizationData");

// A count that does not fit 16 bits follows this mark as 32 bits.
constexpr WORD kLongCountMark = 0xFFFF;

// The count and the 32-bit IDs of a stored command list. The stored count
// is outside input: only the IDs the data really holds are taken.
std::vector<UINT> ParseCommands(const BYTE* data, UINT size) {
  std::vector<UINT> commands;
  UINT offset = 0;
  WORD shortCount = 0;
  if (data == nullptr || size < sizeof(shortCount)) return commands;
  std::memcpy(&shortCount, data, sizeof(shortCount));
  offset += sizeof(shortCount);
  DWORD count = shortCount;
  if (shortCount == kLongCountMark) {
    if (size - offset < sizeof(count)) return commands;
    std::memcpy(&count, data + offset, sizeof(count));
    offset += sizeof(count);
  }
  const DWORD available = (size - offset) / sizeof(DWORD);
  if (count > available) count = available;
  commands.reserve(count);
  for (DWORD index = 0; index < count; ++index, offset += sizeof(DWORD)) {
    DWORD command = 0;
    std::memcpy(&command, data + offset, sizeof(command));
    commands.push_back(command);
  }
  return commands;
}

// Loaded customization of another description keeps only what the user
// made; the first category of the user's order that shows becomes the active
// one, without an activation notice.
void ApplyLoadedCustomization(CDovoRibbonBar& bar) {
  CDovoRibbonCustomizationData& data = bar.GetCustomizationData();
  if (data.GetVersion() != bar.GetCustomizationVersion()) data.ClearSettings();
  data.Apply(bar);
  std::vector<CDovoRibbonCategory*> categories;
  for (int index = 0; index < bar.GetCategoryCount(); ++index) categories.push_back(bar.GetCategory(index));
  std::vector<CDovoRibbonCategory*> ordered;
  data.GetOrderedCategories(categories, ordered);
  const auto shows = std::find_if(ordered.begin(), ordered.end(), [&data](const CDovoRibbonCategory* category) {
    return category->IsVisible() && !data.IsCategoryHidden(*category);
  });
  if (shows == ordered.end() || *shows == bar.m_pActiveCategory) return;
  if (bar.m_pActiveCategory != nullptr) {
    bar.m_pActiveCategory->GetTab().m_bIsSelected = FALSE;
    bar.m_pActiveCategory->SetActive(FALSE);
  }
  bar.m_pActiveCategory = *shows;
  bar.m_pActiveCategory->GetTab().m_bIsSelected = TRUE;
  bar.m_pActiveCategory->SetActive(TRUE);
}

}  // namespace

CString CDovoRibbonBar::StateKey(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
  CString key;
  // A profile name is the full path of the frame's state section, as the control bar takes it.
  const CString path = MakeRegistryPath(kSection, lpszProfileName);
  if (uiIndex == static_cast<UINT>(-1)) {
    key.Format(_T("%sZAVRibbonBar-%d"), static_cast<LPCTSTR>(path), nBarID);
  } else {
    key.Format(_T("%sZAVRibbonBar-%d%x"), static_cast<LPCTSTR>(path), nBarID, uiIndex);
  }
  return key;
}

BOOL CDovoRibbonBar::SaveState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
  const int barId = nBarID == -1 ? GetDlgCtrlID() : nBarID;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  BOOL written = registry.CreateKey(StateKey(lpszProfileName, barId, uiIndex));
  if (written) {
    CDWordArray commands;
    for (const UINT command : m_QAToolbar.GetCommands()) commands.Add(command);
    written = registry.Write(kOnTopValue, static_cast<DWORD>(m_bQuickAccessToolbarOnTop)) &&
              registry.Write(kCommandsValue, commands) &&
              registry.Write(kMinimizedValue, static_cast<DWORD>(m_dwHideFlags & kMinimized));
    CString customization;
    if (written && m_bCustomizationEnabled && m_CustomizationData.SaveToXML(customization)) {
      written = registry.Write(kCustomizationValue, static_cast<LPCTSTR>(customization));
    }
  }
  // The bar's own state is saved even so; a value that could not be written
  // still makes the whole save a failure.
  const BOOL barSaved = CDovoControlBar::SaveState(lpszProfileName, nBarID, uiIndex);
  return written && barSaved;
}

BOOL CDovoRibbonBar::LoadState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
  const int barId = nBarID == -1 ? GetDlgCtrlID() : nBarID;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(StateKey(lpszProfileName, barId, uiIndex))) return FALSE;

  DWORD onTop = static_cast<DWORD>(m_bQuickAccessToolbarOnTop);
  if (registry.Read(kOnTopValue, onTop)) m_bQuickAccessToolbarOnTop = onTop != 0;
  if (!m_bQuickAccessToolbarOnTop && m_bReplaceFrameCaption) {
    m_nCaptionHeight = ::GetSystemMetrics(SM_CYCAPTION) + 1;
    if (CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled()) m_nCaptionHeight += GetFrameBorderHeight();
  }

  BYTE* data = nullptr;
  UINT size = 0;
  registry.Read(kCommandsValue, &data, &size);
  const std::unique_ptr<BYTE[]> owned(data);
  const std::vector<UINT> commands = ParseCommands(data, size);

  DWORD minimized = 0;
  registry.Read(kMinimizedValue, minimized);
  // A stored restored state leaves a minimized ribbon minimized.
  if (minimized != 0) {
    m_dwHideFlags |= kMinimized;
    if (m_pActiveCategory != nullptr) m_pActiveCategory->ShowElements(FALSE);
  }
  CString customization;
  registry.Read(kCustomizationValue, customization);
  if (m_bCustomizationEnabled && m_CustomizationData.LoadFromXML(customization)) ApplyLoadedCustomization(*this);
  // The toolbar keeps its customize button and defaults once it has them.
  if (m_QAToolbar.GetCustomizeButton() != nullptr) {
    m_QAToolbar.ReplaceCommands(commands);
  } else {
    m_QAToolbar.SetCommands(*this, commands);
  }
  RecalcLayout();
  return CDovoControlBar::LoadState(lpszProfileName, nBarID, uiIndex);
}
