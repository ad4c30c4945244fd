// A module that carries the UI library, so that a test can start and end the
// library by loading and unloading it.
#include <afxwin.h>

#include <string>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/DovoLibraryObjects.h"
#include "ui/foundation/DovoUILibraryCleanUps.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// A bar with nothing to keep, for the menu hash to file.
class EmptyBar : public CObject {
 public:
  void Serialize(CArchive&) override {}
};

// Reaches the image strips all toolbars share.
class SharedStrips : public CDovoToolBar {
 public:
  using CDovoToolBar::SharedImages;
};

constexpr UINT kCountedCommand = 100;

// What each step of the clean-up finds of the steps before it.
std::string stepsSeen;
HMENU filedMenu = nullptr;

void NoteWhatIsLeft(const char* step) {
  EmptyBar bar;
  stepsSeen += step;
  stepsSeen += dovoGlobalData.m_fontMain.GetSafeHandle() != nullptr ? " fonts" : "";
  stepsSeen += dovoMenuHash.LoadMenuBar(filedMenu, bar) ? " menus" : "";
  stepsSeen += GetCmdMgr()->GetCmdImage(100, FALSE) != -1 ? " images" : "";
  stepsSeen += SharedStrips::SharedImages().normal.GetCount() > 0 ? " strips" : "";
  stepsSeen += CDovoToolBar::m_UsageCount.IsFrequentlyUsedCmd(kCountedCommand) ? " counts" : "";
  stepsSeen += CDovoVisualManager::GetCurrentInstance() != nullptr ? " look" : "";
  stepsSeen += "; ";
}

// A strip with one image, as a toolbar's loaded buttons leave it.
void FillStrip(CDovoToolBarImages& strip) {
  strip.SetImageSize(CSize(4, 4));
  HBITMAP image = ::CreateBitmap(4, 4, 1, 32, nullptr);
  strip.AddImage(image);
  ::DeleteObject(image);
}

}  // namespace

extern "C" {

// Uses the library's objects the way a program does in its first moments:
// a strip of its own and a drawing through the glyphs' strips.
__declspec(dllexport) BOOL DovoProbeUseLibrary(HDC dc) {
  CDovoToolBarImages strip;
  strip.SetImageSize(CSize(4, 4));
  CDovoGlyphImages::SetVariantColor(CDovoGlyphImages::kGray, RGB(10, 20, 30));
  CDC* drawing = CDC::FromHandle(dc);
  CDovoGlyphImages::Draw(drawing, 0, CPoint(0, 0), CDovoGlyphImages::kGray);
  return dovoGlobalData.m_fontMain.GetSafeHandle() != nullptr && GetCmdMgr() != nullptr;
}

__declspec(dllexport) BOOL DovoProbeIsClassRegistered(LPCWSTR name) { return CRuntimeClass::FromName(name) != nullptr; }

__declspec(dllexport) void DovoProbeCleanUp() { CleanUpUILibrary(); }

// Fills what the clean-up must empty, cleans up and tells what is left:
// 2 command images, 4 a menu's file in the menu hash; 8 when they could
// not be filled first.
__declspec(dllexport) int DovoProbeWhatCleanUpLeaves() {
  GetCmdMgr()->SetCmdImage(100, 3, FALSE);
  EmptyBar bar;
  HMENU menu = ::CreateMenu();
  dovoMenuHash.SaveMenuBar(menu, bar, 1);
  const BOOL filled = GetCmdMgr()->GetCmdImage(100, FALSE) == 3 && dovoMenuHash.LoadMenuBar(menu, bar);
  CleanUpUILibrary();
  int left = filled ? 0 : 8;
  if (GetCmdMgr()->GetCmdImage(100, FALSE) != -1) left |= 2;
  if (dovoMenuHash.LoadMenuBar(menu, bar)) left |= 4;
  ::DestroyMenu(menu);
  return left;
}

// Runs the clean-up with a clean-up of each step of the libraries built on
// this one, which note what they find left:
// "<step> fonts menus images strips counts look; ".
__declspec(dllexport) int DovoProbeCleanUpSteps(char* seen, int size) {
  GetCmdMgr()->SetCmdImage(100, 3, FALSE);
  FillStrip(SharedStrips::SharedImages().normal);
  CDovoToolBar::AddCommandUsage(kCountedCommand);
  CDovoVisualManager::GetInstance();
  EmptyBar bar;
  filedMenu = ::CreateMenu();
  dovoMenuHash.SaveMenuBar(filedMenu, bar, 1);
  DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLook, [] { NoteWhatIsLeft("look"); });
  DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kToolBars, [] { NoteWhatIsLeft("toolbars"); });
  DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLibraryObjects, [] { NoteWhatIsLeft("objects"); });
  stepsSeen.clear();
  CleanUpUILibrary();
  ::DestroyMenu(filedMenu);
  const int length = static_cast<int>(stepsSeen.size());
  if (length >= size) return -1;
  stepsSeen.copy(seen, length);
  seen[length] = 0;
  return length;
}
}
