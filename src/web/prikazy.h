#pragma once
// The measuring session's commands at the laboratory's web service.
#include <QString>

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
Prikaz prikazOdhlasenia();   // with cv().pristupovyKod
Prikaz prikazRealnych();     // with cv().pristupovyKod
Prikaz prikazZelania(const QString& zelanie);

// Each command's handling of its raw reply (webOk, the pending error, the values), whoever sent
// it. GetReal and SetWish set `odmietnuty` when the laboratory refused the access code: the
// caller ends the session, then leaves the command's message with ohlasOdmietnutie.
QString spracujPrihlasenie(const QString& surova);
int spracujStav(const QString& surova);
void spracujOdhlasenie(const QString& surova);
QString spracujRealne(const QString& surova, bool& odmietnuty);
void spracujZelanie(const QString& surova, bool& odmietnuty);
// "Odpojený" with the command's text (kKoniecMerania for GetReal, kKoniecZelania for SetWish).
void ohlasOdmietnutie(const QString& sprava);
extern const QString kKoniecMerania;
extern const QString kKoniecZelania;

// Parses a measured-values reply (the 38 values of siete/hodnoty.h, each followed by ";") into h.
void rozoberRealne(const QString& odpoved, MeraneHodnoty& h);

}  // namespace orb
