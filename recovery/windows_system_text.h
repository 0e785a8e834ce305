// Texts from the Windows system, as UTF-8 for rescora's own messages.
//
// Promises: toUtf8 gives empty text for text it cannot convert;
// windowsSystemMessage gives the system's message for an error code with
// its inserts ("%1") left in place (see windows_error_text.h), or empty
// text when the system has none.
#pragma once

#include <string>

std::string toUtf8(const std::wstring& wide);

std::wstring windowsSystemMessage(unsigned long error);
