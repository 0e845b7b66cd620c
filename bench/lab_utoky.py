#!/usr/bin/env python3
"""Attacks on a running orbeta-lab from many loopback addresses, for the README's table.

Every flood is bounded in count and time and goes to 127.0.0.1 only; the source addresses are
127.x.y.z, all on the loopback interface. A normal ServerStatus from 127.0.0.250 every 0.05 s
gives the latency of everybody else; the laboratory's memory is read from /proc.

  lab_utoky.py PID PORT telá N ADRIES SEKUNDY   # N stalled partial bodies (65535 of 65536 bytes)
  lab_utoky.py PID PORT hesla ADRIES POKUSOV [MENO HESLO]  # wrong guesses for a name (another each round) from
                                              # ADRIES addresses, then MENO's login from a clean one
  lab_utoky.py PID PORT trieda KLIENTOV SEKUNDY # a classroom behind one NAT polling as the client does
  lab_utoky.py PID PORT nečinné N ADRIES SEKUNDY # N idle connections held (opened again when closed)
  lab_utoky.py PID PORT sonda SEKUNDY           # only the ServerStatus probe, beside another tool
"""
import base64, hashlib, os, select, socket, statistics, sys, threading, time, urllib.parse

PID, PORT = int(sys.argv[1]), int(sys.argv[2])


def pamat():
    out = {}
    with open(f"/proc/{PID}/status") as f:
        for r in f:
            k, _, v = r.partition(":")
            if k in ("VmRSS", "VmHWM"):
                out[k] = int(v.split()[0]) // 1024
    return out


def telo(polia):
    return "&".join(k + "=" + urllib.parse.quote(base64.b64encode(v.encode()).decode(), safe="")
                    for k, v in polia.items())


def post(skript, polia, zdroj="127.0.0.250", limit=30.0):
    b = telo(polia).encode()
    s = socket.socket()
    s.settimeout(limit)
    s.bind((zdroj, 0))
    s.connect(("127.0.0.1", PORT))
    s.sendall(b"POST /orb/app/%s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
              b"Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n" % (skript.encode(), len(b)) + b)
    d = b""
    while True:
        k = s.recv(65536)
        if not k:
            break
        d += k
    s.close()
    hlava, _, t = d.partition(b"\r\n\r\n")
    kod = int(hlava.split(b" ")[1]) if hlava else 0
    try:
        return kod, base64.b64decode(t).decode()
    except Exception:
        return kod, t.decode(errors="replace")


def sonda(stop, casy, chyby):
    while not stop.is_set():
        t = time.monotonic()
        try:
            kod, o = post("delphi.php", {"CMD": "ServerStatus"}, limit=10)
            if kod == 200:
                casy.append((time.monotonic() - t) * 1000)
            else:
                chyby.append(kod)
        except Exception as e:
            chyby.append(str(e))
        time.sleep(0.05)


def zdroj(i, adries):
    a = i % adries
    return f"127.1.{a // 250}.{a % 250 + 1}"


def dosli(spojenia):
    """Sends what each socket takes, without blocking."""
    for sp in spojenia:
        if sp[1]:
            try:
                k = sp[0].send(sp[1])
                sp[1] = sp[1][k:]
            except OSError:
                sp[1] = b""


def tela(n, adries, sekundy):
    stop, casy, chyby = threading.Event(), [], []
    th = threading.Thread(target=sonda, args=(stop, casy, chyby))
    th.start()
    hlava = (b"POST /orb/app/delphi.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
             b"Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 65536\r\n\r\n")
    kus = hlava + b"A" * 65535
    spojenia, neotvorene, spicka = [], 0, 0
    zaciatok = time.monotonic()
    for i in range(n):
        s = socket.socket()
        s.setblocking(False)
        try:
            s.bind((zdroj(i, adries), 0))
            s.connect_ex(("127.0.0.1", PORT))
            spojenia.append([s, kus])
        except OSError:
            neotvorene += 1
            s.close()
        if i % 200 == 199 or i == n - 1:
            dosli(spojenia)
            spicka = max(spicka, pamat()["VmRSS"])
    while time.monotonic() - zaciatok < sekundy:
        dosli(spojenia)
        spicka = max(spicka, pamat()["VmRSS"])
        time.sleep(0.1)
    otvorene = odmietnute = zatvorene = 0
    for sp in spojenia:
        try:
            d = sp[0].recv(12, socket.MSG_PEEK | socket.MSG_DONTWAIT)
            if d.startswith(b"HTTP/1.1 503"):
                odmietnute += 1
            elif d == b"":
                zatvorene += 1
            else:
                otvorene += 1
        except BlockingIOError:
            otvorene += 1
        except OSError:
            zatvorene += 1
    for sp in spojenia:
        sp[0].close()
    koniec = time.monotonic()
    po = []
    while time.monotonic() - koniec < 12:
        po.append((round(time.monotonic() - koniec, 1), pamat()["VmRSS"]))
        time.sleep(0.5)
    stop.set()
    th.join()
    casy.sort()
    p = lambda q: casy[min(len(casy) - 1, int(q * len(casy)))] if casy else -1
    print(f"{n} connections from {adries} addresses, {sekundy} s: answered 503 {odmietnute}, closed without a reply "
          f"{zatvorene}, open at the end {otvorene}, not opened {neotvorene}")
    print(f"peak RSS sampled {spicka} MB, VmHWM {pamat()['VmHWM']} MB")
    print(f"ServerStatus: {len(casy)} answered, refused/failed {len(chyby)} {chyby[:3]}, "
          f"median {p(0.5):.1f} ms, p99 {p(0.99):.1f} ms, max {p(1.0):.1f} ms")
    print("RSS after the flood (s, MB):", po[::4])


def md5(h):
    return hashlib.md5(h.encode()).hexdigest().upper()


def prihlas(zdroj_, meno, heslo):
    return post("delphi.php", {"CMD": "Authentication", "l": meno, "p": md5(heslo),
                               "s": "32;11;1;schema0;0;0;schemaKONIEC"}, zdroj=zdroj_)[1]


def hesla(adries, pokusov, meno="student", heslo="orbeta", opakovani=5):
    cakania = []
    for kolo in range(opakovani):
        vlakna = []
        for a in range(adries):
            for _ in range(pokusov):
                z = f"127.2.{kolo}.{a + 1}" if adries > 1 else f"127.2.{kolo}.1"
                vlakna.append(threading.Thread(target=prihlas, args=(z, f"obet{kolo}", "zle")))
        for v in vlakna:
            v.start()
        time.sleep(0.3)
        t = time.monotonic()
        o = prihlas(f"127.3.0.{kolo + 1}", meno, heslo)
        cakania.append(time.monotonic() - t)
        for v in vlakna:
            v.join()
        if o.startswith("SUCCESED;"):
            post("measuring.php", {"CMD": "Logout", "code": o.split(";")[2]})
        print(f"round {kolo + 1}: {adries} addresses x {pokusov} wrong guesses; clean login {cakania[-1]:.2f} s: {o[:40]}")
    print(f"clean login: median {statistics.median(cakania):.2f} s, max {max(cakania):.2f} s")


def trieda(klientov, sekundy):
    # As the client does: a fresh connection for every request, ServerStatus and GetReal (refused
    # without a session, which costs the same) every 3 s, all clients starting together.
    chyby, ok = [], [0]
    stop = threading.Event()

    def klient(i):
        s = None
        while not stop.is_set():
            for cmd, skript in (("ServerStatus", "delphi.php"), ("GetReal", "measuring.php")):
                b = telo({"CMD": cmd, "code": "x"}).encode()
                req = (b"POST /orb/app/%s HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       b"Content-Length: %d\r\n\r\n" % (skript.encode(), len(b)) + b)
                for pokus in range(2):
                    try:
                        if s is None:
                            s = socket.socket()
                            s.settimeout(10)
                            s.bind(("127.4.0.1", 0))
                            s.connect(("127.0.0.1", PORT))
                        s.sendall(req)
                        d = s.recv(65536)
                        if not d:
                            raise OSError("closed")
                        if not d.startswith(b"HTTP/1.1 200"):
                            chyby.append(d[:12])
                        else:
                            ok[0] += 1
                        s.close()
                        s = None
                        break
                    except OSError as e:
                        s = None
                        chyby.append(str(e))
                        time.sleep(1)  # the client tries again a moment later
            stop.wait(3)

    vl = [threading.Thread(target=klient, args=(i,)) for i in range(klientov)]
    for v in vl:
        v.start()
    time.sleep(sekundy)
    stop.set()
    for v in vl:
        v.join()
    print(f"{klientov} clients behind one address, {sekundy} s: {ok[0]} answered, {len(chyby)} refused {chyby[:3]}")


def necinne(n, adries, sekundy):
    stop, casy, chyby = threading.Event(), [], []
    th = threading.Thread(target=sonda, args=(stop, casy, chyby))
    th.start()
    spojenia, spicka, znova = [None] * n, 0, 0
    koniec = time.monotonic() + sekundy
    while time.monotonic() < koniec:
        for i in range(n):
            s = spojenia[i]
            if s is not None:
                try:
                    if s.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b"":
                        s.close()
                        s = None
                except BlockingIOError:
                    pass
                except OSError:
                    s.close()
                    s = None
            if s is None:
                s = socket.socket()
                s.setblocking(False)
                s.bind((zdroj(i, adries), 0))
                s.connect_ex(("127.0.0.1", PORT))
                spojenia[i] = s
                znova += 1
        spicka = max(spicka, pamat()["VmRSS"])
        time.sleep(0.2)
    for s in spojenia:
        s.close()
    stop.set()
    th.join()
    casy.sort()
    p = lambda q: casy[min(len(casy) - 1, int(q * len(casy)))] if casy else -1
    print(f"{n} idle connections from {adries} addresses, {sekundy} s ({znova} opened): peak RSS {spicka} MB")
    print(f"ServerStatus: {len(casy)} answered, refused/failed {len(chyby)} {chyby[:3]}, "
          f"median {p(0.5):.1f} ms, p99 {p(0.99):.1f} ms, max {p(1.0):.1f} ms")


def len_sonda(sekundy):
    stop, casy, chyby = threading.Event(), [], []
    th = threading.Thread(target=sonda, args=(stop, casy, chyby))
    th.start()
    spicka, koniec = 0, time.monotonic() + sekundy
    while time.monotonic() < koniec:
        spicka = max(spicka, pamat()["VmRSS"])
        time.sleep(0.2)
    stop.set()
    th.join()
    casy.sort()
    p = lambda q: casy[min(len(casy) - 1, int(q * len(casy)))] if casy else -1
    print(f"ServerStatus for {sekundy} s: {len(casy)} answered, refused/failed {len(chyby)} {chyby[:3]}, "
          f"median {p(0.5):.1f} ms, p99 {p(0.99):.1f} ms, max {p(1.0):.1f} ms; peak RSS {spicka} MB")


druh = sys.argv[3]
if druh == "telá":
    tela(int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6]))
elif druh == "hesla":
    hesla(int(sys.argv[4]), int(sys.argv[5]), *sys.argv[6:8])
elif druh == "nečinné":
    necinne(int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6]))
elif druh == "sonda":
    len_sonda(float(sys.argv[4]))
elif druh == "trieda":
    trieda(int(sys.argv[4]), float(sys.argv[5]))
