#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

// What a Customize dialog offers, and how it names commands.
constexpr UINT CUSTOMIZE_MENU_SHADOWS = 0x001;
constexpr UINT CUSTOMIZE_TEXT_LABELS = 0x002;
constexpr UINT CUSTOMIZE_LOOK_2000 = 0x004;
constexpr UINT CUSTOMIZE_MENU_ANIMATIONS = 0x008;
constexpr UINT CUSTOMIZE_NO_HELP_BUTTON = 0x010;
constexpr UINT CUSTOMIZE_CONTEXT_HELP = 0x020;
constexpr UINT CUSTOMIZE_NO_TOOLS = 0x080;
constexpr UINT CUSTOMIZE_KEEP_MNEMONICS = 0x100;
constexpr UINT CUSTOMIZE_NO_LARGE_ICONS = 0x200;

// The modeless Customize dialog over the frame's toolbars and menus. Its
// pages read the flags it was opened with.
class CDovoToolbarCustomize : public CPropertySheet {
  DECLARE_DYNAMIC(CDovoToolbarCustomize)

 public:
  // Bit 0x040 is never kept.
  CDovoToolbarCustomize(CFrameWnd* pWndParentFrame, BOOL bAutoSetFromMenus = FALSE, UINT uiFlags = 0);

  UINT GetFlags() const { return m_uiFlags; }

 protected:
  // Made on the heap and gone with its window.
  void PostNcDestroy() override;

  // The frame being customized; not owned.
  CFrameWnd* m_pParentFrame;
  UINT m_uiFlags;
};
