#pragma once
#include <afxwin.h>

// The number of a banner's or the logo's picture in the colours of the look
// in force: the 2007 picture's number plus the look's offset, the 2007 and
// 2010 looks keeping the plain number.
UINT LookPictureId(UINT pictureId);
