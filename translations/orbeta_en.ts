<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk_SK">
<context>
    <name>Canvas</name>
    <message>
        <source>Logo sa nepodarilo načítať</source>
        <translation>The logo could not be read</translation>
    </message>
    <message>
        <source>Logo sa nepodarilo dekódovať: </source>
        <translation>The logo could not be decoded: </translation>
    </message>
    <message>
        <source>Obrázok %1 sa nepodarilo otvoriť: %2</source>
        <translation>Picture %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Obrázok %1 nie je čitateľný súbor</source>
        <translation>Picture %1 is not a readable file</translation>
    </message>
    <message>
        <source>Obrázok %1 nie je čitateľný obrázok BMP</source>
        <translation>Picture %1 is not a readable BMP picture</translation>
    </message>
</context>
<context>
    <name>Hlasenia</name>
    <message>
        <source>Prekrývanie prvkov</source>
        <translation>Overlapping elements</translation>
    </message>
    <message>
        <source>Prvky v schéme sa nemôžu vzájomne prekrvať !</source>
        <translation>Elements in the schema must not overlap!</translation>
    </message>
</context>
<context>
    <name>HtmlUlohy</name>
    <message>
        <source>&lt;h2&gt;Úloha: %1&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Task: %1&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Krok&lt;/th&gt;&lt;th&gt;Prístroj&lt;/th&gt;&lt;th&gt;Očakávané&lt;/th&gt;&lt;th&gt;Namerané&lt;/th&gt;&lt;th&gt;Odchýlka&lt;/th&gt;&lt;th&gt;Splnené&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Step&lt;/th&gt;&lt;th&gt;Instrument&lt;/th&gt;&lt;th&gt;Expected&lt;/th&gt;&lt;th&gt;Measured&lt;/th&gt;&lt;th&gt;Deviation&lt;/th&gt;&lt;th&gt;Met&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>meranie %1</source>
        <translation>reading %1</translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;p&gt;Splnené: %1 z %2 krokov&lt;/p&gt;</source>
        <translation>&lt;/table&gt;&lt;p&gt;Met: %1 of %2 steps&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1 Krok %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 Step %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source> (meranie %1)</source>
        <translation> (reading %1)</translation>
    </message>
    <message>
        <source> — nastavené teraz</source>
        <translation> — set now</translation>
    </message>
    <message>
        <source>: — ✗</source>
        <translation>: — ✗</translation>
    </message>
    <message>
        <source>; teraz %1 %2</source>
        <translation>; now %1 %2</translation>
    </message>
    <message>
        <source>; teraz —</source>
        <translation>; now —</translation>
    </message>
    <message>
        <source> (simulácia: %1)</source>
        <translation> (simulation: %1)</translation>
    </message>
</context>
<context>
    <name>Katalog</name>
    <message>
        <source>„%1“ nie je platné celé číslo</source>
        <translation>“%1” is not a valid integer</translation>
    </message>
    <message>
        <source>Chyba na strane servera!</source>
        <translation>Error on the server side!</translation>
    </message>
    <message>
        <source>\nNepodarilo sa načítať databázu prvkov</source>
        <translation>
The element database could not be loaded</translation>
    </message>
    <message>
        <source>Chyba spojenia</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať zoznam pripojených prvkov</source>
        <translation>The list of connected elements could not be loaded</translation>
    </message>
</context>
<context>
    <name>Nastavenia</name>
    <message>
        <source>Nastavenia sa nepodarilo uložiť do súboru %1: %2</source>
        <translation>The settings could not be saved to the file %1: %2</translation>
    </message>
</context>
<context>
    <name>OrbApplication</name>
    <message>
        <source>Jazyk „%1“ nie je k dispozícii, rozhranie je slovenské (%2).</source>
        <translation>Language “%1” is not available, the interface is Slovak (%2).</translation>
    </message>
    <message>
        <source>Neznáma chyba</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Chyba spojenia</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Chyba spojenia: </source>
        <translation>Connection error: </translation>
    </message>
    <message>
        <source>Server laboratória %1 poslal nečitateľnú odpoveď: %2</source>
        <translation>The laboratory server %1 sent an unreadable reply: %2</translation>
    </message>
</context>
<context>
    <name>Phpcomm</name>
    <message>
        <source>Server laboratória %1 je nedostupný.</source>
        <translation>The laboratory server %1 cannot be reached.</translation>
    </message>
    <message>
        <source>Server laboratória %1 neodpovedá včas.</source>
        <translation>The laboratory server %1 does not answer in time.</translation>
    </message>
    <message>
        <source>Server laboratória %1 vrátil chybu HTTP %2.</source>
        <translation>The laboratory server %1 returned HTTP error %2.</translation>
    </message>
    <message>
        <source>Spojenie so serverom laboratória %1 zlyhalo.</source>
        <translation>The connection to the laboratory server %1 failed.</translation>
    </message>
</context>
<context>
    <name>Porovnanie</name>
    <message>
        <source> ukazuje </source>
        <translation> shows </translation>
    </message>
    <message>
        <source>, schéma predpovedá </source>
        <translation>, the schema predicts </translation>
    </message>
    <message>
        <source> meria o </source>
        <translation> reads </translation>
    </message>
    <message>
        <source> menej</source>
        <translation> less</translation>
    </message>
    <message>
        <source> viac</source>
        <translation> more</translation>
    </message>
    <message>
        <source>, ako predpovedá schéma</source>
        <translation> than the schema predicts</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Meranie %1: namerané a predpovedané&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Reading %1: measured and predicted&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Prístroj&lt;/th&gt;&lt;th&gt;Namerané&lt;/th&gt;&lt;th&gt;Predpoveď&lt;/th&gt;&lt;th&gt;Odchýlka&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Instrument&lt;/th&gt;&lt;th&gt;Measured&lt;/th&gt;&lt;th&gt;Predicted&lt;/th&gt;&lt;th&gt;Deviation&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>%1: pri nastavení %2 V by prúd prekročil obmedzenie zdroja a zdroj by sa vypol</source>
        <translation>%1: at a setting of %2 V the current would exceed the source&apos;s limit and the source would switch off</translation>
    </message>
    <message>
        <source>%1: predpovedaná hodnota je mimo rozsahu prístroja (OVL)</source>
        <translation>%1: the predicted value is beyond the meter&apos;s range (OVL)</translation>
    </message>
    <message>
        <source>predpoveď </source>
        <translation>prediction </translation>
    </message>
    <message>
        <source>nameraná hodnota </source>
        <translation>measured value </translation>
    </message>
    <message>
        <source>o </source>
        <translation>by </translation>
    </message>
    <message>
        <source> ako predpoveď</source>
        <translation> than predicted</translation>
    </message>
    <message>
        <source>nesúhlasí s predpoveďou</source>
        <translation>disagrees with the prediction</translation>
    </message>
</context>
<context>
    <name>Prikazy</name>
    <message>
        <source>Chyba na strane servera!</source>
        <translation>Error on the server side!</translation>
    </message>
    <message>
        <source>Meranie bolo ukončené zo strany servera!</source>
        <translation>The measurement was ended by the server!</translation>
    </message>
    <message>
        <source>Meanie bolo ukončené zo strany servera!</source>
        <translation>The measurement was ended by the server!</translation>
    </message>
    <message>
        <source>Chyba spojenia</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Chyba pri načítaní stavu servera</source>
        <translation>Error reading the server&apos;s state</translation>
    </message>
    <message>
        <source>Odpojený</source>
        <translation>Disconnected</translation>
    </message>
</context>
<context>
    <name>Relacia</name>
    <message>
        <source>Nacitany stav servera: </source>
        <translation>Server state read: </translation>
    </message>
    <message>
        <source>Nacitany cas: </source>
        <translation>Time read: </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;#&lt;/th&gt;&lt;th&gt;Názov&lt;/th&gt;&lt;th&gt;Hodnota&lt;/th&gt;&lt;th&gt;Popis&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;#&lt;/th&gt;&lt;th&gt;Name&lt;/th&gt;&lt;th&gt;Value&lt;/th&gt;&lt;th&gt;Description&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Názov&lt;/th&gt;</source>
        <translation>&lt;table border=&quot;1&quot;&gt;&lt;tr&gt;&lt;th&gt;Name&lt;/th&gt;</translation>
    </message>
</context>
<context>
    <name>Spojenie</name>
    <message>
        <source>Nepodporovaná adresa %1</source>
        <translation>Unsupported address %1</translation>
    </message>
    <message>
        <source>HTTP stav %1</source>
        <translation>HTTP status %1</translation>
    </message>
    <message>
        <source>Čas na odpoveď vypršal</source>
        <translation>The time for a reply ran out</translation>
    </message>
</context>
<context>
    <name>Sprava</name>
    <message>
        <source>Nesprávna vstupná hodnota pre jednosmerný zdroj</source>
        <translation>Wrong input value for a DC source</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie je reálne číslo v intervale &quot;0-60&quot;</source>
        <translation>&quot;%1&quot; is not a real number in the range &quot;0-60&quot;</translation>
    </message>
    <message>
        <source>Nesprávna vstupná hodnota pre striedavý zdroj</source>
        <translation>Wrong input value for an AC source</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie je celé číslo v intervale &quot;0-250&quot;</source>
        <translation>&quot;%1&quot; is not an integer in the range &quot;0-250&quot;</translation>
    </message>
</context>
<context>
    <name>Subory</name>
    <message>
        <source>Súbor %1 nie je platná schéma: končí uprostred záznamu.</source>
        <translation>The file %1 is not a valid schema: it ends in the middle of a record.</translation>
    </message>
    <message>
        <source>schémy</source>
        <translation>of the schema</translation>
    </message>
    <message>
        <source>zvyšný %1 bol vynechaný</source>
        <translation>the remaining %1 was left out</translation>
    </message>
    <message>
        <source>zvyšné %1 boli vynechané</source>
        <translation>the remaining %1 were left out</translation>
    </message>
    <message>
        <source>zvyšných %1 bolo vynechaných</source>
        <translation>the remaining %1 were left out</translation>
    </message>
    <message>
        <source>Súbor obsahuje viac prvkov, než sa zmestí do schémy. Načítaných bolo prvých %1, </source>
        <translation>The file holds more elements than fit into a schema. The first %1 were loaded, </translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo otvoriť: %2</source>
        <translation>The file “%1” could not be opened: %2</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo prečítať: %2</source>
        <translation>The file “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>súbor sa skrátil</source>
        <translation>the file got shorter</translation>
    </message>
    <message>
        <source>Schému sa nepodarilo uložiť do súboru „%1“: %2</source>
        <translation>The schema could not be saved to the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>Texty</name>
    <message>
        <source>Napäťový zdroj jednosmerný</source>
        <translation>DC voltage source</translation>
    </message>
    <message>
        <source>Napäťový zdroj striedavý</source>
        <translation>AC voltage source</translation>
    </message>
    <message>
        <source>Voltmeter jednosmerný</source>
        <translation>DC voltmeter</translation>
    </message>
    <message>
        <source>Voltmeter striedavý</source>
        <translation>AC voltmeter</translation>
    </message>
    <message>
        <source>Ampérmeter jednosmerný</source>
        <translation>DC ammeter</translation>
    </message>
    <message>
        <source>Ampérmeter striedavý</source>
        <translation>AC ammeter</translation>
    </message>
    <message>
        <source>Odpor</source>
        <translation>Resistor</translation>
    </message>
    <message>
        <source>Cievka</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Kondenzátor</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>Dióda</source>
        <translation>Diode</translation>
    </message>
    <message>
        <source>Tranzistor NPN</source>
        <translation>NPN transistor</translation>
    </message>
    <message>
        <source>Tranzistor PNP</source>
        <translation>PNP transistor</translation>
    </message>
    <message>
        <source>Tyristor</source>
        <translation>Thyristor</translation>
    </message>
    <message>
        <source>Triak</source>
        <translation>Triac</translation>
    </message>
    <message>
        <source>Potenciometer</source>
        <translation>Potentiometer</translation>
    </message>
    <message>
        <source>Wattmeter digitálny</source>
        <translation>Digital wattmeter</translation>
    </message>
    <message>
        <source>Wattmeter analógový</source>
        <translation>Analog wattmeter</translation>
    </message>
    <message>
        <source>Impedancia do hviezdy</source>
        <translation>Star impedance</translation>
    </message>
    <message>
        <source>Pripojiť</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Odpojiť</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Server je obsadený</source>
        <translation>The server is busy</translation>
    </message>
    <message>
        <source>Prepojovacie prvky</source>
        <translation>Connectors</translation>
    </message>
</context>
<context>
    <name>Uloha</name>
    <message>
        <source>kľúč „%1“</source>
        <translation>key “%1”</translation>
    </message>
    <message>
        <source>krok %1, kľúč „%2“</source>
        <translation>step %1, key “%2”</translation>
    </message>
    <message>
        <source> v laboratóriu nie je</source>
        <translation> is not in the laboratory</translation>
    </message>
    <message>
        <source> nemožno overiť: katalóg prvkov laboratória ešte nie je načítaný (Reštart spojenia)</source>
        <translation> cannot be checked: the laboratory&apos;s element catalogue has not been loaded yet (Restart connection)</translation>
    </message>
    <message>
        <source>neznámy kľúč</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>%1, položka %2</source>
        <translation>%1, item %2</translation>
    </message>
    <message>
        <source>umiestnenie musí byť trojica celých čísel [bunka, prvok, orientácia]</source>
        <translation>a placement must be three integers [cell, element, orientation]</translation>
    </message>
    <message>
        <source>schéma má viac ako %1 umiestnení</source>
        <translation>the schema has more than %1 placements</translation>
    </message>
    <message>
        <source>%1, umiestnenie %2</source>
        <translation>%1, placement %2</translation>
    </message>
    <message>
        <source>prvok číslo %1</source>
        <translation>element number %1</translation>
    </message>
    <message>
        <source>bunka %1 nie je na ploche (1 až %2)</source>
        <translation>cell %1 is not on the canvas (1 to %2)</translation>
    </message>
    <message>
        <source>orientácia %1 nie je 1 až 4</source>
        <translation>orientation %1 is not 1 to 4</translation>
    </message>
    <message>
        <source>krok %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>krok musí byť objekt JSON</source>
        <translation>a step must be a JSON object</translation>
    </message>
    <message>
        <source>chýbajú nastavenia zdrojov, napríklad {&quot;U1&quot;: 10}</source>
        <translation>the source settings are missing, for example {&quot;U1&quot;: 10}</translation>
    </message>
    <message>
        <source>zdroj „%1“ neexistuje (U1, U2, U3, Us1, Us2, Us3)</source>
        <translation>there is no source “%1” (U1, U2, U3, Us1, Us2, Us3)</translation>
    </message>
    <message>
        <source>nastavenie zdroja musí byť nezáporné číslo vo voltoch</source>
        <translation>a source setting must be a non-negative number in volts</translation>
    </message>
    <message>
        <source>očakávané hodnoty musia byť objekt, napríklad {&quot;V1&quot;: &quot;5 V ± 2 %&quot;}</source>
        <translation>the expected values must be an object, for example {&quot;V1&quot;: &quot;5 V ± 2 %&quot;}</translation>
    </message>
    <message>
        <source>prístroj „%1“ v laboratóriu nie je</source>
        <translation>the instrument “%1” is not in the laboratory</translation>
    </message>
    <message>
        <source>hodnota musí byť text, napríklad &quot;5 V ± 2 %&quot;</source>
        <translation>a value must be a text, for example &quot;5 V ± 2 %&quot;</translation>
    </message>
    <message>
        <source>riadok %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>text nie je v kódovaní UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>chybný zápis JSON</source>
        <translation>malformed JSON</translation>
    </message>
    <message>
        <source>riadok 1</source>
        <translation>line 1</translation>
    </message>
    <message>
        <source>úloha musí byť objekt JSON v zložených zátvorkách</source>
        <translation>a task must be a JSON object in curly braces</translation>
    </message>
    <message>
        <source>chýba číslo verzie formátu (1)</source>
        <translation>the format&apos;s version number (1) is missing</translation>
    </message>
    <message>
        <source>úloha má verziu %1, tento program pozná najviac verziu %2; treba novší program</source>
        <translation>the task has version %1, this program knows version %2 at most; a newer program is needed</translation>
    </message>
    <message>
        <source>chýba názov úlohy</source>
        <translation>the task&apos;s title is missing</translation>
    </message>
    <message>
        <source>odseky pokynov musia byť texty</source>
        <translation>the instructions&apos; paragraphs must be texts</translation>
    </message>
    <message>
        <source>pokyny musia byť text alebo zoznam odsekov</source>
        <translation>the instructions must be a text or a list of paragraphs</translation>
    </message>
    <message>
        <source>schému „%1“ nemožno prečítať: %2</source>
        <translation>the schema “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>schéma je meno súboru .orb alebo zoznam umiestnení</source>
        <translation>the schema is the name of a .orb file or a list of placements</translation>
    </message>
    <message>
        <source>povolené prvky sú zoznam označení</source>
        <translation>the allowed elements are a list of designations</translation>
    </message>
    <message>
        <source>prvok „%1“</source>
        <translation>element “%1”</translation>
    </message>
    <message>
        <source>úloha nemá žiadny krok</source>
        <translation>the task has no step</translation>
    </message>
    <message>
        <source>súbor nemožno otvoriť: </source>
        <translation>the file cannot be opened: </translation>
    </message>
    <message>
        <source>súbor nemožno prečítať: </source>
        <translation>the file cannot be read: </translation>
    </message>
    <message>
        <source>Nie je uložené žiadne meranie. Úloha sa robí z hodnôt uložených príkazom „Uložiť hodnoty“.</source>
        <translation>No reading has been saved. A task is made from the readings saved with “Save readings”.</translation>
    </message>
    <message>
        <source>Úloha z meraní</source>
        <translation>Task from readings</translation>
    </message>
    <message>
        <source>Meranie</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Úloha potrebuje aspoň jeden krok.</source>
        <translation>A task needs at least one step.</translation>
    </message>
    <message>
        <source>Úloha zo simulácie</source>
        <translation>Task from the simulation</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Zapojte obvod podľa schémy. V každom kroku nastavte zdroje a uložte hodnoty.</source>
        <translation>Wire the circuit as the schema shows. In every step set the sources and save the readings.</translation>
    </message>
    <message>
        <source>%1 %2 nemá skutočnú hodnotu žiadneho zdroja v schéme, krok by nemal nastavenie.</source>
        <translation>%1 %2 has no actual value of any source in the schema; the step would have no setting.</translation>
    </message>
</context>
<context>
    <name>Velicina</name>
    <message>
        <source>„%1“ nie je hodnota s toleranciou, napríklad „5 %2 ± 2 %“</source>
        <translation>“%1” is not a value with a tolerance, for example “5 %2 ± 2 %”</translation>
    </message>
    <message>
        <source>jednotka „%1“ nepatrí k prístroju, ten meria v %2</source>
        <translation>the unit “%1” does not belong to the instrument, it measures in %2</translation>
    </message>
    <message>
        <source>chýba tolerancia, napríklad „± 2 %“ alebo „± 0.1 %1“</source>
        <translation>the tolerance is missing, for example “± 2 %” or “± 0.1 %1”</translation>
    </message>
    <message>
        <source>tolerancia „%1“ nie je v %2 ani v %</source>
        <translation>the tolerance “%1” is neither in %2 nor in %</translation>
    </message>
    <message>
        <source>„%1“ nie je hodnota s toleranciou</source>
        <translation>“%1” is not a value with a tolerance</translation>
    </message>
</context>
<context>
    <name>Vystupy</name>
    <message>
        <source> cos φ</source>
        <translation> cos φ</translation>
    </message>
    <message>
        <source>Meranie</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source> predpoveď</source>
        <translation> prediction</translation>
    </message>
    <message>
        <source>Napätie [V]</source>
        <translation>Voltage [V]</translation>
    </message>
    <message>
        <source>Prúd [A]</source>
        <translation>Current [A]</translation>
    </message>
    <message>
        <source>Výkon [W]</source>
        <translation>Power [W]</translation>
    </message>
    <message>
        <source>Priebeh nameraných hodnôt</source>
        <translation>The measured values</translation>
    </message>
    <message>
        <source>Číslo merania</source>
        <translation>Reading number</translation>
    </message>
</context>
<context>
    <name>Zapisnik</name>
    <message>
        <source>Zápisník meraní %1 sa nedá použiť: %2
Program pracuje ďalej bez neho; merania sa nezapisujú.</source>
        <translation>The measurement notebook %1 cannot be used: %2
The program goes on without it; measurements are not recorded.</translation>
    </message>
    <message>
        <source>priečinok sa nedá vytvoriť.</source>
        <translation>the folder cannot be created.</translation>
    </message>
    <message>
        <source>používa ho iný spustený program Orbeta.</source>
        <translation>another running Orbeta uses it.</translation>
    </message>
    <message>
        <source>do priečinka sa nedá zapisovať.</source>
        <translation>the folder cannot be written to.</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať.</source>
        <translation>the file cannot be written to.</translation>
    </message>
    <message>
        <source>súbor sa nedá vytvoriť.</source>
        <translation>the file cannot be created.</translation>
    </message>
    <message>
        <source>je zamknutý iným programom.</source>
        <translation>another program has locked it.</translation>
    </message>
    <message>
        <source>chyba SQLite: </source>
        <translation>SQLite error: </translation>
    </message>
    <message>
        <source>je poškodený a nedá sa odložiť.</source>
        <translation>it is damaged and cannot be put aside.</translation>
    </message>
    <message>
        <source>Zápisník meraní bol poškodený. Je odložený ako
%1
a merania sa zapisujú do nového.</source>
        <translation>The measurement notebook was damaged. It is kept aside as
%1
and measurements go to a new one.</translation>
    </message>
    <message>
        <source>je z novšej verzie programu.</source>
        <translation>it is from a newer version of the program.</translation>
    </message>
    <message>
        <source>program sa nečakane skončil</source>
        <translation>the program ended unexpectedly</translation>
    </message>
    <message>
        <source>Do zápisníka meraní %1 sa nedá zapisovať: %2
Program pracuje ďalej bez neho; merania sa nezapisujú.</source>
        <translation>The measurement notebook %1 cannot be written: %2
The program goes on without it; measurements are not recorded.</translation>
    </message>
    <message>
        <source>zatvorenie programu</source>
        <translation>the program closed</translation>
    </message>
</context>
<context>
    <name>Zapojenie</name>
    <message>
        <source>riadok %1, stĺpec %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>bunka %1, </source>
        <translation>cell %1, </translation>
    </message>
    <message>
        <source>hore</source>
        <translation>up</translation>
    </message>
    <message>
        <source>vpravo</source>
        <translation>right</translation>
    </message>
    <message>
        <source>dole</source>
        <translation>down</translation>
    </message>
    <message>
        <source>vľavo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>Spoj %1</source>
        <translation>Connector %1</translation>
    </message>
    <message>
        <source>Prvok %1</source>
        <translation>Element %1</translation>
    </message>
    <message>
        <source>%1 svorka %2</source>
        <translation>%1 terminal %2</translation>
    </message>
    <message>
        <source>%1 (%2), %3, orientácia %4 (%5)</source>
        <translation>%1 (%2), %3, orientation %4 (%5)</translation>
    </message>
    <message>
        <source>vodorovne</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>zvislo</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>; svorka %1 (%2): %3</source>
        <translation>; terminal %1 (%2): %3</translation>
    </message>
    <message>
        <source>nepripojená</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>%1, %2, orientácia %3</source>
        <translation>%1, %2, orientation %3</translation>
    </message>
    <message>
        <source>nevedie k prvku</source>
        <translation>leads to no element</translation>
    </message>
    <message>
        <source>; kríži navzájom neprepojené vodiče: </source>
        <translation>; crosses wires that are not joined: </translation>
    </message>
    <message>
        <source>; spája: </source>
        <translation>; joins: </translation>
    </message>
    <message>
        <source>mimo mriežky</source>
        <translation>off the grid</translation>
    </message>
    <message>
        <source>%1, %2, orientácia %3; nie je súčasťou zapojenia</source>
        <translation>%1, %2, orientation %3; not part of the circuit</translation>
    </message>
    <message>
        <source>Schéma je prázdna.</source>
        <translation>The schema is empty.</translation>
    </message>
    <message>
        <source>Prvkov a spojov v schéme: %1
</source>
        <translation>Elements and connectors in the schema: %1
</translation>
    </message>
    <message>
        <source>: voľná</source>
        <translation>: free</translation>
    </message>
    <message>
        <source>%1 (%2): koniec %3 nevedie nikam</source>
        <translation>%1 (%2): end %3 leads nowhere</translation>
    </message>
    <message>
        <source>%1 (%2): svorka %3 nie je nikam pripojená</source>
        <translation>%1 (%2): terminal %3 is not connected</translation>
    </message>
    <message>
        <source>%1 (%2): svorky zdroja sú spojené nakrátko</source>
        <translation>%1 (%2): the source&apos;s terminals are short-circuited</translation>
    </message>
    <message>
        <source>%1 (%2): všetky svorky sú spojené do jedného uzla</source>
        <translation>%1 (%2): all terminals are joined in one node</translation>
    </message>
    <message>
        <source>%1 (%2): ampérmeter je zapojený priamo na svorky zdroja %3</source>
        <translation>%1 (%2): the ammeter is connected straight across the source %3</translation>
    </message>
    <message>
        <source>%1 (%2): voltmeter je zapojený do série s prvkom %3</source>
        <translation>%1 (%2): the voltmeter is in series with %3</translation>
    </message>
    <message>
        <source>%1 (%2): úloha tento prvok nepovoľuje</source>
        <translation>%1 (%2): the task does not allow this element</translation>
    </message>
</context>
<context>
    <name>ZmenaSchemy</name>
    <message>
        <source>Pridanie prvku</source>
        <translation>Adding an element</translation>
    </message>
    <message>
        <source>Presun prvku</source>
        <translation>Moving an element</translation>
    </message>
    <message>
        <source>Otočenie prvku</source>
        <translation>Turning an element</translation>
    </message>
    <message>
        <source>Odobratie prvku</source>
        <translation>Removing an element</translation>
    </message>
    <message>
        <source>Nová schéma</source>
        <translation>New schema</translation>
    </message>
    <message>
        <source>Načítanie schémy</source>
        <translation>Loading a schema</translation>
    </message>
</context>
<context>
    <name>orb::EditorSchemy</name>
    <message>
        <source>Späť</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Znova</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Kontrola zapojenia</source>
        <translation>Circuit check</translation>
    </message>
    <message>
        <source>Popis zapojenia</source>
        <translation>Circuit description</translation>
    </message>
    <message>
        <source>Plná schéma</source>
        <translation>Schema full</translation>
    </message>
    <message>
        <source>Schéma už obsahuje %1 prvkov, viac sa do nej nezmestí. Prvok nebol pridaný.</source>
        <translation>The schema holds %1 elements already; no more fit. The element was not added.</translation>
    </message>
</context>
<context>
    <name>orb::HornaLista</name>
    <message>
        <source>Horná lišta</source>
        <translation>Top bar</translation>
    </message>
    <message>
        <source>Pripojenie</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Stav servera:</source>
        <translation>Server state:</translation>
    </message>
    <message>
        <source>Pripojiť</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Zostavajúci čas:</source>
        <translation>Time left:</translation>
    </message>
    <message>
        <source>Zisťujem stav servera ...</source>
        <translation>Checking the server ...</translation>
    </message>
    <message>
        <source>Server voľný</source>
        <translation>Server free</translation>
    </message>
    <message>
        <source>Prebieha meranie</source>
        <translation>Measuring</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>Server obsadený</source>
        <translation>Server busy</translation>
    </message>
    <message>
        <source>Zostavajúci čas</source>
        <translation>Time left</translation>
    </message>
</context>
<context>
    <name>orb::MenuUlohy</name>
    <message>
        <source>Ú&amp;loha</source>
        <translation>&amp;Task</translation>
    </message>
    <message>
        <source>Otvoriť úlohu…</source>
        <translation>Open task…</translation>
    </message>
    <message>
        <source>Vytvoriť úlohu z meraní…</source>
        <translation>Create task from readings…</translation>
    </message>
    <message>
        <source>Zavrieť úlohu</source>
        <translation>Close task</translation>
    </message>
    <message>
        <source>Zobraziť úlohu</source>
        <translation>Show task</translation>
    </message>
    <message>
        <source>Vytvoriť úlohu zo simulácie…</source>
        <translation>Create task from simulation…</translation>
    </message>
    <message>
        <source>Otvoriť úlohu</source>
        <translation>Open task</translation>
    </message>
    <message>
        <source>Úlohy (*.orbu);;Všetky súbory (*)</source>
        <translation>Tasks (*.orbu);;All files (*)</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Úlohu „%1“ nemožno otvoriť. %2.</source>
        <translation>The task “%1” cannot be opened. %2.</translation>
    </message>
    <message>
        <source>Vytvoriť úlohu z meraní</source>
        <translation>Create task from readings</translation>
    </message>
    <message>
        <source>Úlohy (*.orbu)</source>
        <translation>Tasks (*.orbu)</translation>
    </message>
    <message>
        <source>Úloha je zapísaná v súbore
%1

Názov, pokyny a tolerancie upravte v textovom editore.</source>
        <translation>The task is written in the file
%1

Edit the title, the instructions and the tolerances in a text editor.</translation>
    </message>
</context>
<context>
    <name>orb::PanelPrvkov</name>
    <message>
        <source>Logo ORBETA</source>
        <translation>ORBETA logo</translation>
    </message>
    <message>
        <source>Prvky schémy</source>
        <translation>Schema elements</translation>
    </message>
    <message>
        <source>Typ prvku</source>
        <translation>Element type</translation>
    </message>
    <message>
        <source>Prvok</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Označenie:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Rozsah:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>odobrať</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>pridať</source>
        <translation>add</translation>
    </message>
    <message>
        <source>otočiť prvok</source>
        <translation>turn element</translation>
    </message>
</context>
<context>
    <name>orb::PanelZdrojov</name>
    <message>
        <source>Nastavenie U zdrojov</source>
        <translation>Source voltages</translation>
    </message>
    <message>
        <source>jednosmerné</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>striedavé</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation>off</translation>
    </message>
    <message>
        <source> zadané</source>
        <translation> set</translation>
    </message>
    <message>
        <source> skutočné</source>
        <translation> actual</translation>
    </message>
    <message>
        <source>zadané</source>
        <translation>set</translation>
    </message>
    <message>
        <source>skutočné</source>
        <translation>actual</translation>
    </message>
    <message>
        <source>odoslať vstupy</source>
        <translation>send inputs</translation>
    </message>
    <message>
        <source>Zdroj %1 sa vypol: prúd prekročil obmedzenie</source>
        <translation>Source %1 switched off: the current exceeded its limit</translation>
    </message>
    <message>
        <source>Zdroj sa vypol</source>
        <translation>Source switched off</translation>
    </message>
    <message>
        <source>Zdroj %1 sa vypol: prúd prekročil obmedzenie. Znížte nastavenie alebo skontrolujte zapojenie a odošlite vstupy znova.</source>
        <translation>Source %1 switched off: the current exceeded its limit. Lower the setting or check the circuit and send the inputs again.</translation>
    </message>
    <message>
        <source>Zdroje sa vypli</source>
        <translation>Sources switched off</translation>
    </message>
    <message>
        <source>Zdroje %1 sa vypli: prúd prekročil obmedzenie. Znížte nastavenie alebo skontrolujte zapojenie a odošlite vstupy znova.</source>
        <translation>Sources %1 switched off: the current exceeded their limits. Lower the settings or check the circuit and send the inputs again.</translation>
    </message>
</context>
<context>
    <name>orb::PredpovedSchemy</name>
    <message>
        <source>Predpoveď na schéme</source>
        <translation>Prediction on the schema</translation>
    </message>
    <message>
        <source>Upozornenie predpovede</source>
        <translation>Prediction warning</translation>
    </message>
    <message>
        <source>Vytvoriť úlohu zo simulácie</source>
        <translation>Create task from simulation</translation>
    </message>
    <message>
        <source>„%1“ nie je nastavenie zdroja (napríklad U1=10).</source>
        <translation>“%1” is not a source setting (for example U1=10).</translation>
    </message>
    <message>
        <source>Úloha potrebuje aspoň jeden krok.</source>
        <translation>A task needs at least one step.</translation>
    </message>
    <message>
        <source>Nastavenia zdrojov po krokoch, kroky oddelené „;“ (napríklad U1=10; U1=20; U1=6):</source>
        <translation>Source settings by step, steps separated by “;” (for example U1=10; U1=20; U1=6):</translation>
    </message>
    <message>
        <source>Tolerancia očakávaných hodnôt v %:</source>
        <translation>Tolerance of the expected values in %:</translation>
    </message>
    <message>
        <source>Simulátor orbeta-labsim sa nenašiel vedľa programu.</source>
        <translation>The simulator orbeta-labsim was not found beside the program.</translation>
    </message>
    <message>
        <source>Krok %1 sa nepodarilo simulovať: %2.</source>
        <translation>Step %1 could not be simulated: %2.</translation>
    </message>
    <message>
        <source>Úlohy (*.orbu)</source>
        <translation>Tasks (*.orbu)</translation>
    </message>
    <message>
        <source>Katalóg prvkov: uložený z posledného spojenia</source>
        <translation>Element catalogue: kept from the last connection</translation>
    </message>
    <message>
        <source>Katalóg prvkov: inštalovaný s programom</source>
        <translation>Element catalogue: installed with the program</translation>
    </message>
    <message>
        <source>Laboratórium nie je dostupné; schéma a predpoveď používajú tento katalóg.</source>
        <translation>The laboratory cannot be reached; the schema and the prediction use this catalogue.</translation>
    </message>
</context>
<context>
    <name>orb::PrikazySchemy</name>
    <message>
        <source>Načítanie schémy</source>
        <translation>Loading a schema</translation>
    </message>
</context>
<context>
    <name>orb::TForm1</name>
    <message>
        <source>REPORT</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>Report je zapísaný v priečinku
%1

Žiadny program ho neotvoril. Otvorte v prehliadači súbor „%2“ z tohto priečinka.</source>
        <translation>The report is written in the folder
%1

No program opened it. Open the file “%2” of that folder in a browser.</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>ORBETA - CLIENT :: MERIDIA</source>
        <translation>ORBETA - CLIENT :: MERIDIA</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>Reštart spojenia</source>
        <translation>Restart connection</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Zavrieť program</source>
        <translation>Close program</translation>
    </message>
    <message>
        <source>Hodnoty na schéme</source>
        <translation>Readings on the schema</translation>
    </message>
    <message>
        <source>&amp;Schéma</source>
        <translation>&amp;Schema</translation>
    </message>
    <message>
        <source>Nová schéma</source>
        <translation>New schema</translation>
    </message>
    <message>
        <source>Načítať schému</source>
        <translation>Load schema</translation>
    </message>
    <message>
        <source>Uložiť schému</source>
        <translation>Save schema</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Client A - testovanie servera</source>
        <translation>Client A - server test</translation>
    </message>
    <message>
        <source>Záznam relácie</source>
        <translation>Session log</translation>
    </message>
    <message>
        <source>ORBETA CLIENT (ja)</source>
        <translation>ORBETA CLIENT (me)</translation>
    </message>
    <message>
        <source>Záznam klienta</source>
        <translation>Client log</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Možnosti</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Nová schéma</source>
        <translation>&amp;New schema</translation>
    </message>
    <message>
        <source>&amp;Načítať schému</source>
        <translation>&amp;Load schema</translation>
    </message>
    <message>
        <source>&amp;Uložiť schému</source>
        <translation>&amp;Save schema</translation>
    </message>
    <message>
        <source>&amp;Nastavenia</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Zavrieť program</source>
        <translation>&amp;Close program</translation>
    </message>
</context>
<context>
    <name>orb::TForm2</name>
    <message>
        <source>Pozadie</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Merací protokol</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Uložiť hodnoty</source>
        <translation>Save readings</translation>
    </message>
    <message>
        <source>uložiť aktuálne hodnoty prístrojov</source>
        <translation>save the instruments&apos; current readings</translation>
    </message>
    <message>
        <source>Počet  uložených hodnôt:</source>
        <translation>Saved readings:</translation>
    </message>
    <message>
        <source>(max. 10)</source>
        <translation>(max. 10)</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>vygenerovanie reportu o meraní</source>
        <translation>write the measurement report</translation>
    </message>
    <message>
        <source>Exportovať CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>uloženie nameraných hodnôt pre tabuľkový procesor</source>
        <translation>save the readings for a spreadsheet</translation>
    </message>
    <message>
        <source>KONIEC</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Ukončenie merania</source>
        <translation>End the measurement</translation>
    </message>
    <message>
        <source>Meracie prístroje</source>
        <translation>Measuring instruments</translation>
    </message>
    <message>
        <source>Watmetre</source>
        <translation>Wattmeters</translation>
    </message>
    <message>
        <source>Voltmetre</source>
        <translation>Voltmeters</translation>
    </message>
    <message>
        <source>Ampermetre</source>
        <translation>Ammeters</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>orb::TForm3</name>
    <message>
        <source>Prihlásenie</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Logo ORBETA</source>
        <translation>ORBETA logo</translation>
    </message>
    <message>
        <source>Pozadie</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Ozdoba</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>:: Login:</source>
        <translation>:: Login:</translation>
    </message>
    <message>
        <source>:: Heslo:</source>
        <translation>:: Password:</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Heslo</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Prihlásiť</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>:: Prihlásiť ::</source>
        <translation>:: Log in ::</translation>
    </message>
    <message>
        <source>Zatvoriť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>:: Zatvoriť ::</source>
        <translation>:: Close ::</translation>
    </message>
    <message>
        <source>Kontrola zapojenia: %1 upozornení</source>
        <translation>Circuit check: %1 warnings</translation>
    </message>
    <message>
        <source>Vygenerovana schema: </source>
        <translation>Generated schema: </translation>
    </message>
    <message>
        <source>Chyba schemy</source>
        <translation>Schema error</translation>
    </message>
    <message>
        <source>Ak sa vam tato chyba objavila viac krat, restartujte prosim aplikaciu</source>
        <translation>If this error has appeared more than once, please restart the application</translation>
    </message>
    <message>
        <source>Neznáma odpoveď</source>
        <translation>Unknown reply</translation>
    </message>
    <message>
        <source>Chyba prihlásenia</source>
        <translation>Login error</translation>
    </message>
    <message>
        <source>Nesprávne meno alebo heslo!</source>
        <translation>Wrong name or password!</translation>
    </message>
</context>
<context>
    <name>orb::TForm4</name>
    <message>
        <source>Nastavenia</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Mriežka</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>:: Mriežka</source>
        <translation>:: Grid</translation>
    </message>
    <message>
        <source>Označenie</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>:: Označenie</source>
        <translation>:: Labels</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>:: Jazyk</source>
        <translation>:: Language</translation>
    </message>
    <message>
        <source>Jazyk sa zmení pri ďalšom spustení programu.</source>
        <translation>The language changes at the next start.</translation>
    </message>
    <message>
        <source> uložiť</source>
        <translation> save</translation>
    </message>
    <message>
        <source>zrušiť</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>uložiť</source>
        <translation>save</translation>
    </message>
    <message>
        <source>:: Ulož</source>
        <translation>:: Save</translation>
    </message>
</context>
<context>
    <name>orb::TForm5</name>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Logo ORBETA</source>
        <translation>ORBETA logo</translation>
    </message>
    <message>
        <source>Pozadie</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Orbetix</source>
        <translation>Orbetix</translation>
    </message>
    <message>
        <source>Vzdialené meracie laboratórium</source>
        <translation>Remote measuring laboratory</translation>
    </message>
    <message>
        <source>elektrických obvodov</source>
        <translation>for electrical circuits</translation>
    </message>
    <message>
        <source>verzia: 3.0 (2015)</source>
        <translation>version: 3.0 (2015)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>orb::TForm6</name>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Výstraha</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Chyba č.1</source>
        <translation>Error no.1</translation>
    </message>
    <message>
        <source>:: Zavrieť</source>
        <translation>:: Close</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Chyba č. 1</source>
        <translation>Error no. 1</translation>
    </message>
    <message>
        <source>Obráťte sa na autorov programu. Program pravdepodobne skončí svoju činnosť.</source>
        <translation>Contact the program&apos;s authors. The program will probably stop working.</translation>
    </message>
    <message>
        <source>:: Zatvoriť</source>
        <translation>:: Close</translation>
    </message>
</context>
<context>
    <name>orb::TKontrola</name>
    <message>
        <source>Kontrola zapojenia</source>
        <translation>Circuit check</translation>
    </message>
    <message>
        <source>Upozornenia</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Zapojenie je bez upozornení.</source>
        <translation>The circuit has no warnings.</translation>
    </message>
    <message>
        <source>Upozornenia: %1</source>
        <translation>Warnings: %1</translation>
    </message>
</context>
<context>
    <name>orb::TPlocha</name>
    <message>
        <source>Schéma, </source>
        <translation>Schema, </translation>
    </message>
</context>
<context>
    <name>orb::TPopisZapojenia</name>
    <message>
        <source>Popis zapojenia</source>
        <translation>Circuit description</translation>
    </message>
</context>
<context>
    <name>orb::TUloha</name>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
</context>
<context>
    <name>orb::TZaznamy</name>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Schéma</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Hodnôt</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>Uložených</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Záznamy meraní</source>
        <translation>Measurement records</translation>
    </message>
    <message>
        <source>Len deň:</source>
        <translation>Only day:</translation>
    </message>
    <message>
        <source>Relácie</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Otvorte reláciu dvojklikom.</source>
        <translation>Open a session with a double click.</translation>
    </message>
    <message>
        <source>Hodnoty relácie</source>
        <translation>Session readings</translation>
    </message>
    <message>
        <source>Exportovať CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Načítať schému</source>
        <translation>Load schema</translation>
    </message>
    <message>
        <source>Relácií: %1</source>
        <translation>Sessions: %1</translation>
    </message>
    <message>
        <source>Relácia sa v zápisníku nenašla.</source>
        <translation>The session was not found in the notebook.</translation>
    </message>
    <message>
        <source>Relácia %1, %2: %3 hodnôt, %4 uložených</source>
        <translation>Session %1, %2: %3 readings, %4 saved</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Uložená</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>orb::Zaznamnik</name>
    <message>
        <source>%1 (%2 prvkov)</source>
        <translation>%1 (%2 elements)</translation>
    </message>
    <message>
        <source>splnené %1 z %2 krokov</source>
        <translation>%1 of %2 steps met</translation>
    </message>
    <message>
        <source>uplynul čas</source>
        <translation>time ran out</translation>
    </message>
    <message>
        <source>laboratórium reláciu odmietlo</source>
        <translation>the laboratory refused the session</translation>
    </message>
    <message>
        <source>zatvorenie programu</source>
        <translation>the program closed</translation>
    </message>
    <message>
        <source>odpojenie</source>
        <translation>disconnected</translation>
    </message>
    <message>
        <source>Zápisník meraní</source>
        <translation>Measurement notebook</translation>
    </message>
    <message>
        <source>Uložené hodnoty (%1), ktoré ešte nie sú v reporte ani v CSV, zostávajú v zápisníku meraní. Nájdete ich v ponuke Možnosti → „Záznamy meraní“.</source>
        <translation>The saved readings (%1) not yet in a report or a CSV stay in the measurement notebook. Find them under Options → “Measurement records”.</translation>
    </message>
    <message>
        <source>Nová séria</source>
        <translation>New series</translation>
    </message>
    <message>
        <source>Záznamy meraní</source>
        <translation>Measurement records</translation>
    </message>
    <message>
        <source>Obnoviť schému a uložené hodnoty po páde</source>
        <translation>Restore schema and saved readings after crash</translation>
    </message>
    <message>
        <source>Program sa minule neukončil správne: zápisník meraní má poslednú schému a uložené hodnoty.</source>
        <translation>The program did not end properly last time: the measurement notebook has the last schema and the saved readings.</translation>
    </message>
    <message>
        <source>Načítanie schémy</source>
        <translation>Loading a schema</translation>
    </message>
    <message>
        <source>Počas merania sa schéma nedá zmeniť. Načítajte ju po skončení merania.</source>
        <translation>The schema cannot be changed while measuring. Load it after the measurement.</translation>
    </message>
    <message>
        <source>Schéma v zápisníku meraní je neúplná.</source>
        <translation>The schema in the measurement notebook is incomplete.</translation>
    </message>
    <message>
        <source>Exportovať CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>splnené %1 z %2 kroku</source>
        <translation>%1 of %2 step met</translation>
    </message>
</context>
</TS>
