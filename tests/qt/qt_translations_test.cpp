// Qt's own dialogs in the language of the system: the print dialog's caption and the file dialog's labels.
#include "frontends/qt/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/named_case.h"

namespace {

struct Captions {
  QString print;     // the print dialog's window title
  QString save;      // the file dialog's accept button, saving
  QString fileName;  // the label before the file's name
};

// The dialogs as CSV で保存… and 印刷… open them, built after the translation is installed, as in the program.
Captions DialogCaptions() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog print(&printer);
  QFileDialog save(nullptr, QStringLiteral("CSV で保存"));
  save.setOption(QFileDialog::DontUseNativeDialog);  // the platforms without a dialog of their own use Qt's
  save.setAcceptMode(QFileDialog::AcceptSave);
  save.selectFile(QStringLiteral("表とグラフ.csv"));
  const auto* box = save.findChild<QDialogButtonBox*>();
  const auto* label = save.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
  return {print.windowTitle(), box ? box->button(QDialogButtonBox::Save)->text() : QString(),
          label ? label->text() : QString()};
}

// Installs Qt's translation for a locale while it lives.
class Installed {
 public:
  explicit Installed(const QLocale& locale) : translator_(binding::QtTranslationFor(locale)) {
    if (translator_) QCoreApplication::installTranslator(translator_.get());
  }
  ~Installed() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
  }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  [[nodiscard]] bool Found() const { return translator_ != nullptr; }

 private:
  std::unique_ptr<QTranslator> translator_;
};

struct LocaleCase {
  const char* name;
  const char* locale;
  bool found;
  const char* print;
  const char* save;
  const char* fileName;
};

class QtTranslation : public testing::TestWithParam<LocaleCase> {};

TEST_P(QtTranslation, DialogsSpeakTheLocalesLanguage) {
  const LocaleCase& c = GetParam();
  const Installed installed{QLocale(QString::fromUtf8(c.locale))};
  EXPECT_EQ(installed.Found(), c.found);
  const Captions captions = DialogCaptions();
  EXPECT_EQ(captions.print, QString::fromUtf8(c.print));
  EXPECT_EQ(captions.save, QString::fromUtf8(c.save));
  EXPECT_EQ(captions.fileName, QString::fromUtf8(c.fileName));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, QtTranslation,
    testing::Values(LocaleCase{"japanese_of_japan", "ja_JP", true, "印刷", "保存(&S)", "ファイル名(&N):"},
                    LocaleCase{"japanese_alone", "ja", true, "印刷", "保存(&S)", "ファイル名(&N):"},
                    LocaleCase{"german", "de_DE", true, "Drucken", "S&peichern", "Datei&name:"},
                    LocaleCase{"no_translation_stays_english", "sw_KE", false, "Print", "&Save", "File &name:"}),
    kCaseName);

// The program passes the system's locale: this test runs with LC_ALL=ja_JP.UTF-8, as on a Japanese desktop.
TEST(QtTranslationOfTheSystem, JapaneseDesktopGetsJapaneseDialogs) {
  ASSERT_EQ(QLocale::system().language(), QLocale::Japanese) << "run with LC_ALL=ja_JP.UTF-8";
  const Installed installed{QLocale::system()};
  EXPECT_TRUE(installed.Found());
  EXPECT_EQ(DialogCaptions().print, QStringLiteral("印刷"));
}

}  // namespace
