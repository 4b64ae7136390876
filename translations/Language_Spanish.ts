<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>La línea es demasiado corta para calibrar. Trácela sobre al menos %1 píxeles de la imagen.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>La longitud conocida debe ser un número.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>La longitud conocida debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>La longitud conocida no debe superar 1 m.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Elija la unidad de la longitud conocida.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>La calibración necesita un nombre, por ejemplo el objetivo: «10x».</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Ya existe una calibración con este nombre. Elija otro nombre.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>No se ha podido leer la imagen, así que no se puede calibrar.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>No se han podido guardar las calibraciones.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>La línea mide %1 píxeles. Introduzca la distancia que abarca en el objeto y un nombre para esta calibración, por ejemplo el objetivo.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Longitud conocida:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Aumento:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Calibraciones</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Usar como actual</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Aún no hay calibraciones. Para crear una, abra una foto de un micrómetro de platina (o de cualquier objeto de tamaño conocido), elija Medir &gt; Calibrar... y trace una línea sobre una distancia conocida.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: %2 %3 por píxel a %4 x %5</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, aumento %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(actual)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>No se han podido actualizar las calibraciones de las fotos: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>¿Eliminar la calibración «%1»?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Temperatura del balance de blancos</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Exposición, velocidad de fotogramas dinámica</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Enfoque automático continuo</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Prioridad a la velocidad de obturación</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Prioridad a la apertura</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>La cámara no ofrece ningún ajuste.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>No se pueden leer los ajustes de la cámara: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>No se pudo ajustar %1: la cámara ya no está conectada.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1: el valor está fuera del rango de la cámara y no se envió.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>No se pudo ajustar %1: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>Controlado por el modo automático de la cámara</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>La cámara ya no está conectada. Sus ajustes volverán cuando se conecte de nuevo.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>otro programa lo mantiene bloqueado (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>no se puede crear un archivo de bloqueo en %1</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Pulse Esc para salir del modo de pantalla completa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>No se ha detectado ningún dispositivo: ¡conecte la cámara directamente a un puerto USB de su PC!</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Carpeta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Pantalla completa</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Captura programada</translation>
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
        <translation>Se ha encontrado la cámara, pero no se ha podido abrir. Cierre los demás programas que la estén usando; reintentando...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se ha podido guardar %1: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>No se ha podido grabar %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>Grabación interrumpida: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Ajustes de la cámara...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>No se ha podido guardar la calibración de %1: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>No hay barra de escala sin calibración: calibre en una foto en su ventana de vista previa (Medir &gt; Calibrar...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>La calibración «%1» (%2*%3) no corresponde a la imagen en directo (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Calibración: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Calibraciones...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>No se puede abrir la cámara: permiso denegado. Añada su usuario al grupo &quot;video&quot; (sudo usermod -aG video $USER) y vuelva a iniciar sesión; la cámara necesita acceso de lectura y escritura a %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>no envió ninguna imagen en %1 s</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer no pudo iniciar la canalización</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>ningún lector de vídeo pudo leerla</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>No se pudo abrir la fuente de cámara &quot;%1&quot;: %2. Reintentando...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibración:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ángulo (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>No se ha podido guardar la calibración de esta foto: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Ninguna (píxeles)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se ha podido escribir %1: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>Tabla de resultados de ImageJ (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Estos archivos no se pudieron guardar en %1:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>un vídeo solo se puede guardar como archivo MP4, con un nombre que termine en «.mp4»</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 no se puede leer como imagen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 no se ha guardado:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Estos archivos no se pueden mover a la papelera:
%1

¿Eliminarlos definitivamente?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Estos archivos no se pudieron eliminar:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Captura programada</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Duración del vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número total:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Capturas realizadas:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>¡La hora de inicio debe ser posterior a la hora actual del sistema!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Línea de raya y punto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Línea de raya y dos puntos</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Quitar imágenes</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>¿Seguro que desea quitar de la lista las fotos seleccionadas?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>El objeto QMediaPlayer no tiene un servicio válido.
Compruebe que los complementos del servicio multimedia están instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reproducción atascada</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Almacenando en búfer %4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar el tamaño de la vista previa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propiedades de línea</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propiedades del texto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mano alzada</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Elegir fuente</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>La imagen no se pudo guardar como %1:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Calibraciones...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Añadir barra de escala</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Propiedades de medición</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Trace una línea sobre una distancia conocida, por ejemplo a lo largo de la escala de un micrómetro de platina.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Esta foto no tiene calibración: calíbrela o elija su calibración en la tabla de mediciones.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF para ImageJ</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 se guardó sin la calibración ni los datos de captura: el formato no puede contenerlos. Guarde como TIFF, JPEG o PNG para conservarlos.</translation>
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
        <translation>La imagen se ha modificado.
¿Desea guardar los cambios?</translation>
    </message>
</context>
</TS>
