// Prepares the process's console for kelvo's output before anything is
// written.
//
// Promises: on Windows, a console shows the UTF-8 documents as UTF-8 text
// rather than in the console's legacy code page. Elsewhere nothing changes.
// Standard output stays in text mode on every platform.
#pragma once

void useUtf8ConsoleOutput();
