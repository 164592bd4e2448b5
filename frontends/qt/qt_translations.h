// Qt's own texts (the buttons and labels of its file and print dialogs) in the language of the system.
#pragma once

#include <memory>

class QLocale;
class QTranslator;

namespace binding {

// Qt's translation for the locale's languages, from the folder where Qt keeps them (Debian's
// qt6-translations-l10n); none where Qt has none for them, and its dialogs stay in English.
[[nodiscard]] std::unique_ptr<QTranslator> QtTranslationFor(const QLocale& locale);

}  // namespace binding
