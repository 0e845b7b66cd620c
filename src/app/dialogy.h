#pragma once
// What the small dialogs share: a fixed client size on a light grey panel, centring.
#include <QFileDialog>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QMessageBox;

namespace orb {

// Fixed client size, the light grey panel RGB(248, 248, 248) filling the window.
void pripravDialog(QWidget* okno, int sirka, int vyska, bool sedyPanel);
// Moves a window so that it is centred in `oblast` (integer division, as the window's own
// size is subtracted from the area's).
void vycentruj(QWidget* okno, const QRect& oblast);
// Centres a window on the primary screen.
void vycentrujNaObrazovke(QWidget* okno);

// A dialog opened for a command sits over the window the user acted in. While one of the
// program's windows that stay on top (the instruments window) is shown, the dialog stays on
// top too, so that it never opens under that window. Call before the dialog is shown.
void nadOknami(QWidget* dialog);
// The window the user acts in: the program's active window, else `inak`.
QWidget* oknoPouzivatela(QWidget* inak);
// A file dialog over `rodic` (nadOknami); the chosen file, or empty when cancelled.
QString vyberSubor(QWidget* rodic, QFileDialog::AcceptMode rezim, const QString& titulok, const QString& zaciatok,
                   const QString& filter = {}, QFileDialog::Options volby = {});
// A message over `rodic` that does not wait for the user (it deletes itself when closed); its
// text can be selected and copied. With `tlacidlo`, a button beside "OK" runs `akcia` and
// leaves the message open.
QMessageBox* oznam(QWidget* rodic, const QString& titulok, const QString& text, const QString& tlacidlo = {},
                   std::function<void()> akcia = {});

}  // namespace orb
