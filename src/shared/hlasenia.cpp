/*
 * Passes messages to the installed display and keeps a bounded record of them, both held in one
 * shared Hooks object.
 */
#include "shared/hlasenia.h"

#include <QCoreApplication>

namespace orb {

Hooks& hooks() {
  static Hooks h;
  return h;
}

void resetHooks() { hooks() = Hooks{}; }

void zobrazChybu(const QString& titulok, const QString& text) {
  auto& h = hooks();
  // With 100 entries this drops the oldest one, leaving 99 and room for the new message.
  if (h.zaznam.size() >= kZaznamMax) h.zaznam.erase(h.zaznam.begin(), h.zaznam.end() - (kZaznamMax - 1));
  h.zaznam.push_back({titulok, text});
  if (h.zobrazChybu) h.zobrazChybu(titulok, text);
}

void zobrazPrekryvanie() {
  zobrazChybu(QCoreApplication::translate("Hlasenia", "Prekrývanie prvkov"),
              QCoreApplication::translate("Hlasenia", "Prvky v schéme sa nemôžu vzájomne prekrvať !"));
}

}  // namespace orb
