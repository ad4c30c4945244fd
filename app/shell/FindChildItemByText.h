#pragma once
#include <afxcmn.h>

// The child of parent whose text is text exactly, letter case included, or
// null. Done by messages, so a worker may call it with the tree's window.
HTREEITEM FindChildItemByText(HWND tree, HTREEITEM parent, const CString& text);
