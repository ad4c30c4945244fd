#pragma once

// Whether a printf format may format one double and nothing else: exactly
// one floating-point conversion (flags, a width and a precision given as
// digits, an optional l), any number of "%%", and no other conversion. A
// format from outside the program passes this before it reaches printf.
bool DovoIsSingleNumberFormat(const wchar_t* format);
