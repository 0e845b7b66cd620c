// The module with the W4 page view (see w4modul.h). It links the browser engine; the program
// does not.
#include <QOpenGLWidget>
#include <QUrl>
#include <QWebEngineView>

#include <exception>

#include "measuring/w4modul.h"

extern "C" Q_DECL_EXPORT QWidget* orbVytvorPohladW4(QWidget* rodic, const QUrl& adresa) {
  // Nothing may leave through the C boundary: a failure gives no view, and the caller shows the link.
  try {
    auto* pohlad = new QWebEngineView(rodic);
    // The engine draws through OpenGL, which the window's native window must be made for. It
    // would be made anew when the page first draws, in front of the user; an OpenGL child made
    // now has that happen at once, while the window is still being put on the screen.
    auto* povrch = new QOpenGLWidget(pohlad);
    povrch->setGeometry(0, 0, 1, 1);
    povrch->lower();
    pohlad->load(adresa);
    return pohlad;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The program resolves the entry point by this type: a mismatch fails to compile here.
[[maybe_unused]] static constexpr orb::VytvorPohladW4 kTypVstupu = &orbVytvorPohladW4;
