#pragma once
// Ids of the application's own templates and their controls.

#define IDD_PREVIEW 175

#define IDC_PREVIEW_BROWSER 1047
#define IDC_PREVIEW_TEXT 1048
