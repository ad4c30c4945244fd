#pragma once
// Ids of the source wizard's path page and its controls.

#define IDD_MBOX_PATH_PAGE 307
#define IDC_PATH_PAGE_ADD_FILES 1158
#define IDC_PATH_PAGE_ADD_FOLDER 1174
#define IDC_PATH_PAGE_REMOVE_FILES 1181
#define IDC_PATH_PAGE_FILE_LIST 1182
#define IDC_PATH_PAGE_WAIT_TEXT 1184
