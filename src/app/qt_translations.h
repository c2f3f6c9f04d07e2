#pragma once
// Qt's own texts (message-box buttons, file dialog, print preview) in
// Japanese, to match the rest of the user interface.

// Installs Qt's Japanese translation once; false when it is not installed
// on this machine (Qt's English texts stay).
bool InstallJapaneseQtTexts();
