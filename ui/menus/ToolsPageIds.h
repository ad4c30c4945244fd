#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoEditListBase.h"

// The controls both Tools pages have, by the ids their templates give them.
struct ToolsPageIds {
  static constexpr UINT kToolsList = 16921;
  static constexpr UINT kCommand = 16922;
  static constexpr UINT kBrowse = 16923;
  static constexpr UINT kArguments = 16924;
  static constexpr UINT kInitialDirectory = 16925;
  static constexpr UINT kArgumentsMenu = 16989;
  static constexpr UINT kInitialDirectoryMenu = 16997;
  static constexpr UINT kTooManyTools = 16024;
  // The list's own buttons on both pages.
  static constexpr UINT kListButtons = CDovoEditListBase::kNewButton | CDovoEditListBase::kDeleteButton |
                                       CDovoEditListBase::kUpButton | CDovoEditListBase::kDownButton;
};
