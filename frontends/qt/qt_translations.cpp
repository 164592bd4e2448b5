// Qt's own texts in the language of the system, loaded as Qt names its files: qtbase_ja.qm and the like.
#include "frontends/qt/qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace binding {

std::unique_ptr<QTranslator> QtTranslationFor(const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>();
  // Tries each of the locale's languages in turn (ja_JP, then ja).
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  return translator;
}

}  // namespace binding
