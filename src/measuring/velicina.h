#pragma once
// Quantities of a task: an expected reading with its tolerance ("5 V ± 2 %", "50 mA ± 1 mA"),
// read and written, and values written with a fitting prefix. The unit follows the instrument
// (siete/sloty.h); nothing here reads the program's state.
#include <QString>

#include <optional>

namespace orb {

struct Tolerancia {
  double hodnota = 0;     // in percent of the expected value, or in V, A or W
  bool percenta = false;
};

// "V1 = 5 V ± 2 %": an expected reading of one instrument.
struct OcakavanaHodnota {
  QString pristroj;  // designation
  int idPrvku = 0;   // a voltmeter, ammeter or W1..W3 (power): siete::jeMeracSCitanim
  double hodnota = 0;  // in V, A or W
  Tolerancia tolerancia;
};

// "5 V ± 2 %", "50 mA ± 1 mA": read (designation decides the unit) and write.
std::optional<OcakavanaHodnota> rozoberOcakavanu(const QString& text, int idPrvku, QString* chyba);
QString textOcakavanej(const OcakavanaHodnota& o);
// A value with its unit and a fitting prefix ("50 mA"); a zero gets the prefix of `mierka`.
QString textVeliciny(double x, int idPrvku, bool znamienko = false, double mierka = 0);
// A number as a task writes it (up to seven significant digits).
QString cisloText(double x);

bool vTolerancii(double namerane, double ocakavane, const Tolerancia& t);

}  // namespace orb
