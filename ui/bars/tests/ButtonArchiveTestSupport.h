#pragma once
#include <afxwin.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/bars/CDovoToolbarButton.h"

namespace archivetest {

using Bytes = std::vector<BYTE>;

// The archive tools/make-button-archives wrote under `name` into
// tests/resources/button-archives.txt; a missing one fails the test.
const Bytes& Golden(const std::string& name);
// The button as the bars store it: its class, then its fields.
Bytes Store(const CDovoToolbarButton& button);
// Null when the archive is refused, or the button read is left out as a
// list would leave it out; the refusal never escapes.
std::unique_ptr<CDovoToolbarButton> Load(const Bytes& bytes);

}  // namespace archivetest
