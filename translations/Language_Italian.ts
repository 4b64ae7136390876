<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>La linea è troppo corta per calibrare. Tracciarla su almeno %1 pixel dell&apos;immagine.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>La lunghezza nota deve essere un numero.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>La lunghezza nota deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>La lunghezza nota non deve superare 1 m.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Scegliere l&apos;unità della lunghezza nota.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>La calibrazione ha bisogno di un nome, ad esempio l&apos;obiettivo: «10x».</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Esiste già una calibrazione con questo nome. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>Impossibile leggere l&apos;immagine, quindi non può essere calibrata.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>Impossibile salvare le calibrazioni.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>La linea è lunga %1 pixel. Inserire la distanza che copre sull&apos;oggetto e un nome per questa calibrazione, ad esempio l&apos;obiettivo.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Lunghezza nota:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Ingrandimento:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Calibrazioni</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Rendi attuale</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Nessuna calibrazione. Per crearne una, aprire la foto di un micrometro oggetto (o di qualsiasi cosa di dimensioni note), scegliere Misura &gt; Calibra... e tracciare una linea su una distanza nota.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: %2 %3 per pixel a %4 x %5</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, ingrandimento %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(attuale)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>Impossibile aggiornare le calibrazioni delle foto: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Eliminare la calibrazione «%1»?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Temperatura del bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensazione del controluce</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Esposizione, frequenza dei fotogrammi dinamica</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Messa a fuoco automatica continua</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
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
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Priorità di tempi</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Priorità di diaframma</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni della fotocamera</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>La fotocamera non offre impostazioni.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>Impossibile leggere le impostazioni della fotocamera: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>Impossibile impostare %1: la fotocamera non è più collegata.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1: il valore è fuori dall’intervallo della fotocamera e non è stato inviato.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>Impossibile impostare %1: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>Gestito dalla modalità automatica della fotocamera</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>La fotocamera non è più collegata. Le sue impostazioni torneranno quando sarà ricollegata.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>un altro programma lo tiene bloccato (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>impossibile creare un file di blocco in %1</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Premere Esc per uscire dalla modalità a schermo intero</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>Nessun dispositivo rilevato: collegare la telecamera direttamente a una porta USB del PC!</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Cartella foto</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Cartella video</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Reticolo</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Schermo intero</translation>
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
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Acquisizione programmata</translation>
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
        <translation>La telecamera è stata trovata, ma non è stato possibile aprirla. Chiudere gli altri programmi che la usano; nuovo tentativo in corso...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>Impossibile registrare %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>Registrazione interrotta: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Impostazioni della fotocamera...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>Impossibile conservare la calibrazione di %1: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>Nessuna barra di scala senza calibrazione: calibrare su una foto nella sua finestra di anteprima (Misura &gt; Calibra...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>La calibrazione «%1» (%2*%3) non corrisponde all&apos;immagine dal vivo (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Calibrazione: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Calibrazioni...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>Impossibile aprire la fotocamera: permesso negato. Aggiungere il proprio utente al gruppo &quot;video&quot; (sudo usermod -aG video $USER) e accedere di nuovo; la fotocamera richiede l&apos;accesso in lettura e scrittura a %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>non ha inviato alcuna immagine entro %1 s</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer non è riuscito ad avviare la pipeline</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>nessun lettore video è riuscito a leggerla</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>Impossibile aprire la sorgente della fotocamera &quot;%1&quot;: %2. Nuovo tentativo...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibrazione:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Esporta CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angolo (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>Impossibile conservare la calibrazione di questa foto: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Nessuna (pixel)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>Tabella dei risultati di ImageJ (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Impossibile salvare questi file in %1:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>un video può essere salvato solo come file MP4, con un nome che termina in &quot;.mp4&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 non può essere letto come immagine</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 non è stato salvato:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Questi file non possono essere spostati nel cestino:
%1

Eliminarli definitivamente?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Impossibile eliminare questi file:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Acquisizione programmata</translation>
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
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervallo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durata video (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Numero totale:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Acquisizioni eseguite:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;ora di inizio deve essere successiva all&apos;ora di sistema attuale!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Rimuovi immagini</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Rimuovere davvero dall&apos;elenco le foto selezionate?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servizio non disponibile</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;oggetto QMediaPlayer non dispone di un servizio valido.
Verificare che i plugin del servizio multimediale siano installati.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Riproduzione bloccata</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Caricamento buffer %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Anteprima immagine</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Regola le dimensioni dell&apos;anteprima</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Proprietà linea</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Proprietà testo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Scegli carattere</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Impossibile salvare l&apos;immagine come %1:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibra...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Calibrazioni...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Aggiungi barra di scala</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Proprietà delle misure</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Tracciare una linea su una distanza nota, ad esempio lungo la scala di un micrometro oggetto.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Questa foto non ha calibrazione: calibrarla o sceglierne la calibrazione nella tabella delle misure.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF per ImageJ</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 è stato salvato senza la calibrazione e i dati di acquisizione: il formato non li può contenere. Salvare come TIFF, JPEG o PNG per conservarli.</translation>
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
        <translation>L&apos;immagine è stata modificata.
Salvare le modifiche?</translation>
    </message>
</context>
</TS>
