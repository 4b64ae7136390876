<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>Лінія закоротка для калібрування. Проведіть її щонайменше на %1 пікселів зображення.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>Відома довжина має бути числом.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>Відома довжина має бути більшою за нуль.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>Відома довжина не повинна перевищувати 1 м.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Виберіть одиницю відомої довжини.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>Калібруванню потрібна назва, наприклад об&apos;єктив: «10x».</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Калібрування з такою назвою вже існує. Виберіть іншу назву.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>Не вдалося прочитати зображення, тому його не можна відкалібрувати.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>Не вдалося зберегти калібрування.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>Довжина лінії %1 пікселів. Введіть відстань, яку вона охоплює на об&apos;єкті, і назву калібрування, наприклад об&apos;єктив.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Відома довжина:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Збільшення:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Зробити поточним</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Калібрувань ще немає. Щоб створити калібрування, відкрийте фото об&apos;єкт-мікрометра (або будь-чого відомого розміру), виберіть Вимірювання &gt; Калібрування... і проведіть лінію вздовж відомої відстані.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: %2 %3 на піксель при %4 x %5</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, збільшення %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(поточне)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>Не вдалося оновити калібрування фотографій: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Видалити калібрування «%1»?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастність</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насиченість</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Відтінок</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Баланс білого, автоматично</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Підсилення</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Частота електромережі</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Колірна температура балансу білого</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Різкість</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Компенсація засвітки</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоекспозиція</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Час експозиції</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Експозиція, змінна частота кадрів</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Безперервне автофокусування</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Гц</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Ручний режим</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматичний режим</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Пріоритет витримки</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Пріоритет діафрагми</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Налаштування камери</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>Камера не пропонує жодних налаштувань.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Типові значення</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>Не вдається прочитати налаштування камери: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>Не вдалося встановити «%1»: камеру більше не під’єднано.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>«%1»: значення поза діапазоном камери й не було надіслано.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>Не вдалося встановити «%1»: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Лише для читання</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>Керується автоматичним режимом камери</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>Камеру більше не під&apos;єднано. Її налаштування повернуться, коли її під&apos;єднають знову.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>інша програма тримає його заблокованим (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>у %1 неможливо створити файл блокування</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Натисніть Esc, щоб вийти з повноекранного режиму</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>Камеру не виявлено: підключіть її безпосередньо до USB-порту комп’ютера!</translation>
    </message>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Зйомка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Папка для фото</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Папка для відео</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільна здатність</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/час</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Перехрестя</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Повноекранний режим</translation>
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
        <translation>2816*2112 (6 Мп)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (7 Мп)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (8 Мп)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (9 Мп)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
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
        <translation>Камеру знайдено, але її не вдалося відкрити. Закрийте інші програми, що її використовують; повторна спроба...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не вдалося зберегти %1: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>Не вдалося записати відео %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>Запис зупинено: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Налаштування камери...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>Не вдалося зберегти калібрування для %1: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>Без калібрування масштабної лінійки немає: виконайте калібрування за фото у вікні перегляду (Вимірювання &gt; Калібрування...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>Калібрування «%1» (%2*%3) не відповідає живому зображенню (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Калібрування: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Калібрування...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Масштабна лінійка</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>Не вдається відкрити камеру: доступ заборонено. Додайте свого користувача до групи &quot;video&quot; (sudo usermod -aG video $USER) і увійдіть знову; камері потрібен доступ на читання та запис до %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>воно не надіслало жодного кадру за %1 с</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer не зміг запустити конвеєр</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>жоден засіб читання відео не зміг його прочитати</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>Не вдалося відкрити джерело камери &quot;%1&quot;: %2. Повторна спроба...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Калібрування:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Експорт у CSV...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Діаметр</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Кут (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>Не вдалося зберегти калібрування цього фото: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Немає (пікселі)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Експорт у CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>Таблиця результатів ImageJ (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Зберегти всі</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Не вдалося зберегти ці файли в %1:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>відео можна зберегти лише як файл MP4, з назвою, що закінчується на «.mp4»</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 не вдається прочитати як зображення</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 не збережено:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Ці файли не можна перемістити до смітника:
%1

Видалити їх назавжди?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Не вдалося видалити ці файли:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Час початку</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Інтервал (с):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Тривалість відео (с):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Кількість:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Знято:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Час початку має бути пізнішим за поточний системний час!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Суцільна лінія</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Штрихова лінія</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Пунктирна лінія</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Штрихпунктирна лінія</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Штрихпунктир із двома крапками</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Товщина лінії</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Не вдалося записати файл %1: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Зберегти всі</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Видалити всі</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Прибрати зі списку</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Ви справді хочете прибрати вибрані знімки зі списку?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Повноекранний режим</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Служба недоступна</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>Об’єкт QMediaPlayer не має дійсної служби.
Переконайтеся, що встановлено мультимедійні плагіни.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Очікування даних</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Буферизація %4&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Перегляд зображення</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Масштаб перегляду</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати в буфер обміну</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копіювати файл</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попереднє фото</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступне фото</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Малювання</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Властивості лінії</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Напис</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Властивості тексту</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрілка</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Від руки</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Колір лінії</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Вибрати шрифт</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Не вдалося зберегти зображення як %1:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Коло</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Кут</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Калібрування...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Калібрування...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Додати масштабну лінійку</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Властивості вимірювань</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Проведіть лінію вздовж відомої відстані, наприклад по шкалі об&apos;єкт-мікрометра.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрування</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Це фото не має калібрування: відкалібруйте його або виберіть калібрування в таблиці вимірювань.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF для ImageJ</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 збережено без калібрування та даних зйомки: цей формат не може їх зберігати. Збережіть як TIFF, JPEG або PNG, щоб зберегти їх.</translation>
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
        <translation>Зображення було змінено.
Зберегти зміни?</translation>
    </message>
</context>
</TS>
