#pragma once
#include <afxwin.h>

// The window messages a save thread sends to the frame; the frame's own
// list of messages holds the same numbers.
namespace save_messages {
constexpr UINT kSaveWizardDone = WM_USER + 203;
constexpr UINT kProgressPos = WM_USER + 206;
constexpr UINT kShowPstFinish = WM_USER + 213;
constexpr UINT kShowSaveFinish = WM_USER + 214;
constexpr UINT kProgressItem = WM_USER + 215;
constexpr UINT kProgressFolder = WM_USER + 226;
}  // namespace save_messages
