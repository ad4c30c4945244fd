/*
 * Sets up, reloads and releases the library's shared system state. The constructor reads the
 * Windows version first, then colours, optional functions, fonts and metrics, since later steps
 * test the version flags. Resume looks the functions up again before it notifies styles and looks.
 * CleanUp frees modules, fonts and COM use, and runs both from CleanUpUILibrary and from the
 * destructor.
 */
#include "ui/foundation/CDovoGlobalData.h"

#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoGestureManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoSystemLibrary.h"
#include "ui/foundation/DovoUILibraryCleanUps.h"
#include "ui/foundation/DovoUILibraryEvents.h"

namespace {

// The five values share the primary language 0x04 in their low ten bits and differ in the
// sublanguage. The whole LCID is compared, so one with a sort order in its upper word, such as
// 0x00020804, does not match.
BOOL IsChineseLocale(LCID locale) {
  switch (locale) {
    case 0x0404:
    case 0x0804:
    case 0x0C04:
    case 0x1004:
    case 0x1404:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

CDovoGlobalData::CDovoGlobalData() {
  // Must come first: UpdateSysColors already uses the version flags to choose gradient and link
  // colours.
  ReadVersion();
  m_taskbarEdgesRead = FALSE;
  m_taskbarAutoHideEdges = 0;
  m_scaleImagesByDpi = TRUE;
  m_hbrSysBtnHighlight = m_hbrSysBtnShadow = m_hbrSysWindow = nullptr;

  UpdateSysColors();
  LoadThemeFunctions();
  LoadUser32Functions();
  LoadDwmFunctions();

  m_cursorSplitHorz = m_cursorSplitVert = m_cursorHand = m_cursorMove = nullptr;
  m_cursorTabGroupA = m_cursorTabGroupB = m_cursorCalendar = nullptr;
  m_cursorColumnDrag = m_cursorNoDrop = nullptr;
  m_iconUserTool = m_iconLink = m_iconColorMenu = m_iconApplication = nullptr;

  m_chineseLocale = m_isVistaPlus && IsChineseLocale(::GetSystemDefaultLCID());

  m_updatingMetrics = FALSE;
  UpdateFonts();
  UpdateSysMetrics();

  m_layoutRTL = 0;
  m_dragFrameWidth = 4;
  m_dragFrameWidthAlt = 3;
  m_autoHideToolBarGap = 14;
  m_autoHideStartMargin = 4;
  m_maxDockedPercent = 50;
  m_maxTipWidth = -1;
  // The real values come with the next UpdateSysColors, which every look's
  // constructor performs.
  m_highContrastBlack = m_highContrastWhite = FALSE;
  m_highColorImages = TRUE;
  m_dialogsUseLook = FALSE;
  m_accessibilitySupport = FALSE;
  m_pfnNotifyWinEvent = nullptr;
  // Has to follow LoadUser32Functions, because the lookup goes through m_moduleUser32. Where it
  // fails, the FALSE set above stays.
  EnableAccessibilitySupport(TRUE);

  m_comCtlVersion = 0xFFFFFFFF;
  m_taskbarList = nullptr;
  m_comInitializedHere = FALSE;
  m_ribbonMenuTooltips = TRUE;
  m_windowShadows = !m_isWin9x && !m_isNT4;
}

CDovoGlobalData::~CDovoGlobalData() { CleanUp(); }

// If the version call fails, the zeroed structure leaves every flag FALSE. The "Plus" flags are
// cumulative: version 6.1 sets those for 2000, XP, Vista and 7, but not the one for 8.
void CDovoGlobalData::ReadVersion() {
  OSVERSIONINFOW version = {};
  version.dwOSVersionInfoSize = sizeof(version);
  ::GetVersionExW(&version);
  const DWORD major = version.dwMajorVersion;
  const DWORD minor = version.dwMinorVersion;
  const BOOL nt = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
  m_isNT4 = nt && major < 5;
  m_isWin9x = version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
  m_isWin2000Plus = nt && major >= 5;
  m_isXPPlus = major > 5 || (major == 5 && minor >= 1);
  m_isVistaPlus = major >= 6;
  m_isWin7Plus = major > 6 || (major == 6 && minor >= 1);
  m_isWin8Plus = major > 6 || (major == 6 && minor >= 2);
  // Version 4.10 passes and 4.0 does not; NT 4 is excluded whatever its minor number.
  m_layeredWindowsSupported = (major > 4 || (major == 4 && minor > 0)) && !m_isNT4;
  m_remoteSession = m_isWin2000Plus && ::GetSystemMetrics(SM_REMOTESESSION) != 0;
}

// A FALSE return leaves m_accessibilitySupport as it was. Disabling keeps the function pointer and
// only clears the flag.
BOOL CDovoGlobalData::EnableAccessibilitySupport(BOOL enable) {
  if (!m_isWin2000Plus) return FALSE;
  if (enable) {
    if (m_moduleUser32 == nullptr) {
      m_pfnNotifyWinEvent = nullptr;
      return FALSE;
    }
    DovoLookUpFunction(m_moduleUser32, "NotifyWinEvent", m_pfnNotifyWinEvent);
  }
  m_accessibilitySupport = enable;
  return TRUE;
}

BOOL CDovoGlobalData::Resume() {
  m_iconApplication = ::LoadIconW(nullptr, IDI_APPLICATION);
  LoadThemeFunctions();
  LoadUser32Functions();
  LoadDwmFunctions();
  if (m_accessibilitySupport) {
    // Cleared first so that no pointer from before the suspension survives if the lookup cannot be
    // made.
    m_pfnNotifyWinEvent = nullptr;
    EnableAccessibilitySupport(TRUE);
  }
  dovoGestureManager.LoadFunctions();
  dovoGestureManager.LoadPanningFunctions();
  CDovoToolBarImages::LoadBlendFunctions();
  // Raised last, so that the receivers find the functions already reloaded.
  DovoRaiseUILibraryEvent(DovoUILibraryEvent::kResumeStyles);
  DovoRaiseUILibraryEvent(DovoUILibraryEvent::kResumeLook);
  return TRUE;
}

void CDovoGlobalData::CleanUp() {
  m_brushLight.DeleteObject();
  m_fontMain.DeleteObject();
  m_fontMainBold.DeleteObject();
  m_fontMainUnderline.DeleteObject();
  m_fontVertDown.DeleteObject();
  m_fontVertUp.DeleteObject();
  m_fontTip.DeleteObject();
  // Works on the addresses of the fields, so each one is nulled after its module is freed and a
  // second CleanUp skips it.
  for (HMODULE* module : {&m_moduleUxTheme, &m_moduleUser32, &m_moduleDwm}) {
    if (*module != nullptr) ::FreeLibrary(*module);
    *module = nullptr;
  }
  // Every entry point goes with its module, so a late caller gets the
  // fallback instead of a call into a freed library.
  ClearEntryPoints();
  // The taskbar object is a COM object and must be released before COM is shut down below.
  ReleaseTaskbarList();
  if (m_comInitializedHere) {
    ::CoUninitialize();
    m_comInitializedHere = FALSE;
  }
}

// The clean-up steps are interleaved with the direct calls: library objects go before the global
// data, toolbars before the toolbar images, and the look goes last.
void CleanUpUILibrary() {
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kLibraryObjects);
  dovoGlobalData.CleanUp();
  dovoMenuHash.CleanUp();
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kToolBars);
  CDovoToolBarImages::CleanUp();
  CDovoGlyphImages::CleanUp();
  GetCmdMgr()->CleanUp();
  CDovoKeyboardManager::CleanUp();
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kLook);
}
