#pragma once
// Help contexts are ids offset by what they name.
#define HID_BASE_COMMAND 0x00010000UL   // a command
#define HID_BASE_RESOURCE 0x00020000UL  // a frame or dialog resource
#define HID_BASE_PROMPT 0x00030000UL    // a message box prompt
#define HID_BASE_NCAREAS 0x00040000UL   // a non-client area
#define HID_BASE_CONTROL 0x00050000UL   // a dialog control
