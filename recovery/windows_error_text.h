// Turns a Windows system message into the words of a reason for a user.
//
// Needs: the message as FormatMessageW gives it with its inserts left in
// place (FORMAT_MESSAGE_IGNORE_INSERTS), or empty when there is none; the
// path the failed call was about; the error code.
// Promises: the message with each "%1" filled with the path, its trailing
// line ends, blanks and full stop cut, and " (error CODE)" after it. A
// message that holds any other insert or escape is not used, nor is an
// empty one: the text is then "system error CODE". So the result never
// holds a '%' that was not in the path.
#pragma once

#include <string>
#include <string_view>

std::wstring windowsErrorText(std::wstring_view message, std::wstring_view path,
                              unsigned long code);

// The same, naming the path once: as it stands when the message has the
// path filled in, else with "PATH: " in front.
std::wstring windowsErrorAbout(std::wstring_view path, std::wstring_view message,
                               unsigned long code);
