/*
 * Builds and holds the content of a tasks pane: the pane owns pages and groups, and a group points
 * at its page and owns its tasks. OnCreate adds a page named after the caption, then makes the
 * toolbar, fonts and scroll bar; adding a group or a task appends to the lists and calls
 * UpdatePane. Metrics left at -1 come from the current look, and the derived fonts follow
 * WM_SETFONT. OnUpdateCmdUI walks the groups of all pages and asks the command target for the
 * state of each task with an updatable command.
 */
#include "ui/docking/CDovoTasksPane.h"

#include <commdlg.h>

#include <algorithm>

#include "ui/docking/CDovoTaskCmdUI.h"
#include "ui/foundation/CDovoGestureConfig.h"
#include "ui/foundation/CDovoGestureManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoTasksPane, CDovoDockingControlBar)

namespace {

constexpr UINT kDefaultCaptionID = 17019;

CString LoadLibraryString(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Id 0 marks labels, separators and hosted windows, which have no command to ask about. Both ends
// of the middle range are excluded: 0xEFFF and 0xF1F1 pass, 0xF000 and 0xF1F0 do not, nor does
// 0xFF00 or above.
BOOL IsUpdatableCommand(UINT id) { return id != 0 && !(id >= 0xF000 && id <= 0xF1F0) && id < 0xFF00; }

BOOL IsUserToolCommand(UINT id) {
  const CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  return tools != nullptr && id >= tools->GetFirstToolCmd() && id <= tools->GetLastToolCmd();
}

// Only -1 means unset, so 0 is a real choice: OwnOr(0, 12) gives 0 and OwnOr(-1, 12) gives 12.
int OwnOr(int own, int look) { return own == -1 ? look : own; }

}  // namespace

BEGIN_MESSAGE_MAP(CDovoTasksPane, CDovoDockingControlBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_CANCELMODE()
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SETTINGCHANGE()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedCaptionTip)
ON_COMMAND(CDovoTasksPaneToolBar::kBack, OnBack)
ON_COMMAND(CDovoTasksPaneToolBar::kForward, OnForward)
ON_COMMAND(CDovoTasksPaneToolBar::kHome, OnHome)
ON_COMMAND(CDovoTasksPaneToolBar::kClose, OnClose)
ON_COMMAND(CDovoTasksPaneToolBar::kOtherPage, OnOtherPage)
ON_UPDATE_COMMAND_UI(CDovoTasksPaneToolBar::kBack, OnUpdateBack)
ON_UPDATE_COMMAND_UI(CDovoTasksPaneToolBar::kForward, OnUpdateForward)
ON_UPDATE_COMMAND_UI(CDovoTasksPaneToolBar::kClose, OnUpdateClose)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDovoTasksPane::CDovoTasksPane()
    : m_scrollButtonHeight(CDovoGlyphImages::Size().cy + 2), m_animationEnabled(!dovoGlobalData.m_remoteSession) {}

CDovoTasksPane::~CDovoTasksPane() = default;

int CDovoTasksPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoDockingControlBar::OnCreate(lpCreateStruct) == -1) return -1;
  CString text;
  GetWindowText(text);
  m_caption = text.IsEmpty() ? LoadLibraryString(kDefaultCaptionID) : text;
  // From here on at least one page exists, which AddGroup needs for its fallback to page 0.
  AddPage(m_caption);
  SetCaption(m_caption);
  if (!CreateNavigationToolBar()) return -1;
  CreateFonts();
  if (!m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, kScrollBarID)) return -1;
  if (m_useScrollButtons) {
    CDovoGestureConfig config;
    config.EnablePan(TRUE, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA);
    dovoGestureManager.SetGestureConfig(GetSafeHwnd(), config);
  }
  return 0;
}

void CDovoTasksPane::OnDestroy() {
  // These raw pointers aim into m_groups, which owns the elements; they are nulled first so that
  // nothing run later in the teardown can follow one to a freed task or group.
  m_hotTask = m_pressedTask = m_focusedTask = nullptr;
  m_hotCaption = m_pressedCaption = m_focusedCaption = m_animatedGroup = nullptr;
  m_groups.clear();
  CDovoDockingControlBar::OnDestroy();
}

// --- Pages, groups and tasks ---

int CDovoTasksPane::AddPage(LPCTSTR lpszName) {
  m_pages.push_back(std::make_unique<CDovoTasksPanePage>(lpszName, this));
  RebuildPagesMenu();
  return GetPageCount() - 1;
}

CDovoTasksPanePage* CDovoTasksPane::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)].get() : nullptr;
}

int CDovoTasksPane::AddGroup(int page, LPCTSTR lpszCaption, BOOL bBottom, BOOL bSpecial, HICON hIcon) {
  CDovoTasksPanePage* owner = GetPage(page);
  if (owner == nullptr) owner = GetPage(0);
  auto group = std::make_unique<CDovoTasksPaneGroup>(owner, lpszCaption);
  group->m_pPane = this;
  group->m_bIsBottom = bBottom;
  group->m_bIsSpecial = bSpecial;
  group->m_hIcon = hIcon;
  if (hIcon != nullptr) {
    ICONINFO info{};
    if (::GetIconInfo(hIcon, &info)) {
      BITMAP bitmap{};
      const HBITMAP shape = info.hbmColor != nullptr ? info.hbmColor : info.hbmMask;
      if (::GetObject(shape, sizeof(bitmap), &bitmap) != 0) {
        // An icon without a colour bitmap keeps its AND and XOR masks stacked in one bitmap, twice
        // the icon's height: a 32 by 64 mask is a 32 by 32 icon.
        group->m_sizeIcon = CSize(bitmap.bmWidth, info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2);
      }
      // GetIconInfo makes these bitmaps for the caller, so each group with an icon would leak them
      // without this.
      if (info.hbmColor != nullptr) ::DeleteObject(info.hbmColor);
      if (info.hbmMask != nullptr) ::DeleteObject(info.hbmMask);
    }
  }
  m_groups.push_back(std::move(group));
  UpdatePane();
  return GetGroupCount() - 1;
}

int CDovoTasksPane::AddTask(int group, LPCTSTR lpszName, int nIcon, UINT uiCommandID, DWORD_PTR dwUserData) {
  CDovoTasksPaneGroup* owner = GetGroup(group);
  if (owner == nullptr) return -1;
  owner->m_tasks.push_back(std::make_unique<CDovoTasksPaneTask>(owner, lpszName, nIcon, uiCommandID, dwUserData));
  UpdatePane();
  return static_cast<int>(owner->m_tasks.size()) - 1;
}

int CDovoTasksPane::AddLabel(int group, LPCTSTR lpszName, int nIcon, BOOL bBold) {
  const int index = AddTask(group, lpszName, nIcon, 0);
  if (index >= 0) GetTask(group, index)->m_bIsBold = bBold;
  return index;
}

int CDovoTasksPane::AddSeparator(int group) {
  const int index = AddTask(group, _T(""), -1, 0);
  if (index >= 0) {
    GetTask(group, index)->m_bIsSeparator = TRUE;
    // AddTask updated the pane while this was still a plain task with an empty name, so the change
    // of kind needs another update.
    UpdatePane();
  }
  return index;
}

int CDovoTasksPane::AddWindow(int group, HWND hwndTask, int height, BOOL bVisible) {
  CDovoTasksPaneGroup* owner = GetGroup(group);
  if (owner == nullptr) return -1;
  owner->m_tasks.push_back(std::make_unique<CDovoTasksPaneTask>(owner, _T(""), -1, 0, 0, hwndTask, height));
  owner->m_tasks.back()->m_bVisible = bVisible;
  UpdatePane();
  return static_cast<int>(owner->m_tasks.size()) - 1;
}

// The pane keeps ownership of the result; its address holds while further groups are added, since
// the list stores pointers and not groups.
CDovoTasksPaneGroup* CDovoTasksPane::GetGroup(int index) const {
  return index >= 0 && index < GetGroupCount() ? m_groups[static_cast<size_t>(index)].get() : nullptr;
}

CDovoTasksPaneTask* CDovoTasksPane::GetTask(int group, int task) const {
  const CDovoTasksPaneGroup* owner = GetGroup(group);
  if (owner == nullptr || task < 0 || task >= static_cast<int>(owner->m_tasks.size())) return nullptr;
  return owner->m_tasks[static_cast<size_t>(task)].get();
}

BOOL CDovoTasksPane::GetWindowTaskLocation(HWND hwnd, int& group, int& task) const {
  for (int g = 0; g < GetGroupCount(); ++g) {
    const auto& tasks = m_groups[static_cast<size_t>(g)]->m_tasks;
    for (size_t t = 0; t < tasks.size(); ++t) {
      if (tasks[t]->m_hwndTask != hwnd) continue;
      group = g;
      task = static_cast<int>(t);
      return TRUE;
    }
  }
  // A miss overwrites both outputs, so indices from an earlier search do not survive it, and
  // GetTask answers null for them.
  group = task = -1;
  return FALSE;
}

void CDovoTasksPane::SetIconsList(HIMAGELIST images) {
  m_taskImages.DeleteImageList();
  m_iconSize = CSize(0, 0);
  if (images == nullptr) return;
  // Makes a copy, so the caller still owns the list passed in. The old list has to be gone by now,
  // as Create attaches a new handle.
  m_taskImages.Create(CImageList::FromHandle(images));
  int width = 0, height = 0;
  ::ImageList_GetIconSize(m_taskImages.GetSafeHandle(), &width, &height);
  m_iconSize = CSize(width, height);
  UpdatePane();
}

std::vector<CDovoTasksPaneGroup*> CDovoTasksPane::GetActiveGroups() const {
  std::vector<CDovoTasksPaneGroup*> groups;
  const CDovoTasksPanePage* page = GetPage(m_history.GetActivePage());
  for (const auto& group : m_groups) {
    if (group->m_pPage == page) groups.push_back(group.get());
  }
  return groups;
}

BOOL CDovoTasksPane::GetRecentFileTitle(const CStringArray& paths, int index, CString& title) const {
  const CString& path = paths[index];
  if (path.IsEmpty()) return FALSE;
  TCHAR buffer[512] = {};
  // Zero is success; a buffer too small gives a positive value and a bad name a negative one, and
  // in both cases `title` stays as it was.
  if (::GetFileTitle(path, buffer, 512) != 0) return FALSE;
  title = buffer;
  return TRUE;
}

// --- Caption and fonts ---

void CDovoTasksPane::SetCaption(LPCTSTR lpszText) {
  m_caption = lpszText;
  // Comes back through OnSetText, which stores a non-empty text again; without a window the line
  // above has already kept it.
  if (GetSafeHwnd() != nullptr) SetWindowText(lpszText);
  UpdateCaption();
}

LRESULT CDovoTasksPane::OnSetText(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CDovoDockingControlBar::OnSetText(wParam, lParam);
  const LPCTSTR text = reinterpret_cast<LPCTSTR>(lParam);
  if (text != nullptr && *text != 0) {
    m_caption = text;
  } else {
    // No text, as the creation of a pane without one sets it: the pane
    // keeps showing its caption.
    UpdateCaption();
  }
  return result;
}

LRESULT CDovoTasksPane::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  m_font = reinterpret_cast<HFONT>(wParam);
  // The bold and underlined fonts must match the new one before the tasks are laid out again.
  CreateFonts();
  AdjustLayout();
  RepositionTasks(FALSE);
  return 0;
}

LRESULT CDovoTasksPane::OnGetFont(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // Null would tell the sender that the system font is in use, so an unset font is answered with
  // the stock one.
  return reinterpret_cast<LRESULT>(m_font != nullptr ? m_font : ::GetStockObject(DEFAULT_GUI_FONT));
}

// Returns the font that was selected before, which the caller selects back when done. The CFont
// may be one of MFC's temporary objects, so it is not to be stored.
CFont* CDovoTasksPane::SelectTaskFont(CDC* pDC) {
  const HGDIOBJ font = m_font != nullptr ? m_font : ::GetStockObject(DEFAULT_GUI_FONT);
  return CFont::FromHandle(static_cast<HFONT>(::SelectObject(pDC->GetSafeHdc(), font)));
}

void CDovoTasksPane::CreateFonts() {
  // WM_SETFONT runs this again, and a CFont must let go of its old handle before it can take a new
  // one.
  m_boldFont.DeleteObject();
  m_boldUnderlineFont.DeleteObject();
  m_underlineFont.DeleteObject();
  LOGFONT logFont{};
  const HGDIOBJ font = m_font != nullptr ? m_font : ::GetStockObject(DEFAULT_GUI_FONT);
  ::GetObject(font, sizeof(logFont), &logFont);
  // One LOGFONT is altered step by step, so the order counts: bold, then bold with underline, then
  // normal weight with the underline kept.
  logFont.lfWeight = FW_BOLD;
  m_boldFont.CreateFontIndirect(&logFont);
  logFont.lfUnderline = TRUE;
  m_boldUnderlineFont.CreateFontIndirect(&logFont);
  logFont.lfWeight = FW_NORMAL;
  m_underlineFont.CreateFontIndirect(&logFont);
}

void CDovoTasksPane::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
  CDovoDockingControlBar::OnSettingChange(uFlags, lpszSection);
  AdjustLayout();
  RepositionTasks(FALSE);
}

void CDovoTasksPane::EnableScrollButtons(BOOL enable) {
  m_useScrollButtons = enable;
  if (enable || GetSafeHwnd() == nullptr) return;
  CDovoGestureConfig config;
  config.EnablePan(FALSE, 0);
  dovoGestureManager.SetGestureConfig(GetSafeHwnd(), config);
}

TasksPaneMetrics CDovoTasksPane::GetMetrics() const {
  const CDovoVisualManager& look = *CDovoVisualManager::GetInstance();
  TasksPaneMetrics metrics;
  metrics.vertMargin = OwnOr(m_nVertMargin, look.m_nTasksPaneVertMargin);
  metrics.horzMargin = OwnOr(m_nHorzMargin, look.m_nTasksPaneHorzMargin);
  metrics.groupSpacing = OwnOr(m_nGroupVertOffset, look.m_nTasksGroupVertOffset);
  metrics.groupCaptionHeight = OwnOr(m_nGroupCaptionHeight, look.m_nTasksGroupCaptionHeight);
  metrics.groupCaptionIndent = OwnOr(m_nGroupCaptionHorzOffset, look.m_nTasksGroupCaptionHorzOffset);
  metrics.groupCaptionExtraHeight = OwnOr(m_nGroupCaptionVertOffset, look.m_nTasksGroupCaptionVertOffset);
  metrics.taskMinHeight = OwnOr(m_nTaskMinHeight, look.m_nTasksHorzOffset);
  metrics.taskExtraSpace = OwnOr(m_nTaskExtraOffset, look.m_nTasksVertOffset);
  metrics.taskIndent = OwnOr(m_nTasksHorzOffset, look.m_nTasksGroupHorzMargin);
  metrics.iconTextGap = OwnOr(m_nTasksIconHorzOffset, look.m_nTasksIconHorzOffset);
  metrics.taskSpacing = OwnOr(m_nTasksIconVertOffset, look.m_nTasksIconVertOffset);
  return metrics;
}

// --- Commands ---

void CDovoTasksPane::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  // One object serves all tasks. DoUpdate clears m_bEnableChanged itself before each request, so
  // one task's answer does not carry over to the next.
  CDovoTaskCmdUI state;
  state.m_pOther = this;
  state.m_nIndexMax = static_cast<UINT>(GetGroupCount());
  for (int group = 0; group < GetGroupCount(); ++group) {
    state.m_nIndex = static_cast<UINT>(group);
    for (const auto& task : m_groups[static_cast<size_t>(group)]->m_tasks) {
      const UINT id = task->m_uiCommandID;
      if (!IsUpdatableCommand(id)) continue;
      // Together with m_nIndex this tells CDovoTaskCmdUI which tasks to change, so both must be
      // set before DoUpdate. If a group has the command twice, the first request updates both
      // tasks, and a second with the same answer finds nothing to change.
      state.m_nID = id;
      // User tools have no handlers of their own; every other task keeps
      // the caller's rule.
      state.DoUpdate(pTarget, IsUserToolCommand(id) ? FALSE : bDisableIfNoHndler);
    }
  }
  CDovoDockingControlBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
}
