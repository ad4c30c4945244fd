#pragma once

class CDovoToolbarButton;
class CDovoUserTool;

// The user tool whose icon a button shows in place of a strip image: the tool
// of the button's command, unless the button shows a user image of its own.
// Null for every other button.
CDovoUserTool* ButtonUserTool(const CDovoToolbarButton& button);
