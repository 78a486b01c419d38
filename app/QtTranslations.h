// Qt's own texts, such as the N field's context menu, in the user's language: read from the
// translations Qt installs beside itself (Debian's qt6-translations-l10n), where one exists
// for the locale. The program's own texts are English in every locale.
#pragma once

class QCoreApplication;

void InstallQtTranslations(QCoreApplication& Application);
