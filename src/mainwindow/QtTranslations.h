#pragma once

class QCoreApplication;

// Loads Qt's own Spanish translations (Debian package qt6-translations-l10n) into `application`, so that the
// standard dialogs the program opens (open and save, overwrite question, print, message box buttons) speak
// Spanish like the rest of the program, with the few texts that catalogue lacks (MissingSpanishTexts). Returns
// false, leaving Qt's English, when they are not installed.
bool installQtTranslations(QCoreApplication& application);
