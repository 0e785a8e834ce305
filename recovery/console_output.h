// Prepares the process's console for rescora's progress lines, which repeat
// the image paths given on the command line.
//
// Promises: on Windows, a console shows those UTF-8 paths as UTF-8 text
// rather than in the console's legacy code page. Elsewhere nothing changes.
#pragma once

void useUtf8ConsoleOutput();
