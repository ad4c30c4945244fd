#pragma once

#include <windows.h>

#include <gtest/gtest.h>

namespace wintest {

// For gtest: whether what GetWindowRgn gave (its answer `kind` and the
// region it filled) equals `expected`; a null `expected` stands for no region.
::testing::AssertionResult windowRegionIs(int kind, HRGN region, HRGN expected);

}  // namespace wintest
