#pragma once

// Dialog templates of the placement and layout tests.
#define IDD_PLACEMENT_FIXED 4101
#define IDD_PLACEMENT_LOOK_FRAMED 4102
#define IDD_PLACEMENT_CHILD 4103
#define IDC_PLACEMENT_NAME 4110
