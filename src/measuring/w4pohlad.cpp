// The module with the W4 page view (see w4modul.h). It links the browser engine; the program
// does not.
#include <QUrl>
#include <QWebEngineView>

#include <exception>

#include "measuring/w4modul.h"

extern "C" Q_DECL_EXPORT QWidget* orbVytvorPohladW4(QWidget* rodic, const QUrl& adresa) {
  // Nothing may leave through the C boundary: a failure gives no view, and the caller shows the link.
  try {
    auto* pohlad = new QWebEngineView(rodic);
    pohlad->load(adresa);
    return pohlad;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The program resolves the entry point by this type: a mismatch fails to compile here.
[[maybe_unused]] static constexpr orb::VytvorPohladW4 kTypVstupu = &orbVytvorPohladW4;
