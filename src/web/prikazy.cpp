#include "web/prikazy.h"

#include <QCoreApplication>

#include <utility>

#include "shared/hlasenia.h"
#include "web/phpcomm.h"

namespace orb {

namespace {

const QString kServerError = QStringLiteral("Server error");

// Step 2 of every reply: a raw reply naming "Error" is the server's failure and is not decoded.
std::optional<Hlasenie> suroveZlyhanie(const QString& surova) {
  if (!surova.contains(QLatin1String("Error"), Qt::CaseInsensitive)) return std::nullopt;
  return Hlasenie{kServerError, QCoreApplication::translate("Prikazy", "Chyba na strane servera!")};
}

bool obsahujeError(const QString& text) { return text.contains(QLatin1String("Error"), Qt::CaseInsensitive); }

bool odmietnutyKod(const QString& text) {
  return text.contains(QLatin1String("Nespravny pristupovy kod"), Qt::CaseInsensitive);
}

}  // namespace

// Kept in Slovak, the source language; chybaOdmietnutia gives them translated.
const QString kKoniecMerania =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Prikazy", "Meranie bolo ukončené zo strany servera!"));
// The laboratory's own wording for SetWish ("Meanie") is kept as it is.
const QString kKoniecZelania =
    QString::fromUtf8(QT_TRANSLATE_NOOP("Prikazy", "Meanie bolo ukončené zo strany servera!"));

Prikaz prikazPrihlasenia(const QString& login, const QString& heslo, const QString& spravaSchemy) {
  return {Skript::Sluzba,
          {{QStringLiteral("CMD"), QStringLiteral("Authentication")},
           {QStringLiteral("l"), login},
           {QStringLiteral("p"), md5Hex(heslo)},
           {QStringLiteral("s"), spravaSchemy}}};
}
Prikaz prikazStavu() { return {Skript::Sluzba, {{QStringLiteral("CMD"), QStringLiteral("ServerStatus")}}}; }
Prikaz prikazOdhlasenia(const QString& kod) {
  return {Skript::Meranie, {{QStringLiteral("CMD"), QStringLiteral("Logout")}, {QStringLiteral("code"), kod}}};
}
Prikaz prikazRealnych(const QString& kod) {
  return {Skript::Meranie, {{QStringLiteral("CMD"), QStringLiteral("GetReal")}, {QStringLiteral("code"), kod}}};
}
Prikaz prikazZelania(const QString& kod, const QString& zelanie) {
  return {Skript::Meranie,
          {{QStringLiteral("CMD"), QStringLiteral("SetWish")},
           {QStringLiteral("code"), kod},
           {QStringLiteral("wishString"), zelanie}}};
}

Spracovane<QString> spracujPrihlasenie(const QString& surova) {
  if (auto chyba = suroveZlyhanie(surova)) return {{}, std::move(chyba)};
  const QString text = odkodujOdpoved(surova);
  if (obsahujeError(text)) return {{}, Hlasenie{kServerError, text}};
  return {text, std::nullopt};
}

Spracovane<int> spracujStav(const QString& surova) {
  if (auto chyba = suroveZlyhanie(surova)) return {0, std::move(chyba)};
  const QString text = odkodujOdpoved(surova);
  bool cislo = false;
  const int stav = text.trimmed().toInt(&cislo, 10);
  // A reply that is not a decimal integer carries no state; it counts as a failed poll.
  if (obsahujeError(text) || !cislo)
    return {0, Hlasenie{QCoreApplication::translate("Prikazy", "Chyba spojenia"),
                        QCoreApplication::translate("Prikazy", "Chyba pri načítaní stavu servera")}};
  return {stav, std::nullopt};
}

std::optional<Hlasenie> spracujOdhlasenie(const QString& surova) {
  if (auto chyba = suroveZlyhanie(surova)) return chyba;
  const QString text = odkodujOdpoved(surova);
  if (obsahujeError(text)) return Hlasenie{kServerError, text};
  return std::nullopt;
}

OdpovedRealnych spracujRealne(const QString& surova) {
  OdpovedRealnych r;
  r.chyba = suroveZlyhanie(surova);
  if (r.chyba) return r;
  const QString text = odkodujOdpoved(surova);
  // The refusal comes before the error test: it is never reported as a server error.
  if (odmietnutyKod(text)) {
    r.odmietnuty = true;
    return r;
  }
  if (obsahujeError(text)) {
    r.chyba = Hlasenie{kServerError, text};
    return r;
  }
  r.text = text;
  r.hodnoty.emplace();
  rozoberRealne(text, *r.hodnoty);
  return r;
}

Hlasenie chybaOdmietnutia(const QString& sprava) {
  return {QCoreApplication::translate("Prikazy", "Odpojený"),
          QCoreApplication::translate("Prikazy", sprava.toUtf8().constData())};
}

void rozoberRealne(const QString& odpoved, MeraneHodnoty& h) {
  QString r = odpoved;
  // Every element is assigned, so nothing of an earlier reply survives a short one.
  auto dalsia = [&r](QString& prvok) {
    const qsizetype p = r.indexOf(QLatin1Char(';'));
    if (p < 0) {
      prvok.clear();
      return;
    }
    prvok = skratText(r.left(p), kSirkaHodnoty);
    r.remove(0, p + 1);
  };
  for (const siete::Hodnota& v : siete::poradieHodnot()) dalsia(h[v]);
}

}  // namespace orb
