#pragma once
// The web client's transport: request framing, value encoding, reply decoding, the MD5
// digest, character references and what a handled reply came to.
#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "shared/hlasenia.h"

namespace orb {

enum class Skript { Sluzba, Meranie };  // "/orb/app/delphi.php", "/orb/app/measuring.php"

using Polia = std::vector<std::pair<QString, QString>>;  // (name, plain value), "CMD" first

// A request that could not be carried out: no connection, time-out, HTTP status other than
// success. It leaves the command and the handler that sent it.
class ChybaSpojenia : public std::runtime_error {
 public:
  // What the user is told depends on it: no answer at all, or an answer with an error status.
  enum class Druh { Iny, Nedostupny, CasVyprsal, HttpStav };
  explicit ChybaSpojenia(const QString& dovod, Druh druh = Druh::Iny, long httpStav = 0);
  const QString& dovod() const { return dovod_; }
  Druh druh() const { return druh_; }
  long httpStav() const { return httpStav_; }

 private:
  QString dovod_;
  Druh druh_;
  long httpStav_;
};

// The "Chyba spojenia" text for a failure at the server's address: a few short lines that fit
// the error dialog; "neodpovedá" only when no answer came.
QString textChybySpojenia(const ChybaSpojenia& e, const QString& adresa);

QString cestaSkriptu(Skript s);

// Base64 of the UTF-8 bytes, standard alphabet, padded, no line breaks.
QString zakodujHodnotu(const QString& text);
// Reply as 8-bit characters → Base64 decoding that skips foreign characters → UTF-8 text.
QString odkodujOdpoved(const QString& odpoved);
// HTML-form encoding of one name or value (UTF-8, letters digits * - . _ kept, space → +).
QByteArray formKoduj(const QString& text);
// The body: name=formKoduj(zakodujHodnotu(value)) joined by "&".
QByteArray vytvorTelo(const Polia& polia);
// MD5 of the characters as 7-bit bytes (each character ≥ U+0080 becomes "?"), 32 uppercase hex digits.
QString md5Hex(const QString& text);
// Replaces decimal character references; a malformed one gives "*** unicode string error ***".
QString dekodujEntity(const QString& text);

// A reply body as text: UTF-8 when the content type declares it, else 8-bit characters.
QString textOdpovede(const QByteArray& telo, const QString& typObsahu);

// Connect and whole-request time-outs (milliseconds); a test may shorten them.
struct CasoveLimity {
  long pripojenieMs = 5000;
  long celkomMs = 15000;
};
CasoveLimity& casoveLimity();

// A PEM file of certificates an HTTPS laboratory may present, trusted besides the system's
// (a laboratory with a certificate of its own); empty: the system's only.
QString& doveryhodneCertifikaty();

// A reply handled: its value, or the error it leaves for the user when the laboratory marked it
// as failed (the link keeps it pending until it is shown; the value then stays empty).
template <class T>
struct Spracovane {
  T hodnota{};
  std::optional<Hlasenie> chyba;
  bool ok() const { return !chyba.has_value(); }
};

}  // namespace orb
