/*
 * Sizes, places and opens the program's small windows, working on the widget it is given and on
 * Qt's list of open windows, with no state of its own. The file dialog blocks in exec until the
 * user answers, while the message returns at once. Both pass through nadOknami before they are
 * shown, because changing a window flag hides a window already on screen.
 */
#include "app/dialogy.h"

#include "ovladace/bezpecne.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace orb {

void pripravDialog(QWidget* okno, int sirka, int vyska, bool sedyPanel) {
  okno->setFixedSize(sirka, vyska);
  if (sedyPanel) {
    QPalette pal = okno->palette();
    pal.setColor(QPalette::Window, QColor(248, 248, 248));
    okno->setPalette(pal);
    okno->setAutoFillBackground(true);
  }
}

void vycentruj(QWidget* okno, const QRect& oblast) {
  // In an area 1920 wide starting at 0, a window 400 wide lands at x = 760; one 2000 wide lands at
  // -40 and overhangs both sides equally.
  okno->move(oblast.left() + (oblast.width() - okno->width()) / 2,
             oblast.top() + (oblast.height() - okno->height()) / 2);
}

void vycentrujNaObrazovke(QWidget* okno) {
  if (QScreen* s = QGuiApplication::primaryScreen()) vycentruj(okno, s->geometry());
}

void nadOknami(QWidget* dialog) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != dialog && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
      dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
      return;
    }
}

QWidget* oknoPouzivatela(QWidget* inak) {
  QWidget* a = QApplication::activeWindow();
  return a ? a : inak;
}

QString vyberSubor(QWidget* rodic, QFileDialog::AcceptMode rezim, const QString& titulok, const QString& zaciatok,
                   const QString& filter, QFileDialog::Options volby) {
  QFileDialog d(rodic, titulok, zaciatok, filter);
  d.setAcceptMode(rezim);
  d.setFileMode(rezim == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setOptions(volby);
  nadOknami(&d);
  // Cancelling and an empty selection both give an empty string, so callers need one test.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

QMessageBox* oznam(QWidget* rodic, const QString& titulok, const QString& text, const QString& tlacidlo,
                   std::function<void()> akcia) {
  auto* m = new QMessageBox(QMessageBox::Information, titulok, text, QMessageBox::Ok, rodic);
  // The returned pointer is valid only until the user closes the message.
  m->setAttribute(Qt::WA_DeleteOnClose);
  m->setEscapeButton(QMessageBox::Ok);  // Escape and the title bar close it too
  if (!tlacidlo.isEmpty()) {
    QPushButton* b = m->addButton(tlacidlo, QMessageBox::ActionRole);
    // An action button would close the message too: it stays, so the path can still be read.
    b->disconnect();
    // With the message as context, the connection ends when the message is deleted.
    QObject::connect(b, &QPushButton::clicked, m, bezpecne(std::move(akcia)));
  }
  m->setModal(false);
  m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  nadOknami(m);
  m->show();
  m->raise();
  m->activateWindow();
  return m;
}

}  // namespace orb
