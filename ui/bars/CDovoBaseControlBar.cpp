/*
 * Creates a control bar, either as an ordinary window or from a dialog template, and keeps its
 * dock site, icons and stored visibility. CreateEx picks the way of creation and then finds the
 * frame the bar belongs to. LoadState and SaveState share StateKey, so both reach the same
 * registry key for the same arguments; Serialize carries visibility and alignment through an
 * archive instead. Loading by either way only notes the visibility in m_restoredVisible and does
 * not show or hide the window.
 */
#include <afxpriv.h>

#include "ui/bars/CDovoBaseControlBar.h"

#include <vector>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoRegistry.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/foundation/DovoRegistryPath.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr int kUnboundedLength = 32767;
constexpr wchar_t kSection[] = L"DOVOBaseControlBars";
constexpr wchar_t kVisibleValue[] = L"IsVisible";
// The one library window flag a bar keeps from before its creation.
constexpr DWORD kKeptExtStyle = 0x10000000;

// A copy of the dialog template whose window styles (the high word) are
// replaced; the dialog styles stay, as they say how the template reads on.
std::vector<BYTE> TemplateWithWindowStyle(LPCTSTR name, HINSTANCE& instance, DWORD style) {
  instance = AfxFindResourceHandle(name, RT_DIALOG);
  HRSRC resource = ::FindResource(instance, name, RT_DIALOG);
  HGLOBAL global = resource != nullptr ? ::LoadResource(instance, resource) : nullptr;
  const auto* bytes = static_cast<const BYTE*>(global != nullptr ? ::LockResource(global) : nullptr);
  const DWORD size = resource != nullptr ? ::SizeofResource(instance, resource) : 0;
  if (bytes == nullptr || size < sizeof(DLGTEMPLATE)) return {};
  std::vector<BYTE> copy(bytes, bytes + size);
  // An extended template starts with its version and the 0xFFFF signature.
  const bool extended = reinterpret_cast<const WORD*>(bytes)[1] == 0xFFFF;
  // The style follows 12 bytes of version, signature, help ID and extended style in an extended
  // template, and comes first in a plain one.
  const size_t offset = extended ? 12 : 0;
  if (copy.size() < offset + sizeof(DWORD)) return {};
  DWORD templateStyle = 0;
  memcpy(&templateStyle, copy.data() + offset, sizeof(templateStyle));
  // A template style of 0x80C800C4 with a window style of 0x50000000 gives 0x500000C4: popup and
  // caption go, the dialog bits stay.
  templateStyle = (templateStyle & 0xFFFF) | (style & 0xFFFF0000);
  memcpy(copy.data() + offset, &templateStyle, sizeof(templateStyle));
  return copy;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDovoBaseControlBar, CDovoWnd)

BEGIN_MESSAGE_MAP(CDovoBaseControlBar, CDovoWnd)
ON_WM_SETTINGCHANGE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_MESSAGE(WM_PRINT, OnPrint)
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_MESSAGE(WM_HELPHITTEST, OnHelpHitTest)
ON_MESSAGE(WM_INITDIALOG, OnInitDialog)
ON_MESSAGE(WM_SETICON, OnSetIcon)
END_MESSAGE_MAP()

CDovoBaseControlBar::~CDovoBaseControlBar() { DestroyBarIcons(); }

BOOL CDovoBaseControlBar::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                                   CWnd* parent, UINT id, DWORD behaviourStyle, CCreateContext* context) {
  // Set ahead of creation too, so that handlers running while the window is made can read it.
  m_bIsDlgControl = dynamic_cast<CDialog*>(parent) != nullptr;
  m_extStyle &= kKeptExtStyle;
  SetBarStyle(GetBarStyle() | style);
  SetBehaviourStyle(behaviourStyle);
  const BOOL created = m_dialogTemplate != nullptr
                           ? CreateFromTemplate(style, parent, id)
                           : CWnd::CreateEx(exStyle, className, windowName, style, rect, parent, id, context);
  if (!created) return FALSE;
  // A parent that is no frame leads to the nearest frame above it.
  m_dockSite = dynamic_cast<CFrameWnd*>(parent);
  if (m_dockSite == nullptr && parent != nullptr) m_dockSite = parent->GetParentFrame();
  m_bIsDlgControl = dynamic_cast<CDialog*>(parent) != nullptr;
  return TRUE;
}

BOOL CDovoBaseControlBar::CreateFromTemplate(DWORD style, CWnd* parent, UINT id) {
  CREATESTRUCT cs{};
  cs.style = style | WS_CHILD;
  cs.hwndParent = parent->GetSafeHwnd();
  cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id));
  // Lets a derived class change the style or refuse the window; of its changes, only cs.style
  // reaches the template.
  if (!PreCreateWindow(cs)) return FALSE;
  HINSTANCE instance = nullptr;
  std::vector<BYTE> dialog = TemplateWithWindowStyle(m_dialogTemplate, instance, cs.style);
  if (dialog.empty()) return FALSE;
  if (!CreateDlgIndirect(reinterpret_cast<LPCDLGTEMPLATE>(dialog.data()), parent, instance)) return FALSE;
  // A dialog template carries no control ID for the dialog itself, and StateKey falls back on this
  // ID.
  SetDlgCtrlID(static_cast<int>(id));
  CRect window;
  GetWindowRect(window);
  m_templateSize = window.Size();
  return TRUE;
}

void CDovoBaseControlBar::OnSettingChange(UINT flags, LPCTSTR section) {
  CDovoWnd::OnSettingChange(flags, section);
  dovoGlobalData.UpdateSysMetrics();
}

CDovoMiniFrameWnd* CDovoBaseControlBar::GetParentMiniFrame() const {
  for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent()) {
    if (auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(parent)) return frame;
  }
  return nullptr;
}

CSize CDovoBaseControlBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
  if (!stretch) return CSize(0, 0);
  // Stretching asks for 32767 along the bar and 0 across it.
  return horizontal ? CSize(kUnboundedLength, 0) : CSize(0, kUnboundedLength);
}

HICON CDovoBaseControlBar::GetBarIcon(BOOL large) {
  auto icon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, large ? ICON_BIG : ICON_SMALL));
  if (!CDovoVisualManager::GetInstance()->IsMakeOwnBarIcons()) return icon;
  // The copy is made once and belongs to the bar, so callers must not destroy it. Without an icon
  // to copy, it stays null and the next call tries again.
  HICON& copy = large ? m_largeIcon : m_smallIcon;
  if (copy == nullptr && icon != nullptr) {
    const int size = ::GetSystemMetrics(large ? SM_CXICON : SM_CXSMICON);
    copy = static_cast<HICON>(::CopyImage(icon, IMAGE_ICON, size, size, 0));
  }
  return copy;
}

void CDovoBaseControlBar::DestroyBarIcons() {
  // Clearing the handles lets GetBarIcon make new copies and keeps the destructor from destroying
  // them twice.
  for (HICON* icon : {&m_smallIcon, &m_largeIcon}) {
    if (*icon != nullptr) ::DestroyIcon(*icon);
    *icon = nullptr;
  }
}

CString CDovoBaseControlBar::StateKey(LPCTSTR profileName, int id, UINT subId) const {
  const CString path = MakeRegistryPath(kSection, profileName);
  if (path.IsEmpty()) return path;
  // Needs the window to exist, as the ID is read from it.
  if (id == -1) id = GetDlgCtrlID();
  CString key;
  if (subId == static_cast<UINT>(-1)) {
    key.Format(L"%sDOVOBaseControlBar-%d", static_cast<LPCTSTR>(path), id);
  } else {
    // The sub ID is in hexadecimal: ID 100 with sub ID 26 ends in -1001a.
    key.Format(L"%sDOVOBaseControlBar-%d%x", static_cast<LPCTSTR>(path), id, subId);
  }
  return key;
}

BOOL CDovoBaseControlBar::LoadState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = StateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(key)) return FALSE;
  DWORD visible = 0;
  // A key without the value still counts as loaded and leaves m_restoredVisible as it was.
  if (registry.Read(kVisibleValue, visible)) m_restoredVisible = visible != 0;
  m_stateLoaded = TRUE;
  DestroyBarIcons();
  return TRUE;
}

BOOL CDovoBaseControlBar::SaveState(LPCTSTR profileName, int id, UINT subId) {
  const CString key = StateKey(profileName, id, subId);
  if (key.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  // The value is written only once the key exists; either failure gives FALSE.
  return registry.CreateKey(key) && registry.Write(kVisibleValue, static_cast<DWORD>(IsVisible()));
}

void CDovoBaseControlBar::Serialize(CArchive& ar) {
  CDovoWnd::Serialize(ar);
  if (ar.IsStoring()) {
    // The reading side below must take the two DWORDs in this order.
    ar << static_cast<DWORD>(m_dwBarStyle & CBRS_ALIGN_ANY) << static_cast<DWORD>(IsVisible());
    return;
  }
  DWORD alignment = 0;
  DWORD visible = 0;
  ar >> alignment >> visible;
  // The word is stored state: only alignment bits come from it.
  m_dwBarStyle |= alignment & CBRS_ALIGN_ANY;
  m_restoredVisible = visible != 0;
}
