#pragma once
#include <string>

// Whether a printf format may format one double and nothing else: exactly
// one floating-point conversion (flags, a width and a precision given as
// digits, an optional l), any number of "%%", and no other conversion. A
// format from outside the program passes this before it reaches printf.
bool DovoIsSingleNumberFormat(const wchar_t* format);

// The format, for a format DovoIsSingleNumberFormat accepts, with its
// conversion's precision lowered so that the value prints with at most
// `significantDigits` digits; an exact hexadecimal conversion, or a
// precision already within them, stays as it is.
std::wstring DovoLimitPrecision(const wchar_t* format, double value, int significantDigits);
