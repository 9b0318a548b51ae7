#pragma once

// The resources of tilewright.exe, as its .rc file and its start name them.
#define IDI_TILEWRIGHT 1
