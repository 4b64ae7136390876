<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>A vonal túl rövid a kalibráláshoz. Húzza legalább %1 képpont hosszan a képen.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>Az ismert hossznak számnak kell lennie.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>Az ismert hossznak nagyobbnak kell lennie nullánál.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>Az ismert hossz nem lehet több 1 m-nél.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Válassza ki az ismert hossz mértékegységét.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>A kalibrálásnak név kell, például az objektív: „10x”.</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Ilyen nevű kalibrálás már létezik. Válasszon másik nevet.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>A képet nem sikerült beolvasni, ezért nem kalibrálható.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>A kalibrálásokat nem sikerült menteni.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>A vonal %1 képpont hosszú. Adja meg, mekkora távolságot fog át a tárgyon, és egy nevet ehhez a kalibráláshoz, például az objektívet.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Ismert hossz:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Nagyítás:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ismeretlen</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Kalibrálások</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Legyen az aktuális</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Még nincs kalibrálás. Készítéséhez nyissa meg egy tárgymikrométer (vagy bármi ismert méretű dolog) fényképét, válassza a Mérés &gt; Kalibrálás... pontot, és húzzon egy vonalat egy ismert távolságon.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: %2 %3 képpontonként, %4 x %5 méretnél</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, nagyítás: %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(aktuális)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>A fényképek kalibrálását nem sikerült frissíteni: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Törli a(z) „%1” kalibrálást?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Színárnyalat</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Fehéregyensúly, automatikus</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Hálózati frekvencia</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Fehéregyensúly színhőmérséklete</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Élesség</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Ellenfény-kompenzáció</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatikus expozíció</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Expozíciós idő</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Expozíció, változó képkockasebesség</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Fókusz</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Folyamatos automatikus fókusz</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kikapcsolva</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Kézi mód</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatikus mód</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Záridő-előválasztás</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Rekesz-előválasztás</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerabeállítások</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>A kamera nem kínál beállításokat.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértékek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>A kamerabeállítások nem olvashatók: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>%1 nem állítható be: a kamera már nincs csatlakoztatva.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1: az érték a kamera tartományán kívül esik, ezért nem lett elküldve.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>%1 nem állítható be: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Csak olvasható</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>A kamera automatikus módja szabályozza</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>A kamera már nincs csatlakoztatva. A beállításai visszatérnek, amint újra csatlakoztatja.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>egy másik program zárolva tartja (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>a(z) %1 mappában nem hozható létre zárolási fájl</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>A teljes képernyős módból az Esc billentyűvel léphet ki</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>Nem található eszköz, csatlakoztassa a kamerát közvetlenül a számítógép USB-portjához!</translation>
    </message>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotó</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Felvétel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotók mappája</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videók mappája</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Szálkereszt</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Teljes képernyős mód</translation>
    </message>
    <message>
        <source>320*240</source>
        <translation>320*240</translation>
    </message>
    <message>
        <source>640*480</source>
        <translation>640*480</translation>
    </message>
    <message>
        <source>720*480</source>
        <translation>720*480</translation>
    </message>
    <message>
        <source>720*480 (D1)</source>
        <translation>720*480 (D1)</translation>
    </message>
    <message>
        <source>800*600</source>
        <translation>800*600</translation>
    </message>
    <message>
        <source>1280*720</source>
        <translation>1280*720</translation>
    </message>
    <message>
        <source>1280*960</source>
        <translation>1280*960</translation>
    </message>
    <message>
        <source>1280*1024</source>
        <translation>1280*1024</translation>
    </message>
    <message>
        <source>1920*1080</source>
        <translation>1920*1080</translation>
    </message>
    <message>
        <source>1600*1200</source>
        <translation>1600*1200</translation>
    </message>
    <message>
        <source>2048*1536</source>
        <translation>2048*1536</translation>
    </message>
    <message>
        <source>2320*1744</source>
        <translation>2320*1744</translation>
    </message>
    <message>
        <source>2592*1944</source>
        <translation>2592*1944</translation>
    </message>
    <message>
        <source>2816*2112 (6M)</source>
        <translation>2816*2112 (6 MP)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7 MP)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8 MP)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9 MP)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Időzítő</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>The camera was found but could not be opened. Close other programs that use it; retrying...</source>
        <translation>A kamera megvan, de nem sikerült megnyitni. Zárja be a kamerát használó többi programot; újrapróbálkozás...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>A(z) %1 mentése nem sikerült: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>A(z) %1 videó felvétele nem sikerült: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>A felvétel leállt: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Kamerabeállítások...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>A(z) %1 kalibrálását nem sikerült megőrizni: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>Kalibrálás nélkül nincs méretarányvonal: kalibráljon egy fényképen annak előnézeti ablakában (Mérés &gt; Kalibrálás...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>A(z) „%1” kalibrálás (%2*%3) nem illik az élőképhez (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Kalibrálás: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Kalibrálások...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Méretarányvonal</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>A kamera nem nyitható meg: hozzáférés megtagadva. Adja hozzá a felhasználóját a &quot;video&quot; csoporthoz (sudo usermod -aG video $USER), majd jelentkezzen be újra; a kamerához olvasási és írási jog szükséges ehhez: %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>%1 mp alatt nem küldött képet</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>a GStreamer nem tudta elindítani a folyamatot</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>egyetlen videóolvasó sem tudta beolvasni</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>A(z) &quot;%1&quot; kameraforrás nem nyitható meg: %2. Újrapróbálkozás...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Kalibrálás:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportálása...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Fajta</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Átmérő</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Szög (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Egység</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>A fénykép kalibrálását nem sikerült megőrizni: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Nincs (képpont)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportálása</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>A(z) %1 nem írható: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>ImageJ eredménytáblázat (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Ezeket a fájlokat nem sikerült ebbe a mappába menteni: %1
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>videó csak MP4-fájlként menthető, „.mp4” végű névvel</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 nem olvasható be képként</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 nem lett mentve:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Ezek a fájlok nem helyezhetők át a kukába:
%1

Véglegesen törli őket?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Ezeket a fájlokat nem sikerült törölni:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Időzítő</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotó</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Kezdés ideje</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy.MM.dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Időköz (mp):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videó hossza (mp):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Darabszám:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Elkészült:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>A kezdés idejének későbbinek kell lennie a jelenlegi rendszeridőnél!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Folytonos vonal</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Szaggatott vonal</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Pontozott vonal</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Pontvonal</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Kétpontvonal</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Vonalvastagság</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Nem sikerült írni a(z) %1 fájlt: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Összes mentése</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Eltávolítás a listából</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Biztosan eltávolítja a kijelölt fotókat a listából?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Teljes képernyős mód</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>A szolgáltatás nem érhető el</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>A QMediaPlayer objektumnak nincs érvényes szolgáltatása.
Ellenőrizze, hogy a médiaszolgáltatás bővítményei telepítve vannak-e.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Várakozás adatokra</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Pufferelés %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Képelőnézet</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Előnézet méretezése</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Fájl másolása</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző kép</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő kép</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Vonal tulajdonságai</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Szöveg tulajdonságai</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Nyíl</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Szabadkézi</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Vonalszín</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Betűtípus választása</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Szövegszín</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>A képet nem sikerült %1 néven menteni:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrálás...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Kalibrálások...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Méretarányvonal hozzáadása</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Mérés tulajdonságai</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Húzzon egy vonalat egy ismert távolságon, például egy tárgymikrométer skáláján.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Ennek a fényképnek nincs kalibrálása: kalibrálja, vagy válassza ki a kalibrálását a mérési táblázatban.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF ImageJ-hez</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 kalibráció és felvételi adatok nélkül lett mentve: ez a formátum nem tudja tárolni őket. Mentse TIFF, JPEG vagy PNG formátumban, hogy megmaradjanak.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>A kép módosult.
Menti a változtatásokat?</translation>
    </message>
</context>
</TS>
