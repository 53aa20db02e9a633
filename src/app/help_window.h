// A small window listing the keyboard shortcuts and what each control does.
#pragma once

void OpenHelpWindow();
