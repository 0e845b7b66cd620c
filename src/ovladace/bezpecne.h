#pragma once
// The boundary of every handler that Qt calls: slots, timer ticks, menu actions, event
// handlers. A failure stops the handler here and goes to the general error report (a message
// box with its text, or for a request that could not be carried out the pending "Chyba
// spojenia"); the program goes on. No exception ever passes through Qt's own code, which does
// not support it. The application keeps a catch in its notify only as the last resort.
//
//   connect(tlacidlo, &TPopis::clicked, this, bezpecne([this] { Label2Click(); }));
//   connect(obrazok, &TObrazok::clicked, this, bezpecne(this, &TForm6::zavrietClick));
//   void X::mousePressEvent(QMouseEvent* e) { bezpecneVykonaj([&] { ... }); }
#include <QPointer>
#include <QString>

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace orb {

// Runs a handler now. Returns false when it failed (the failure is already reported).
bool bezpecneVykonaj(const std::function<void()>& handler) noexcept;

// Reports the failure being handled (inside a catch block) as the boundary does: through the
// application's report when one is installed (hooks().zachyteneZlyhanie), else its text shown.
void ohlasZachyteneZlyhanie() noexcept;

// Shows the text of a failure; a message box unless replaced (tests record instead).
using ZobrazovacZlyhania = std::function<void(const QString& text)>;
ZobrazovacZlyhania& zobrazovacZlyhania();

// Wraps a handler: the result takes the arguments the handler takes and runs it through
// bezpecneVykonaj.
template <class F>
auto bezpecne(F handler) {
  return [h = std::move(handler)](auto&&... argumenty) -> void
           requires std::invocable<const F&, decltype(argumenty)...>
  {
    bezpecneVykonaj([&] { std::invoke(h, std::forward<decltype(argumenty)>(argumenty)...); });
  };
}

// Wraps a member function of a receiver that lives at least as long as the connection.
template <class T, class M>
  requires std::is_member_function_pointer_v<M>
auto bezpecne(T* prijemca, M metoda) {
  return bezpecne([prijemca, metoda](auto&&... argumenty) -> void
                    requires std::invocable<M, T*, decltype(argumenty)...>
                  { std::invoke(metoda, prijemca, std::forward<decltype(argumenty)>(argumenty)...); });
}

// Wraps a continuation that may arrive after its receiver is gone (a reply from the network):
// it runs, through the boundary, only while the receiver lives.
template <class T, class F>
auto kymZije(T* prijemca, F handler) {
  return bezpecne([p = QPointer<T>(prijemca), h = std::move(handler)](auto&&... argumenty) -> void {
    if (p) std::invoke(h, std::forward<decltype(argumenty)>(argumenty)...);
  });
}

}  // namespace orb
