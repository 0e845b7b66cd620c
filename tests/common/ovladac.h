#pragma once
// A window's control by its design name (its objectName). The windows keep their controls in
// private parts; the tests reach them as assistive tools do, by name, never through members.
#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace orbtest {

// The control `meno` of type T inside `okno`; a control that is not there fails the test.
template <class T>
T* ovladac(const QObject& okno, const QString& meno) {
  T* w = okno.findChild<T*>(meno);
  if (!w)
    throw std::logic_error("no control " + meno.toStdString() + " of the requested type in " +
                           okno.objectName().toStdString());
  return w;
}

}  // namespace orbtest
