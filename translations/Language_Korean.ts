<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>선이 너무 짧아 보정할 수 없습니다. 그림에서 %1 픽셀 이상으로 그으십시오.</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>알려진 길이는 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>알려진 길이는 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>알려진 길이는 1m를 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>알려진 길이의 단위를 선택하십시오.</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>보정에는 이름이 필요합니다. 예: 대물렌즈 &quot;10x&quot;.</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>이 이름의 보정이 이미 있습니다. 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>그림을 읽을 수 없어 보정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>보정을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>선의 길이는 %1 픽셀입니다. 대상에서 이 선이 걸치는 거리와 이 보정의 이름(예: 대물렌즈)을 입력하십시오.</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>알려진 길이:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>배율:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>보정 목록</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>현재 보정으로</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>아직 보정이 없습니다. 보정을 만들려면 대물 마이크로미터(또는 크기를 아는 물체)의 사진을 열고 측정 &gt; 보정...을 선택한 다음 알려진 거리를 따라 선을 그으십시오.</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: 픽셀당 %2 %3 (%4 x %5 기준)</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>, 배율 %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(현재)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>사진의 보정을 업데이트할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>보정 &quot;%1&quot;을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>화이트 밸런스, 자동</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>게인</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>화이트 밸런스 색온도</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>노출, 가변 프레임 속도</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>연속 자동 초점</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>줌</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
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
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>수동 모드</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>자동 모드</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>셔터 우선 모드</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>조리개 우선 모드</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>이 카메라에는 설정 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>카메라 설정을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>%1을(를) 설정하지 못했습니다: 카메라가 더 이상 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1: 값이 카메라 범위를 벗어나 전송하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>%1을(를) 설정하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>카메라의 자동 모드가 제어합니다</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>카메라 연결이 끊어졌습니다. 다시 연결하면 설정이 돌아옵니다.</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>다른 프로그램이 잠그고 있습니다 (%1)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>%1에 잠금 파일을 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>전체 화면 모드를 끝내려면 Esc 키를 누르세요</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>장치가 감지되지 않았습니다. 카메라를 PC의 USB 포트에 직접 연결하세요!</translation>
    </message>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>사진 저장 폴더</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>동영상 저장 폴더</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>전체 화면 모드</translation>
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
        <translation>2816*2112 (600만 화소)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (700만 화소)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (800만 화소)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (900만 화소)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>프로그램 정보...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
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
        <translation>카메라를 찾았지만 열 수 없습니다. 카메라를 사용 중인 다른 프로그램을 닫으세요. 다시 시도하는 중...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>%1을(를) 녹화할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>녹화가 중지되었습니다: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>카메라 설정...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>%1의 보정을 보관할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>보정이 없으면 스케일 바가 없습니다: 사진의 미리 보기 창에서 보정하십시오 (측정 &gt; 보정...)</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>보정 &quot;%1&quot;(%2*%3)이(가) 실시간 화면(%4*%5)에 맞지 않습니다</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>보정: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>보정 목록...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>스케일 바</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>카메라를 열 수 없습니다: 권한이 거부되었습니다. 사용자를 &quot;video&quot; 그룹에 추가하고(sudo usermod -aG video $USER) 다시 로그인하십시오. 카메라에는 %1에 대한 읽기 및 쓰기 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>%1초 안에 영상을 보내지 않았습니다</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer가 파이프라인을 시작하지 못했습니다</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>어떤 비디오 리더도 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>카메라 소스 &quot;%1&quot;을(를) 열 수 없습니다: %2. 다시 시도하는 중...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>측정값</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>보정:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV 내보내기...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>지름</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>각도 (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>이 사진의 보정을 보관할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>없음 (픽셀)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV 내보내기</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>ImageJ 결과 표 (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>다음 파일을 %1에 저장하지 못했습니다:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>동영상은 이름이 &quot;.mp4&quot;로 끝나는 MP4 파일로만 저장할 수 있습니다</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1을(를) 그림으로 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1을(를) 저장하지 못했습니다:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>다음 파일은 휴지통으로 옮길 수 없습니다:
%1

영구히 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>다음 파일을 삭제하지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>간격(초):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>녹화 시간(초):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>총 횟수:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>완료 횟수:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>시작 시간은 현재 시스템 시간보다 늦어야 합니다!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>일점쇄선</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>이점쇄선</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>%1 파일을 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>모두 저장</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>선택한 사진을 목록에서 제거하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>전체 화면 모드</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>서비스를 사용할 수 없음</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer 개체에 유효한 서비스가 없습니다.
미디어 서비스 플러그인이 설치되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>데이터 대기 중</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>버퍼링 중 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>미리 보기 크기 조정</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전 사진</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음 사진</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>선 속성</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>텍스트 속성</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>그림을 %1(으)로 저장하지 못했습니다:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>보정...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>보정 목록...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>스케일 바 추가</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>측정 속성</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>알려진 거리를 따라 선을 그으십시오. 예를 들어 대물 마이크로미터의 눈금을 따라 긋습니다.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>이 사진에는 보정이 없습니다. 보정하거나 측정값 표에서 보정을 선택하십시오.</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>ImageJ용 TIFF</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 파일이 보정 및 촬영 데이터 없이 저장되었습니다. 이 형식은 해당 정보를 담을 수 없습니다. 유지하려면 TIFF, JPEG 또는 PNG로 저장하십시오.</translation>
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
        <translation>이미지가 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
</TS>
