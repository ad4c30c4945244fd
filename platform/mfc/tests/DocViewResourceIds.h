#pragma once
// Ids of the resources the MDI, form view, print preview and help tests
// carry. Strings keep to the block 4800..4815.
#define IDR_TEST_MDI_MAIN 4800
#define IDR_TEST_MDI_NOTE 4801
#define IDD_TEST_FORM 4802
#define IDD_TEST_PREVIEW_BAR 4803
#define IDD_TEST_FORM_DAMAGED 4804

#define ID_TEST_MDI_NOTE_COMMAND 4810

#define IDC_TEST_FORM_NAME 4820
#define IDC_TEST_FORM_CHECK 4821
#define IDC_TEST_FORM_KIND 4822
#define IDC_TEST_FORM_FOLDERS 4823
