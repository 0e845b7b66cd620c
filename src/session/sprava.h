#pragma once
// Window-free halves of the session: the schema message, delimited text, input checks,
// the countdown text.
#include <QString>
#include <QStringList>

#include "shared/cvars.h"

namespace orb {

// "32;11;1;schema34;204;1;schema0;0;0;schemaKONIEC"
QString spravaSchemy(const Schema& s);
// Splits by the rules of delimited text into zoznam (emptied first).
void rozdelText(QChar oddelovac, const QString& text, QStringList& zoznam);
// DC input: t when valid (0..60), "" otherwise (with the error message for a bad value).
QString overJednosmerny(const QString& t);
// AC input: three-digit form when valid (0..250), "" otherwise (with the error message).
QString overStriedavy(const QString& t);
// Remaining time as "mm:ss" (754 → "12:34", 6000 → "100:00").
QString formatCasu(int sekundy);

// The regular interval of the status and measured-values polling (milliseconds).
inline constexpr int kIntervalPollingu = 3000;
// The polling interval after so many transport failures in a row: 3 s, then from the second
// failure on 6 s, 12 s and 20 s, so that a hanging laboratory (each request waits for its
// time-out) cannot keep the window frozen; 20 s stays below the laboratory's idle limit.
int intervalPollingu(int zlyhaniZaSebou);

}  // namespace orb
