#pragma once
// A 10 ms probe timer on the GUI thread: the longest gap between its ticks is the longest time
// the thread did not get back to its event loop.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

struct SondaGui {
  QElapsedTimer hodiny;
  QTimer casovac;
  qint64 posledny = 0;
  qint64 najdlhsia = 0;
  long tikov = 0;

  void spusti() {
    if (!hodiny.isValid()) hodiny.start();
    posledny = hodiny.elapsed();
    casovac.setTimerType(Qt::PreciseTimer);
    QObject::connect(&casovac, &QTimer::timeout, [this] {
      const qint64 t = hodiny.elapsed();
      najdlhsia = std::max(najdlhsia, t - posledny);
      posledny = t;
      ++tikov;
    });
    casovac.start(10);
  }
};
