// The in-process server of the text box control, with the exported entry
// points every server shares.
#include "platform/cdo/InprocServerExports.h"
#include "platform/textbox/TextBoxClassId.h"
#include "platform/textbox/TextBoxControl.h"

namespace {

InprocServer server({{{kTextBoxClassId, L"StandIn.TextBox.1", L"Text box control"}, TextBoxControl::create}});

}  // namespace

InprocServer& inprocServer() { return server; }
