// The Customize dialog's help for a control the user right-clicks.
#include <array>
#include <cstddef>

#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoToolbarCustomize.h"

namespace {

constexpr DWORD kHelpContextBase = 0x41000;

// The controls of the pages that have a help topic.
constexpr DWORD kHelpControls[] = {16601, 16602, 16603, 16611, 16612, 16613, 16614, 16615, 16616, 16617, 16621, 16622,
                                   16623, 16624, 16625, 16626, 16631, 16632, 16633, 16634, 16601, 16641, 16642, 16643,
                                   16644, 16645, 16646, 16647, 16651, 16652, 16653, 16654, 16655, 16656, 16657};
constexpr std::size_t kHelpControlCount = sizeof(kHelpControls) / sizeof(kHelpControls[0]);

// Each control with its topic, then the closing zero pair, as the help
// system reads them.
constexpr std::array<DWORD, 2 * kHelpControlCount + 2> MakeHelpIds() {
  std::array<DWORD, 2 * kHelpControlCount + 2> pairs{};
  for (std::size_t index = 0; index < kHelpControlCount; ++index) {
    pairs[2 * index] = kHelpControls[index];
    pairs[2 * index + 1] = kHelpControls[index] + kHelpContextBase;
  }
  return pairs;
}
constexpr std::array<DWORD, 2 * kHelpControlCount + 2> kHelpIds = MakeHelpIds();

}  // namespace

void CDovoToolbarCustomize::OnContextMenu(CWnd* pWnd, CPoint /*point*/) {
  if ((m_uiFlags & CUSTOMIZE_CONTEXT_HELP) == 0) return;
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace != nullptr) workspace->ShowContextHelp(pWnd, reinterpret_cast<DWORD_PTR>(kHelpIds.data()));
}
