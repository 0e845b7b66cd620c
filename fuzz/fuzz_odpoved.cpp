// The reply decoder on any bytes the laboratory might send: it must not fail, it must agree with
// a strict Base64 reading wherever the reply is canonical Base64, it must ignore line breaks, and
// every text must come back unchanged from the encoder and the decoder.
#include <cstdint>

#include "invarianty.h"
#include "web/phpcomm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray b = orbfuzz::bajty(data, size);

  // A reply read as 8-bit characters (no declared charset) and as UTF-8.
  const QString odpoved = QString::fromLatin1(b);
  const QString text = orb::odkodujOdpoved(odpoved);
  // At most three bytes per four alphabet characters, and a UTF-8 byte never gives more than
  // one UTF-16 unit.
  OVER(text.size() <= static_cast<qsizetype>(size));
  orb::odkodujOdpoved(QString::fromUtf8(b));

  // Canonical Base64: the same bytes as a strict decoder gives.
  const auto strikne = QByteArray::fromBase64Encoding(b, QByteArray::AbortOnBase64DecodingErrors);
  if (strikne && strikne.decoded.toBase64() == b) OVER(text == QString::fromUtf8(strikne.decoded));

  // Encoder then decoder, also with line breaks and blanks in the reply.
  const QString povodny = QString::fromUtf8(b);
  const QString zakodovany = orb::zakodujHodnotu(povodny);
  OVER(zakodovany.size() % 4 == 0);
  OVER(orb::odkodujOdpoved(zakodovany) == povodny);
  QString zalomeny;
  for (qsizetype i = 0; i < zakodovany.size(); i += 76) zalomeny += zakodovany.mid(i, 76) + "\r\n ";
  OVER(orb::odkodujOdpoved(zalomeny) == povodny);

  // The form encoding leaves only its safe characters in the body.
  for (char c : orb::formKoduj(povodny)) {
    const bool bezpecny = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '*' || c == '-' || c == '.' || c == '_' || c == '+' || c == '%';
    OVER(bezpecny);
  }
  return 0;
}
