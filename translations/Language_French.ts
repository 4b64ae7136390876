<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>La ligne est trop courte pour étalonner. Tracez-la sur au moins %1 pixels de l&apos;image.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>La longueur connue doit être un nombre.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>La longueur connue doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>La longueur connue ne doit pas dépasser 1 m.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Choisissez l&apos;unité de la longueur connue.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>L&apos;étalonnage doit avoir un nom, par exemple l&apos;objectif&#xa0;: «&#xa0;10x&#xa0;».</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Un étalonnage de ce nom existe déjà. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>L&apos;image n&apos;a pas pu être lue&#xa0;: elle ne peut donc pas être étalonnée.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>Les étalonnages n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>La ligne mesure %1 pixels. Saisissez la distance qu&apos;elle couvre sur l&apos;objet et un nom pour cet étalonnage, par exemple l&apos;objectif.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Longueur connue&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Grossissement&#xa0;:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Étalonnages</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Rendre actif</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Aucun étalonnage pour l&apos;instant. Pour en créer un, ouvrez la photo d&apos;un micromètre objet (ou de tout objet de taille connue), choisissez Mesurer &gt; Étalonner... et tracez une ligne sur une distance connue.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1&#xa0;: %2 %3 par pixel à %4 x %5</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, grossissement %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(actif)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>Les étalonnages des photos n&apos;ont pas pu être mis à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Supprimer l&apos;étalonnage «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Température de la balance des blancs</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Temps d’exposition</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Exposition, fréquence d’images variable</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Mise au point automatique continue</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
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
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Priorité à l’ouverture</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>La caméra ne propose aucun réglage.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>Impossible de lire les réglages de la caméra : %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>Impossible de régler %1 : la caméra n’est plus connectée.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1 : la valeur est hors de la plage de la caméra et n’a pas été envoyée.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>Impossible de régler %1 : %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>Géré par le mode automatique de la caméra</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>La caméra n&apos;est plus connectée. Ses réglages reviendront dès qu&apos;elle sera reconnectée.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>un autre programme le garde verrouillé (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>aucun fichier de verrou ne peut être créé dans %1</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Appuyez sur Échap pour quitter le mode plein écran</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>Aucun appareil détecté&#xa0;: veuillez brancher la caméra directement sur un port USB de votre PC&#xa0;!</translation>
    </message>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Dossier des photos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Dossier des vidéos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Mode plein écran</translation>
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
        <translation>2816*2112 (6 Mpx)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7 Mpx)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8 Mpx)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9 Mpx)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Capture programmée</translation>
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
        <translation>La caméra a été trouvée mais n&apos;a pas pu être ouverte. Fermez les autres programmes qui l&apos;utilisent&#xa0;; nouvelle tentative...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>Impossible d&apos;enregistrer la vidéo %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>Enregistrement interrompu&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Réglages de la caméra...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>Impossible de conserver l&apos;étalonnage de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>Pas de barre d&apos;échelle sans étalonnage&#xa0;: étalonnez sur une photo dans sa fenêtre d&apos;aperçu (Mesurer &gt; Étalonner...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>L&apos;étalonnage «&#xa0;%1&#xa0;» (%2*%3) ne correspond pas à l&apos;image en direct (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Étalonnage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Étalonnages...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barre d&apos;échelle</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>Impossible d&apos;ouvrir la caméra : permission refusée. Ajoutez votre utilisateur au groupe &quot;video&quot; (sudo usermod -aG video $USER) puis reconnectez-vous ; la caméra a besoin d&apos;un accès en lecture et en écriture à %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>elle n&apos;a envoyé aucune image en %1 s</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer n&apos;a pas pu démarrer le pipeline</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>aucun lecteur vidéo n&apos;a pu la lire</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>Impossible d&apos;ouvrir la source de caméra &quot;%1&quot; : %2. Nouvel essai...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Étalonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>L&apos;étalonnage de cette photo n&apos;a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Aucun (pixels)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>Tableau de résultats ImageJ (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Ces fichiers n&apos;ont pas pu être enregistrés dans %1 :
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>une vidéo ne peut être enregistrée que comme fichier MP4, avec un nom se terminant par « .mp4 »</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 ne peut pas être lu comme une image</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 n&apos;a pas été enregistré :
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Ces fichiers ne peuvent pas être placés dans la corbeille :
%1

Les supprimer définitivement ?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être supprimés :
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Capture programmée</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalle (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Durée vidéo (s)&#xa0;:</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Nombre total&#xa0;:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Captures effectuées&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>L&apos;heure de début doit être postérieure à l&apos;heure système actuelle&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Trait plein</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Pointillés</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Tiret-point-point</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Retirer des images</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Voulez-vous vraiment retirer les photos sélectionnées de la liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Service non disponible</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>L&apos;objet QMediaPlayer n&apos;a pas de service valide.
Vérifiez que les modules de service multimédia sont installés.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Lecture bloquée</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Mise en mémoire tampon %4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajuster la taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Photo précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Photo suivante</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriétés du trait</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriétés du texte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Choisir la police</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1 :
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Étalonner...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Étalonnages...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Ajouter une barre d&apos;échelle</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Propriétés des mesures</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Tracez une ligne sur une distance connue, par exemple le long de l&apos;échelle d&apos;un micromètre objet.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Cette photo n&apos;a pas d&apos;étalonnage&#xa0;: étalonnez-la ou choisissez son étalonnage dans le tableau des mesures.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF pour ImageJ</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 a été enregistré sans l&apos;étalonnage ni les données de prise de vue : ce format ne peut pas les contenir. Enregistrez en TIFF, JPEG ou PNG pour les conserver.</translation>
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
        <translation>L&apos;image a été modifiée.
Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
</context>
</TS>
