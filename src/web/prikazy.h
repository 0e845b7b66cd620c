#pragma once
// The measuring session's commands at the laboratory's web service.
#include <QString>

#include <optional>

#include "shared/cvars.h"
#include "web/phpcomm.h"

namespace orb {

// One command's request: the script and the fields, "CMD" first.
struct Prikaz {
  Skript skript;
  Polia polia;
};
Prikaz prikazPrihlasenia(const QString& login, const QString& heslo, const QString& spravaSchemy);
Prikaz prikazStavu();
Prikaz prikazOdhlasenia(const QString& kod);
Prikaz prikazRealnych(const QString& kod);
Prikaz prikazZelania(const QString& kod, const QString& zelanie);

// A measured-values reply (GetReal, and SetWish, which answers the same way).
struct OdpovedRealnych {
  // The laboratory refused the access code: the caller ends the session, then leaves the
  // command's message (chybaOdmietnutia). Nothing else comes of such a reply.
  bool odmietnuty = false;
  QString text;                           // the decoded reply, for the session log
  std::optional<MeraneHodnoty> hodnoty;   // the values, when the reply carried them
  std::optional<Hlasenie> chyba;          // the laboratory marked the reply as failed
};

// Each command's handling of its raw reply, whoever sent it: the value, or the error the
// reply leaves pending (the caller hands it to its link).
Spracovane<QString> spracujPrihlasenie(const QString& surova);
Spracovane<int> spracujStav(const QString& surova);
std::optional<Hlasenie> spracujOdhlasenie(const QString& surova);
OdpovedRealnych spracujRealne(const QString& surova);
// "Odpojený" with the command's text (kKoniecMerania for GetReal, kKoniecZelania for SetWish).
Hlasenie chybaOdmietnutia(const QString& sprava);
extern const QString kKoniecMerania;
extern const QString kKoniecZelania;

// Parses a measured-values reply (the 38 values of siete/hodnoty.h, each followed by ";") into h.
void rozoberRealne(const QString& odpoved, MeraneHodnoty& h);

}  // namespace orb
