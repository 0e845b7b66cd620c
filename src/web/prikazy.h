#pragma once
// The measuring session's commands at the laboratory's web service.
#include <QString>

#include "shared/cvars.h"

namespace orb {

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
// Parses a measured-values reply (38 values each followed by ";") into h.
void rozoberRealne(const QString& odpoved, MeraneHodnoty& h);

}  // namespace orb
