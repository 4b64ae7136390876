<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>Linija per trumpa kalibruoti. Nubrėžkite ją per bent %1 vaizdo pikselių.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>Žinomas ilgis turi būti skaičius.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>Žinomas ilgis turi būti didesnis už nulį.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>Žinomas ilgis negali viršyti 1 m.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Pasirinkite žinomo ilgio vienetą.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>Kalibracijai reikia pavadinimo, pavyzdžiui, objektyvo: „10x“.</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Kalibracija tokiu pavadinimu jau yra. Pasirinkite kitą pavadinimą.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>Nepavyko nuskaityti vaizdo, todėl jo negalima kalibruoti.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>Nepavyko įrašyti kalibracijų.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruoti</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>Linija yra %1 pikselių ilgio. Įveskite atstumą, kurį ji apima objekte, ir šios kalibracijos pavadinimą, pavyzdžiui, objektyvą.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Žinomas ilgis:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Didinimas:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nežinomas</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Kalibracijos</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Pavadinimas:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pervadinti</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Padaryti dabartine</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Kalibracijų dar nėra. Norėdami sukurti, atverkite objektinio mikrometro (ar bet ko žinomo dydžio) nuotrauką, pasirinkite Matuoti &gt; Kalibruoti... ir nubrėžkite liniją per žinomą atstumą.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: %2 %3 pikseliui, esant %4 x %5</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, didinimas %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(dabartinė)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>Nepavyko atnaujinti nuotraukų kalibracijų: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Šalinti kalibraciją „%1“?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Ryškumas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrastas</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sodrumas</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Atspalvis</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Baltos spalvos balansas, automatinis</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Stiprinimas</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Elektros tinklo dažnis</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Baltos spalvos balanso temperatūra</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Aštrumas</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Foninio apšvietimo kompensavimas</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatinė ekspozicija</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Ekspozicijos trukmė</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Ekspozicija, kintamas kadrų dažnis</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Fokusas</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Nuolatinis automatinis fokusavimas</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Priartinimas</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Išjungta</translation>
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
        <translation>Automatiškai</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Rankinis režimas</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatinis režimas</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Išlaikymo prioritetas</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Diafragmos prioritetas</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameros nustatymai</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>Kamera neturi jokių nustatymų.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>Nepavyksta nuskaityti kameros nustatymų: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>Nepavyko nustatyti „%1“: kamera nebeprijungta.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>„%1“: reikšmė nepatenka į kameros ribas ir nebuvo išsiųsta.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>Nepavyko nustatyti „%1“: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tik skaityti</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>Valdoma automatinio kameros režimo</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>Kamera nebeprijungta. Jos nustatymai grįš, kai ji vėl bus prijungta.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>kita programa laiko jį užrakintą (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>aplanke %1 negalima sukurti užrakto failo</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Paspauskite Esc, kad išeitumėte iš viso ekrano režimo</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>Įrenginys neaptiktas – prijunkite kamerą tiesiai prie kompiuterio USB prievado!</translation>
    </message>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Nuotrauka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Parinktys</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Fiksavimas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Nuotraukų aplankas</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Vaizdo įrašų aplankas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Skyra</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/laikas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Kryželis</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Viso ekrano režimas</translation>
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
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Apie programą...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Laikmatis</translation>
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
        <translation>Kamera rasta, bet jos nepavyko atverti. Uždarykite kitas ją naudojančias programas; bandoma dar kartą...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Nepavyko įrašyti %1: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>Nepavyko įrašyti vaizdo įrašo %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>Įrašymas sustabdytas: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Kameros nustatymai...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>Nepavyko išsaugoti %1 kalibracijos: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>Be kalibracijos mastelio juostos nėra: kalibruokite pagal nuotrauką jos peržiūros lange (Matuoti &gt; Kalibruoti...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>Kalibracija „%1“ (%2*%3) netinka tiesioginiam vaizdui (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Kalibracija: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Kalibracijos...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Mastelio juosta</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>Kameros atverti nepavyksta: prieiga uždrausta. Įtraukite savo naudotoją į grupę &quot;video&quot; (sudo usermod -aG video $USER) ir prisijunkite iš naujo; kamerai reikia skaitymo ir rašymo prieigos prie %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>per %1 s neatsiuntė jokio vaizdo</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer nepavyko paleisti konvejerio</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>joks vaizdo skaitytuvas negalėjo jo perskaityti</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>Nepavyko atidaryti kameros šaltinio &quot;%1&quot;: %2. Bandoma iš naujo...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Stačiakampis</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Apskritimas</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kampas</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Matavimai</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Kalibracija:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Eksportuoti CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rūšis</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Ilgis</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Plotis</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Aukštis</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Skersmuo</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plotas</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Kampas (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>Nepavyko išsaugoti šios nuotraukos kalibracijos: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Nėra (pikseliai)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuoti CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV failai (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nepavyko įrašyti %1: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>ImageJ rezultatų lentelė (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Įrašyti visus</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Šių failų nepavyko įrašyti į %1:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>vaizdo įrašą galima įrašyti tik kaip MP4 failą, kurio pavadinimas baigiasi „.mp4“</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 negalima nuskaityti kaip paveikslėlio</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Įrašyti kaip</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 neįrašytas:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Šių failų negalima perkelti į šiukšlinę:
%1

Ištrinti juos visam laikui?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Šių failų nepavyko ištrinti:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Laikmatis</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Nuotrauka</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vaizdo įrašas</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Pradžios laikas</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalas (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Įrašo trukmė (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Iš viso:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Užfiksuota:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradėti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Pradžios laikas turi būti vėlesnis nei dabartinis sistemos laikas!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Ištisinė linija</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Brūkšninė linija</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Taškinė linija</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Brūkšnio ir taško linija</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Brūkšnio ir dviejų taškų linija</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Linijos storis</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Nepavyko įrašyti failo %1: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Įrašyti kaip</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Įrašyti visus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Šalinti visus</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Išimti iš sąrašo</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Ar tikrai norite išimti pažymėtas nuotraukas iš sąrašo?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Viso ekrano režimas</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Paslauga nepasiekiama</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer objektas neturi tinkamos paslaugos.
Patikrinkite, ar įdiegti medijos paslaugos papildiniai.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Įkeliama...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Laukiama duomenų</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Buferizuojama %4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Vaizdo peržiūra</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Peržiūros mastelis</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redagavimas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopijuoti į iškarpinę</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Kopijuoti failą</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Ankstesnė nuotrauka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Kita nuotrauka</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Pakartoti</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Piešimas</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linijos savybės</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Užrašas</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Teksto savybės</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Rodyklė</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Laisva ranka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Stačiakampis</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linijos spalva</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Pasirinkti šriftą</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Teksto spalva</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Paveikslėlio nepavyko įrašyti kaip %1:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Matuoti</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Ilgis</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Apskritimas</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kampas</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibruoti...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Kalibracijos...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Pridėti mastelio juostą</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Matavimo savybės</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Nubrėžkite liniją per žinomą atstumą, pavyzdžiui, palei objektinio mikrometro skalę.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruoti</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Ši nuotrauka neturi kalibracijos: sukalibruokite ją arba pasirinkite jos kalibraciją matavimų lentelėje.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF, skirtas ImageJ</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 išsaugotas be kalibravimo ir fotografavimo duomenų: šis formatas jų negali turėti. Kad jie išliktų, išsaugokite kaip TIFF, JPEG arba PNG.</translation>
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
        <translation>Vaizdas buvo pakeistas.
Ar norite įrašyti pakeitimus?</translation>
    </message>
</context>
</TS>
