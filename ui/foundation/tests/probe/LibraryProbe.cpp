// A module that carries the UI library, so that a test can start and end the
// library by loading and unloading it.
#include <afxwin.h>

#include "ui/foundation/DovoLibraryObjects.h"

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
}
