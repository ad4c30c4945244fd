#pragma once
#include <afxwin.h>
#include <afxdlgs.h>

#include <memory>

#include "ui/menus/CDovoToolbarCustomize.h"

namespace customizetest {

// Opens one page in a modeless sheet owned by the parent: a plain property
// sheet, or a Customize sheet with the flags when they are given. The
// sheet's window goes with the host.
class CustomizePageHost {
 public:
  CustomizePageHost(CPropertyPage& page, CFrameWnd* parent);
  CustomizePageHost(CPropertyPage& page, CFrameWnd* parent, UINT customizeFlags);
  ~CustomizePageHost();
  CustomizePageHost(const CustomizePageHost&) = delete;
  CustomizePageHost& operator=(const CustomizePageHost&) = delete;

  bool created() const { return ::IsWindow(m_hWnd); }
  // Sends a control's notification to the page, as the control would.
  static void Notify(CWnd& page, UINT controlId, UINT code);

 private:
  void Open(CPropertySheet& sheet, CPropertyPage& page, CFrameWnd* parent);

  std::unique_ptr<CPropertySheet> m_plainSheet;
  HWND m_hWnd = nullptr;
};

}  // namespace customizetest
