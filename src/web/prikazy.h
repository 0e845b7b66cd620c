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

// The same commands sent and answered in one call (posliPoziadavku), for tools and tests; a
// refused code ends the session through hooks().connectionClick inside the command.

// "Authentication": l = login, p = md5Hex(heslo), s = schema message. The decoded reply, or "" on failure.
QString prihlas(const QString& login, const QString& heslo, const QString& spravaSchemy);
// "ServerStatus": the state code; meaningless unless cv().webOk.
int zistiStavServera();
// "Logout" with the access code; on success empties cv().realneHodnoty.
void odhlas();
// "GetReal": fills cv().realneHodnoty; returns the decoded reply ("" when refused or failed).
QString nacitajRealne();
// "SetWish" with the wish text; fills cv().realneHodnoty.
void odosliZelanie(const QString& zelanie);
// Parses a measured-values reply (the 38 values of siete/hodnoty.h, each followed by ";") into h.
void rozoberRealne(const QString& odpoved, MeraneHodnoty& h);

}  // namespace orb
