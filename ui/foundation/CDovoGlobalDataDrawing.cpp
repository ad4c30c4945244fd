/*
 * Registers window classes on demand and paints parent backgrounds, text and icons through theme
 * functions found at run time. The drawing methods test their function pointer first and use a
 * plain drawing call or a message to the parent when it is null. The two glass methods also ask
 * DwmIsCompositionEnabled on each call, and their return value tells which path was taken.
 */
#include "ui/foundation/CDovoGlobalData.h"

#include <commctrl.h>

#include <vector>

// The name holds everything that sets the class apart, so equal settings share one class. With
// prefix "Dovo", instance 0x400000 and cursor 0x10003 it is Dovo:400000:8:10003:10, as CS_DBLCLKS
// is 8 and COLOR_BTNFACE + 1 is 16.
CString CDovoGlobalData::RegisterWindowClass(LPCTSTR prefix) {
  const HINSTANCE instance = AfxGetInstanceHandle();
  const HCURSOR cursor = ::LoadCursorW(nullptr, IDC_ARROW);
  const HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // Handles in full: a 64-bit module can load above 4 GB.
  const auto value = [](const void* handle) { return static_cast<ULONGLONG>(reinterpret_cast<UINT_PTR>(handle)); };
  CString name;
  name.Format(L"%s:%I64x:%x:%I64x:%I64x", prefix, value(instance), CS_DBLCLKS, value(cursor), value(background));
  WNDCLASSW known = {};
  // Registering the same name twice in a module fails and would end in the exception below, so an
  // existing class is reused.
  if (::GetClassInfoW(instance, name, &known)) return name;
  WNDCLASSW windowClass = {};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = cursor;
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  if (!::RegisterClassW(&windowClass)) AfxThrowResourceException();
  return name;
}

BOOL CDovoGlobalData::DrawParentBackground(CWnd* window, CDC* dc, LPRECT clip) {
  if (AfxGetSafeHwnd(window) == nullptr) return FALSE;
  // The caller's clip stays in force during the call and is back afterwards.
  CRgn callerClip;
  // GetClipRgn needs an existing region to fill, and returns 1 only when the DC has a clip.
  callerClip.CreateRectRgn(0, 0, 0, 0);
  const bool callerClipped = ::GetClipRgn(dc->GetSafeHdc(), callerClip) == 1;
  if (clip != nullptr) {
    // Regions are in device units, the rectangle in the DC's logical ones.
    CRect device(clip);
    dc->LPtoDP(&device);
    device.NormalizeRect();
    CRgn clipRegion;
    clipRegion.CreateRectRgnIndirect(&device);
    if (callerClipped) clipRegion.CombineRgn(&clipRegion, &callerClip, RGN_AND);
    dc->SelectClipRgn(&clipRegion);
  }
  BOOL drawn = FALSE;
  if (m_pfnDrawThemeParentBackground != nullptr) {
    drawn = m_pfnDrawThemeParentBackground(window->GetSafeHwnd(), dc->GetSafeHdc(), clip) == S_OK;
  }
  CWnd* parent = window->GetParent();
  if (!drawn && parent != nullptr) {
    CPoint origin(0, 0);
    window->MapWindowPoints(parent, &origin, 1);
    // The parent paints in its own coordinates. For a window at (10, 20) in its parent the origin
    // moves by (10, 20), so that the parent's point (10, 20) lands on the window's corner.
    const CPoint previous = dc->OffsetWindowOrg(origin.x, origin.y);
    drawn = static_cast<BOOL>(parent->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc->GetSafeHdc())));
    dc->SetWindowOrg(previous);
  }
  ::SelectClipRgn(dc->GetSafeHdc(), callerClipped ? static_cast<HRGN>(callerClip) : nullptr);
  return drawn;
}

BOOL CDovoGlobalData::DrawTextOnGlass(HTHEME theme, CDC* dc, int part, int state, const CString& text, CRect rect,
                                      DWORD format, int glowSize, COLORREF color) {
  if (theme == nullptr || m_pfnDrawThemeTextEx == nullptr || !DwmIsCompositionEnabled()) {
    dc->DrawText(text, text.GetLength(), &rect, format);
    return FALSE;
  }
  // The copy includes the terminator, which the length of -1 below relies on.
  std::vector<wchar_t> buffer(text.GetString(), text.GetString() + text.GetLength() + 1);
  DTTOPTS options = {};
  options.dwSize = sizeof(options);
  options.dwFlags = DTT_COMPOSITED;
  if (glowSize > 0) {
    options.dwFlags |= DTT_GLOWSIZE;
    options.iGlowSize = glowSize;
  }
  if (color != static_cast<COLORREF>(-1)) {
    options.dwFlags |= DTT_TEXTCOLOR;
    options.crText = color;
  }
  m_pfnDrawThemeTextEx(theme, dc->GetSafeHdc(), part, state, buffer.data(), -1, format, &rect, &options);
  return TRUE;
}

BOOL CDovoGlobalData::DrawIconOnGlass(HTHEME theme, CDC* dc, HICON icon, CRect rect) {
  if (theme == nullptr || m_pfnDrawThemeIcon == nullptr || !DwmIsCompositionEnabled()) {
    dc->DrawState(rect.TopLeft(), rect.Size(), icon, DSS_NORMAL);
    return FALSE;
  }
  // The theme call takes an image list, so a list of one is built just for it. The list holds a
  // copy, and the caller keeps the icon.
  HIMAGELIST images = ImageList_Create(rect.Width(), rect.Height(), ILC_COLOR32 | ILC_MASK, 1, 1);
  ImageList_AddIcon(images, icon);
  m_pfnDrawThemeIcon(theme, dc->GetSafeHdc(), 0, 0, &rect, images, 0);
  ImageList_Destroy(images);
  return TRUE;
}
