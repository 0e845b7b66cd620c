// The W4 page's module in a process of its own: the browser engine is not in the process while
// the instruments window is only created and shown, and the W4 tab shows the configured page
// once it is selected.
#include <QSignalSpy>
#include <QTabWidget>
#include <QUrl>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <httplib.h>

#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "session/relaciamodel.h"
#include "common/pomocky.h"
#include "measuring/uMeasuring.h"
#include "shared/cvars.h"

using namespace orb;

// The window as the program makes it, with the module built here.
const PohladW4 kSModulom{.webovy = true, .modul = QStringLiteral(ORB_MODUL_W4)};

// Sessions whose W4 tab the user never sees: the module stays out of the process, whatever the
// tab widget shows meanwhile. Each case runs in a process of its own (ctest), as the engine
// would stay once loaded.
TEST(ModulW4, NotLoadedWithoutAWattmeterW4OnScreen) {
  struct Pripad {
    const char* nazov;
    std::vector<int> prvky;
  };
  const Pripad pripady[] = {
      {"the divider's meters and source (U1, A1, V1)", {11, 31, 41}},
      {"W1 without W4", {11, 120}},
  };
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.nazov);
    orbtest::resetStavu();
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    cv().adresaURL = QStringLiteral("http://127.0.0.1:9/orb/soft/watta/uploaded/");  // never asked
    for (int id : p.prvky) cv().pouzitePrvky[id] = 1;
    orbtest::nastavStav(3);
    TForm2 okno(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv(), kSModulom);
    okno.show();
    okno.FormActivate();
    // Every tab index, also those of hidden tabs; the window hidden and shown again.
    for (int t = 0; t < okno.wpgc->count(); ++t) okno.wpgc->setCurrentIndex(t);
    okno.hide();
    okno.show();
    okno.FormActivate();
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.wb4, nullptr);
    EXPECT_FALSE(orbtest::nacitanaVProcese(QStringLiteral("orbeta-w4.so")));
    EXPECT_FALSE(orbtest::nacitanaVProcese(QStringLiteral("libQt6WebEngine")));
  }
}

// Placed and in a session, but the window not yet on the screen and then no session: nothing.
TEST(ModulW4, NotLoadedOutsideASession) {
  orbtest::resetStavu();
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  cv().adresaURL = QStringLiteral("http://127.0.0.1:9/orb/soft/watta/uploaded/");
  cv().pouzitePrvky[123] = 1;
  orbtest::nastavStav(1);
  TForm2 okno(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv(), kSModulom);
  okno.show();
  okno.FormActivate();
  okno.wpgc->setCurrentIndex(3);
  EXPECT_EQ(okno.wb4, nullptr);
  EXPECT_FALSE(orbtest::nacitanaVProcese(QStringLiteral("orbeta-w4.so")));
}

TEST(ModulW4, LoadedWhenTheW4TabIsFirstShown) {
  // The laboratory's web host with the page.
  httplib::Server host;
  std::atomic<int> ziadosti{0};
  host.Get("/orb/soft/watta/uploaded/w4.html", [&](const httplib::Request&, httplib::Response& res) {
    ++ziadosti;
    res.set_content("<html><head><title>W4 test</title></head><body>W4</body></html>", "text/html");
  });
  const int port = host.bind_to_any_port("127.0.0.1");
  std::thread vlakno([&] { host.listen_after_bind(); });
  struct Zastav {
    httplib::Server& s;
    std::thread& t;
    ~Zastav() {
      while (!s.is_running() && t.joinable()) std::this_thread::yield();
      s.stop();
      t.join();
    }
  } zastav{host, vlakno};

  orbtest::resetStavu();
  // As root the engine runs only without its sandbox; that choice is made outside the program.
  if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  cv().adresaURL = QStringLiteral("http://127.0.0.1:%1/orb/soft/watta/uploaded/").arg(port);
  cv().pouzitePrvky[120] = 1;  // W1
  cv().pouzitePrvky[123] = 1;  // W4
  orbtest::nastavStav(3);        // a session runs

  {
    TForm2 okno(orbtest::merania(), orbtest::schema(), orbtest::relacia(), cv(), kSModulom);
    okno.show();
    okno.FormActivate();
    ASSERT_EQ(okno.wpgc->currentIndex(), 0);
    EXPECT_EQ(okno.wb4, nullptr);
    EXPECT_FALSE(orbtest::nacitanaVProcese(QStringLiteral("orbeta-w4.so")));
    EXPECT_FALSE(orbtest::nacitanaVProcese(QStringLiteral("libQt6WebEngine")));

    okno.wpgc->setCurrentIndex(3);
    EXPECT_TRUE(orbtest::nacitanaVProcese(QStringLiteral("orbeta-w4.so")));
    EXPECT_TRUE(orbtest::nacitanaVProcese(QStringLiteral("libQt6WebEngineCore")));
    ASSERT_NE(okno.wb4, nullptr);
    EXPECT_STREQ(okno.wb4->metaObject()->className(), "QWebEngineView");
    EXPECT_EQ(okno.wb4->objectName(), QStringLiteral("wb4"));
    EXPECT_TRUE(okno.wb4->isVisible());

    // The configured page, asked once.
    QSignalSpy nacitane(okno.wb4, SIGNAL(loadFinished(bool)));
    ASSERT_TRUE(nacitane.wait(60000));
    EXPECT_TRUE(nacitane.first().first().toBool());
    EXPECT_EQ(okno.wb4->property("title").toString(), QStringLiteral("W4 test"));
    EXPECT_EQ(ziadosti.load(), 1);
    EXPECT_EQ(okno.wb4->geometry(), okno.wTab[4]->rect());  // fills the tab

    // Shown again later, the tab keeps its view and does not load the page again.
    QWidget* pohlad = okno.wb4;
    okno.wpgc->setCurrentIndex(0);
    okno.wpgc->setCurrentIndex(3);
    EXPECT_EQ(okno.wb4, pohlad);
  }
  EXPECT_EQ(ziadosti.load(), 1);
}
