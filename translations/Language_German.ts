<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>Die Linie ist zu kurz zum Kalibrieren. Ziehen Sie sie über mindestens %1 Pixel des Bildes.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>Die bekannte Länge muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>Die bekannte Länge muss größer als null sein.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>Die bekannte Länge darf nicht mehr als 1 m betragen.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Wählen Sie die Einheit der bekannten Länge.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>Die Kalibrierung braucht einen Namen, zum Beispiel das Objektiv: „10x“.</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Eine Kalibrierung mit diesem Namen gibt es bereits. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>Das Bild konnte nicht gelesen werden und lässt sich daher nicht kalibrieren.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>Die Kalibrierungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>Die Linie ist %1 Pixel lang. Geben Sie die Strecke ein, die sie auf dem Objekt überspannt, und einen Namen für diese Kalibrierung, zum Beispiel das Objektiv.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Bekannte Länge:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Vergrößerung:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Kalibrierungen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Als aktuelle verwenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Noch keine Kalibrierungen. Öffnen Sie dazu ein Foto eines Objektmikrometers (oder von etwas bekannter Größe), wählen Sie Messen &gt; Kalibrieren... und ziehen Sie eine Linie über eine bekannte Strecke.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: %2 %3 je Pixel bei %4 x %5</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, Vergrößerung %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(aktuell)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>Die Kalibrierungen der Fotos konnten nicht aktualisiert werden: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Die Kalibrierung „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Weißabgleich, automatisch</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Weißabgleich, Farbtemperatur</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Gegenlichtkompensation</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Belichtungsautomatik</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Belichtung, dynamische Bildrate</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Autofokus, kontinuierlich</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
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
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Verschlusspriorität</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Blendenpriorität</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>Die Kamera bietet keine Einstellungen an.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>Die Kameraeinstellungen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>%1 konnte nicht eingestellt werden: Die Kamera ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1: Der Wert liegt außerhalb des Bereichs der Kamera und wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>%1 konnte nicht eingestellt werden: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Nur lesbar</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>Wird von der Automatik der Kamera gesteuert</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>Die Kamera ist nicht mehr angeschlossen. Ihre Einstellungen kehren zurück, sobald sie wieder angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>ein anderes Programm hält sie gesperrt (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>in %1 kann keine Sperrdatei angelegt werden</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc drücken, um den Vollbildmodus zu beenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>Kein Gerät erkannt – bitte schließen Sie die Kamera direkt an einen USB-Anschluss Ihres PCs an!</translation>
    </message>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videoordner</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Vollbildmodus</translation>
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
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Über das Programm...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Intervallaufnahme</translation>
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
        <translation>Die Kamera wurde gefunden, ließ sich aber nicht öffnen. Schließen Sie andere Programme, die sie verwenden; neuer Versuch läuft...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>%1 konnte nicht aufgenommen werden: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>Aufnahme abgebrochen: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Kameraeinstellungen...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>Die Kalibrierung von %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>Kein Maßstabsbalken ohne Kalibrierung: Kalibrieren Sie an einem Foto in seinem Vorschaufenster (Messen &gt; Kalibrieren...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>Die Kalibrierung „%1“ (%2*%3) passt nicht zum Livebild (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Kalibrierung: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Kalibrierungen...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Maßstabsbalken</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>Die Kamera kann nicht geöffnet werden: Zugriff verweigert. Fügen Sie Ihren Benutzer der Gruppe &quot;video&quot; hinzu (sudo usermod -aG video $USER) und melden Sie sich erneut an; die Kamera benötigt Lese- und Schreibzugriff auf %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>sie hat innerhalb von %1 s kein Bild gesendet</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer konnte die Pipeline nicht starten</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>kein Videoleser konnte sie lesen</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>Die Kameraquelle &quot;%1&quot; konnte nicht geöffnet werden: %2. Neuer Versuch...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Kalibrierung:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Winkel (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>Die Kalibrierung dieses Fotos konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Keine (Pixel)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>ImageJ-Ergebnistabelle (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Diese Dateien konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>ein Video kann nur als MP4-Datei gespeichert werden, mit einem Namen, der auf „.mp4“ endet</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 kann nicht als Bild gelesen werden</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 wurde nicht gespeichert:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Diese Dateien können nicht in den Papierkorb verschoben werden:
%1

Endgültig löschen?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Diese Dateien konnten nicht gelöscht werden:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Intervallaufnahme</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervall (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videodauer (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Anzahl gesamt:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Bereits aufgenommen:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Die Startzeit muss nach der aktuellen Systemzeit liegen!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Linienstärke</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Bilder entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Möchten Sie die ausgewählten Fotos wirklich aus der Liste entfernen?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Das QMediaPlayer-Objekt hat keinen gültigen Dienst.
Bitte prüfen Sie, ob die Plugins für Mediendienste installiert sind.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Wiedergabe stockt</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Puffern %4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Vorschaugröße anpassen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriges Foto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächstes Foto</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Linieneigenschaften</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Texteigenschaften</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Schriftart wählen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrieren...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Kalibrierungen...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Maßstabsbalken hinzufügen</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Messeigenschaften</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Ziehen Sie eine Linie über eine bekannte Strecke, zum Beispiel entlang der Skala eines Objektmikrometers.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Dieses Foto hat keine Kalibrierung: Kalibrieren Sie es oder wählen Sie seine Kalibrierung in der Messtabelle.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF für ImageJ</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 wurde ohne Kalibrierung und Aufnahmedaten gespeichert: Das Format kann sie nicht aufnehmen. Speichern Sie als TIFF, JPEG oder PNG, um sie zu behalten.</translation>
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
        <translation>Das Bild wurde geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
</context>
</TS>
