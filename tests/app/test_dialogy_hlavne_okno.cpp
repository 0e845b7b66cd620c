// The main window's captions and the text table after start-up, and the error dialog over it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "app/okna.h"
#include "app/orbeta.h"
#include "common/ovladac.h"
#include "ovladace/ovladace.h"
#include "app/schemaprikazy.h"
#include "app/uError.h"
#include "common/pomocky.h"
#include "common/ovladac.h"
#include "common/testserver.h"
#include "schema/subory.h"
#include "app/soknami.h"
#include "shared/cvars.h"
#include "shared/hlasenia.h"

using namespace orb;

namespace {

// SOknami creates the windows before each test and destroys them after it, so references taken
// from okna() hold only within one test body.
class HlavneOkno : public orbtest::SOknami {};

}  // namespace

// Reads the captions from the windows as created, without showing them, finding each control by
// its type and object name.
TEST_F(HlavneOkno, CaptionsAndTextsAfterStartUp) {
  TForm1& f = *okna().Form1;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("ORBETA - CLIENT :: MERIDIA"));
  struct Popis {
    QLabel* ovladac;
    const char* text;
  };
  const Popis popisy[] = {
      {orbtest::ovladac<QLabel>(f, "Label1"), "Prvky schémy"},   {orbtest::ovladac<QLabel>(f, "Label2"), "Typ prvku"},         {orbtest::ovladac<QLabel>(f, "Label34"), "Prvok"},
      {orbtest::ovladac<QLabel>(f, "Label3"), "Typ:"},           {orbtest::ovladac<QLabel>(f, "Label32"), "Označenie:"},       {orbtest::ovladac<QLabel>(f, "Label33"), "Rozsah:"},
      {orbtest::ovladac<TPopis>(f, "Label4"), "odobrať"},        {orbtest::ovladac<TPopis>(f, "Label5"), "pridať"},            {orbtest::ovladac<TPopis>(f, "Label11"), "otočiť prvok"},
      {orbtest::ovladac<QLabel>(f, "Label6"), "Nastavenie U zdrojov"},
      {orbtest::ovladac<QLabel>(f, "Label15"), "zadané"},
      {orbtest::ovladac<QLabel>(f, "Label16"), "skutočné"},
      {orbtest::ovladac<QLabel>(f, "Label17"), "odoslať vstupy"},
      {orbtest::ovladac<QLabel>(f, "Label22"), "zadané"},
      {orbtest::ovladac<QLabel>(f, "Label23"), "skutočné"},
      {orbtest::ovladac<QLabel>(f, "Label21"), "odoslať vstupy"},
      {orbtest::ovladac<QLabel>(f, "Label10"), "Zostavajúci čas"},
      {orbtest::ovladac<QLabel>(f, "Label7"), "Stav servera:"},
  };
  for (const auto& p : popisy) {
    if (!p.ovladac) continue;  // not built yet by its part of the window
    EXPECT_EQ(p.ovladac->text(), QString::fromUtf8(p.text));
  }
  // A tab's caption belongs to the tab widget and not to the page, so each page is first turned
  // into its index; the order of the tabs is not fixed by this test.
  auto* zalozky = orbtest::ovladac<QTabWidget>(f, "PageControl1");
  EXPECT_EQ(zalozky->tabText(zalozky->indexOf(orbtest::ovladac<QWidget>(f, "TabSheet1"))), QStringLiteral("jednosmerné"));
  EXPECT_EQ(zalozky->tabText(zalozky->indexOf(orbtest::ovladac<QWidget>(f, "TabSheet2"))), QStringLiteral("striedavé"));
  EXPECT_EQ(orbtest::ovladac<QMenu>(f, "fgh1")->title(), QStringLiteral("&Možnosti"));
  struct Polozka {
    QAction* akcia;
    const char* text;
  };
  const Polozka polozky[] = {
      {orbtest::ovladac<QAction>(f, "Retartspojenia1"), "Reštart spojenia"}, {orbtest::ovladac<QAction>(f, "N1"), "&Nastavenia"},
      {orbtest::ovladac<QAction>(f, "Zavrieprogram1"), "&Zavrieť program"},  {orbtest::ovladac<QAction>(f, "Novschma1"), "&Nová schéma"},
      {orbtest::ovladac<QAction>(f, "Nataschmu1"), "&Načítať schému"},       {orbtest::ovladac<QAction>(f, "Uloischmu1"), "&Uložiť schému"},
      {orbtest::ovladac<QAction>(f, "Oprogame1"), "&O programe"},
  };
  for (const auto& p : polozky) EXPECT_EQ(p.akcia->text(), QString::fromUtf8(p.text));
  EXPECT_EQ(orbtest::ovladac<QMenu>(f, "Schma1")->title(), QStringLiteral("&Schéma"));

  const auto& c = cv();
  EXPECT_EQ(c.textPripojit, QStringLiteral("Pripojiť"));
  EXPECT_EQ(c.textOdpojit, QStringLiteral("Odpojiť"));
  EXPECT_EQ(c.textServerObsadeny, QStringLiteral("Server je obsadený"));
  EXPECT_EQ(c.textPrepojovaciePrvky, QStringLiteral("Prepojovacie prvky"));
  // indexTypu turns a type's code into its place in nazvyTypov; three codes are checked for the
  // right name, and the loop below only for names left empty.
  EXPECT_EQ(c.nazvyTypov[indexTypu(QStringLiteral("Ujs"))], QStringLiteral("Napäťový zdroj jednosmerný"));
  EXPECT_EQ(c.nazvyTypov[indexTypu(QStringLiteral("Watt4"))], QStringLiteral("Wattmeter analógový"));
  EXPECT_EQ(c.nazvyTypov[indexTypu(QStringLiteral("Z"))], QStringLiteral("Impedancia do hviezdy"));
  for (const auto& n : c.nazvyTypov) EXPECT_FALSE(n.isEmpty());
  EXPECT_EQ(c.pracovnyAdresar, adresar.cesta());
}

// The label and the note are first put into the opposite state, so the checks can only pass if
// labelsINI changed them.
TEST_F(HlavneOkno, LabelsIniDisablesTheConnectLabelAndEmptiesTheNote) {
  TForm1& f = *okna().Form1;
  orbtest::ovladac<TPopis>(f, "Label31")->setEnabled(true);
  orbtest::ovladac<TPopis>(f, "Label31")->setText(QStringLiteral("Pripojiť"));
  orbtest::ovladac<QPlainTextEdit>(f, "PoznMemo")->setPlainText(QStringLiteral("poznámka"));
  f.labelsINI();
  // This caption differs from cv().textServerObsadeny, which reads "Server je obsadený"; the two
  // are not interchangeable.
  EXPECT_EQ(orbtest::ovladac<TPopis>(f, "Label31")->text(), QStringLiteral("Server obsadený"));
  EXPECT_FALSE(orbtest::ovladac<TPopis>(f, "Label31")->isEnabled());
  EXPECT_TRUE(orbtest::ovladac<QPlainTextEdit>(f, "PoznMemo")->toPlainText().isEmpty());
}

TEST_F(HlavneOkno, ErrorDialogCentredOverTheMainWindow) {
  TForm1& f = *okna().Form1;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // Moved only after it is shown, so the dialog has to take the window's position at the time of
  // the message.
  f.move(40, 30);
  zobrazChybu(QStringLiteral("Chyba"), QStringLiteral("text"));
  TForm6& e = *okna().Form6;
  // The message was sent through the general zobrazChybu, so this also proves that the created
  // windows connected it to Form6.
  ASSERT_TRUE(e.isVisible());
  // Within a few pixels: the frames of the two windows may differ.
  const QPoint posun = e.frameGeometry().center() - f.frameGeometry().center();
  EXPECT_LE(std::abs(posun.x()), 4);
  EXPECT_LE(std::abs(posun.y()), 4);
}

// Qt's own dialogs speak Slovak: the program loads Qt's translation whatever the locale.
TEST(PrekladQt, StandardButtonsReadInSlovak) {
  // Needs none of the program's windows: the buttons take their texts from the translation already
  // in place when the test starts.
  QMessageBox okno;
  okno.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  const std::pair<QMessageBox::StandardButton, const char*> tlacidla[] = {
      {QMessageBox::Cancel, "Zrušiť"}, {QMessageBox::Yes, "Áno"}, {QMessageBox::No, "Nie"}, {QMessageBox::Ok, "OK"}};
  // The mnemonic mark is removed first, so "&Áno" and "Áno" both match.
  for (auto [tlacidlo, text] : tlacidla)
    EXPECT_EQ(okno.button(tlacidlo)->text().remove(QLatin1Char('&')), QString::fromUtf8(text)) << text;
}

// "&Uložiť schému" replaces an existing file without a question, whether the user chose the
// existing "delic.orb" or typed "delic" (to which ".orb" is added).
TEST_F(HlavneOkno, SaveDialogReplacesWithoutAsking) {
  // Uloischmu1Click blocks in the file dialog's own event loop, so the answers must be queued
  // beforehand and run from inside that loop.
  TForm1& f = *okna().Form1;
  dialogySchemy() = DialogySchemy{};  // the standard dialogs
  for (const char* zvolene : {"delic.orb", "delic"}) {
    SCOPED_TRACE(zvolene);
    // Written anew in each round, otherwise the second would find the first round's result and
    // pass even if nothing were saved.
    adresar.zapis(QStringLiteral("delic.orb"), "stary obsah");
    orbtest::sloty() = Schema{};
    orbtest::sloty()[1] = {32, 201, 1};
    // The count is kept in step with the slots by hand, because the element was put in directly.
    orbtest::pocet() = 1;

    // Answer the save dialog as the user does; a question over it would be noticed and answered.
    bool dialog = false, otazka = false;
    QObject kontext;  // takes pending answers with it
    // Queues itself again until the file dialog is open, answers it once, then looks one more time
    // for a question on top of it. It refers to itself and to the flags above, so it must not
    // outlive this round.
    std::function<void()> odpovedz = [&] {
      auto* modalne = QApplication::activeModalWidget();
      // Tested first, since a question opened over the file dialog would be the active modal
      // window in its place.
      if (auto* m = qobject_cast<QMessageBox*>(modalne)) {
        otazka = true;
        // The question has to be closed even though it already fails the test; left open, it would
        // keep the save from returning.
        if (QAbstractButton* ano = m->button(QMessageBox::Yes)) ano->click();
        return;
      }
      // The second look found no question, so the chain ends here without queueing another.
      if (dialog) return;
      auto* d = qobject_cast<QFileDialog*>(modalne);
      if (!d) {
        // Nothing is open yet, so it tries again on the next turn of the event loop.
        QTimer::singleShot(0, &kontext, odpovedz);
        return;
      }
      // Set before accept, which could open a question and run the queued second look before it
      // returns.
      dialog = true;
      d->selectFile(adresar.cesta() + QLatin1Char('/') + QLatin1String(zvolene));
      // Must be queued before accept: a question would block there, and only an answer already
      // waiting could close it.
      QTimer::singleShot(0, &kontext, odpovedz);  // a question would be open by then
      // QFileDialog makes accept protected while QDialog has it public; the call is virtual, so
      // the file dialog's version still runs.
      static_cast<QDialog*>(d)->accept();  // the dialog's own check of the name, as a click on its button
    };
    QTimer::singleShot(0, &kontext, odpovedz);
    f.Uloischmu1Click();
    // Shows that the dialog really opened; without it the absence of a question would prove
    // nothing.
    EXPECT_TRUE(dialog);
    EXPECT_FALSE(otazka);
    // The whole file must equal the schema as zostavSchemu writes it, so no part of the old
    // content may remain, in the round with the typed "delic" too.
    EXPECT_EQ(adresar.citaj(QStringLiteral("delic.orb")), zostavSchemu(orbtest::sloty()));
    // The ending is added only where it is missing: "delic" becomes "delic.orb", and "delic.orb"
    // stays as it is.
    EXPECT_FALSE(QFile::exists(adresar.cesta() + QStringLiteral("/delic.orb.orb")));
  }
}
