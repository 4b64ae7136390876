<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>A linha é curta demais para calibrar. Trace-a sobre pelo menos %1 pixels da imagem.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>O comprimento conhecido deve ser um número.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>O comprimento conhecido deve ser maior que zero.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>O comprimento conhecido não pode passar de 1 m.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>Escolha a unidade do comprimento conhecido.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>A calibração precisa de um nome, por exemplo a objetiva: &quot;10x&quot;.</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>Já existe uma calibração com este nome. Escolha outro nome.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>Não foi possível ler a imagem, por isso ela não pode ser calibrada.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>Não foi possível salvar as calibrações.</translation>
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
        <translation>A linha tem %1 pixels. Digite a distância que ela abrange no objeto e um nome para esta calibração, por exemplo a objetiva.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>Comprimento conhecido:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>Ampliação:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>Calibrações</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Tornar atual</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>Ainda não há calibrações. Para criar uma, abra a foto de um micrômetro de platina (ou de qualquer objeto de tamanho conhecido), escolha Medir &gt; Calibrar... e trace uma linha sobre uma distância conhecida.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: %2 %3 por pixel em %4 x %5</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, ampliação %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(atual)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>Não foi possível atualizar as calibrações das fotos: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>Excluir a calibração &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Balanço de branco automático</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Frequência da rede elétrica</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Temperatura do balanço de branco</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensação de contraluz</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Tempo de exposição</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Exposição, taxa de quadros dinâmica</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Foco automático contínuo</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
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
        <translation>Prioridade do obturador</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Prioridade de abertura</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>A câmera não oferece configurações.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>Não é possível ler as configurações da câmera: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>Não foi possível ajustar %1: a câmera não está mais conectada.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1: o valor está fora do intervalo da câmera e não foi enviado.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>Não foi possível ajustar %1: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>Controlado pelo modo automático da câmera</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>A câmara já não está ligada. As suas definições voltam quando for ligada de novo.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>outro programa o mantém bloqueado (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>não é possível criar um arquivo de bloqueio em %1</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Pressione Esc para sair da tela cheia</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>Nenhum dispositivo detectado: conecte a câmera diretamente a uma porta USB do seu PC!</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Pasta de fotos</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Pasta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Retículo</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Tela cheia</translation>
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
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Sobre...</translation>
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
        <translation>A câmera foi encontrada, mas não pôde ser aberta. Feche outros programas que a estejam usando; tentando novamente...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>Gravação interrompida: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>Configurações da câmera...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>Não foi possível guardar a calibração de %1: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>Sem calibração não há barra de escala: calibre em uma foto na janela de visualização (Medir &gt; Calibrar...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>A calibração &quot;%1&quot; (%2*%3) não corresponde à imagem ao vivo (%4*%5)</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>Calibração: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Calibrações...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>Não é possível abrir a câmera: permissão negada. Adicione seu usuário ao grupo &quot;video&quot; (sudo usermod -aG video $USER) e faça login novamente; a câmera precisa de acesso de leitura e gravação a %1.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>não enviou nenhuma imagem em %1 s</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>o GStreamer não conseguiu iniciar o pipeline</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>nenhum leitor de vídeo conseguiu lê-la</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>Não foi possível abrir a fonte da câmara &quot;%1&quot;: %2. A tentar novamente...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>Medições</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibração:</translation>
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
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diâmetro</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ângulo (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>Não foi possível guardar a calibração desta foto: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>Nenhuma (pixels)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>Tabela de resultados do ImageJ (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>Não foi possível salvar estes arquivos em %1:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>um vídeo só pode ser salvo como arquivo MP4, com um nome terminado em &quot;.mp4&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 não pode ser lido como imagem</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 não foi salvo:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>Estes arquivos não podem ser movidos para a lixeira:
%1

Excluí-los definitivamente?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>Não foi possível excluir estes arquivos:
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
        <translation>Hora de início</translation>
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
        <translation>Duração do vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Quantidade total:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Capturas feitas:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>A hora de início deve ser posterior à hora atual do sistema!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linha traço-ponto-ponto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Não é possível gravar o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Deseja realmente remover da lista as fotos selecionadas?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>Serviço indisponível</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>O objeto QMediaPlayer não tem um serviço válido.
Verifique se os plug-ins do serviço de mídia estão instalados.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>Reprodução travada</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>Armazenando em buffer %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>Visualização da imagem</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar o tamanho da visualização</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar arquivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriedades da linha</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriedades do texto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Escolher fonte</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Não foi possível salvar a imagem como %1:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>Calibrações...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>Adicionar barra de escala</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>Propriedades de medição</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>Trace uma linha sobre uma distância conhecida, por exemplo ao longo da escala de um micrômetro de platina.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>Esta foto não tem calibração: calibre-a ou escolha sua calibração na tabela de medições.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>TIFF para ImageJ</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 foi guardado sem a calibração e os dados de captura: o formato não os pode conter. Guarde como TIFF, JPEG ou PNG para os manter.</translation>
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
        <translation>A imagem foi modificada.
Deseja salvar as alterações?</translation>
    </message>
</context>
</TS>
