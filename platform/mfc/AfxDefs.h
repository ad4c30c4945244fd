#pragma once
// Shared definitions of the class library: the platform headers, the debug
// macros and the calling-convention names the code is written with.

#include <windows.h>
#include <tchar.h>
#include <ole2.h>
#include <oleauto.h>

// The platform headers make GetCurrentTime a macro for GetTickCount; here it
// is the name of the time classes' members.
#undef GetCurrentTime

#include <cassert>
#include <cstddef>

#define AFXAPI __stdcall
#define AFX_CDECL __cdecl

#ifdef NDEBUG
#define ASSERT(condition) ((void)0)
#define VERIFY(expression) ((void)(expression))
#else
#define ASSERT(condition) assert(condition)
#define VERIFY(expression) assert(expression)
#endif
#define ASSERT_VALID(object) ASSERT((object) != nullptr)
#define TRACE(...) ((void)0)
#define UNUSED_ALWAYS(x) ((void)(x))
// Sources written for the class library redefine new as DEBUG_NEW in debug
// builds; here it is the ordinary new.
#define DEBUG_NEW new

// An opaque place in a list or map, handed out and taken back by its owner.
struct AfxPosition;
using POSITION = AfxPosition*;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1))
