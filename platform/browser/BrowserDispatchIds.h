#pragma once

#include <windows.h>

// The members of the browser's dispatch interface that hosts call.
namespace browserdispatch {

constexpr DISPID kLocationUrl = 211;  // read-only: the address last navigated to
constexpr DISPID kVisible = 402;
constexpr DISPID kNavigate2 = 500;
constexpr DISPID kHostFlag = 554;  // a Boolean the host sets after each navigation; kept, with no effect

}  // namespace browserdispatch
