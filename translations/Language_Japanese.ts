<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Calibration</name>
    <message>
        <source>The line is too short to calibrate with. Draw it over at least %1 pixels of the picture.</source>
        <translation>線が短すぎて校正できません。画像上で %1 ピクセル以上の線を引いてください。</translation>
    </message>
    <message>
        <source>The known length must be a number.</source>
        <translation>既知の長さには数値を入力してください。</translation>
    </message>
    <message>
        <source>The known length must be greater than zero.</source>
        <translation>既知の長さは 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>The known length must not be more than 1 m.</source>
        <translation>既知の長さは 1 m 以下にしてください。</translation>
    </message>
    <message>
        <source>Choose the unit of the known length.</source>
        <translation>既知の長さの単位を選んでください。</translation>
    </message>
    <message>
        <source>The calibration needs a name, for example the objective: &quot;10x&quot;.</source>
        <translation>校正には名前が必要です。たとえば対物レンズ:「10x」。</translation>
    </message>
    <message>
        <source>A calibration of this name exists already. Choose another name.</source>
        <translation>この名前の校正はすでにあります。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>The picture could not be read, so it cannot be calibrated.</source>
        <translation>画像を読み込めなかったため、校正できません。</translation>
    </message>
    <message>
        <source>The calibrations could not be saved.</source>
        <translation>校正を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>The line is %1 pixels long. Enter the distance it spans on the object, and a name for this calibration, for example the objective.</source>
        <translation>線の長さは %1 ピクセルです。対象物上でこの線が示す距離と、この校正の名前（たとえば対物レンズ）を入力してください。</translation>
    </message>
    <message>
        <source>Known length:</source>
        <translation>既知の長さ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Magnification:</source>
        <translation>倍率:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>CalibrationsDialog</name>
    <message>
        <source>Calibrations</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>現在の校正にする</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No calibrations yet. To make one, open a photo of a stage micrometer (or of anything of known size), choose Measure &gt; Calibrate... and draw a line over a known distance.</source>
        <translation>校正はまだありません。作成するには、対物ミクロメーター（または大きさのわかっている物）の写真を開き、[測定] &gt; [校正...] を選んで既知の距離に沿って線を引いてください。</translation>
    </message>
    <message>
        <source>%1: %2 %3 a pixel at %4 x %5</source>
        <translation>%1: 1 ピクセルあたり %2 %3 (%4 x %5)</translation>
    </message>
    <message>
        <source>, magnification %1</source>
        <translation>、倍率 %1</translation>
    </message>
    <message>
        <source>(current)</source>
        <translation>(現在)</translation>
    </message>
    <message>
        <source>The photos&apos; calibrations could not be updated: %1</source>
        <translation>写真の校正を更新できませんでした: %1</translation>
    </message>
    <message>
        <source>Delete the calibration &quot;%1&quot;?</source>
        <translation>校正「%1」を削除しますか?</translation>
    </message>
</context>
<context>
    <name>CameraSettingsDialog</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>ホワイトバランス（自動）</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>ホワイトバランス色温度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>逆光補正</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>露出（フレームレート可変）</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>連続オートフォーカス</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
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
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>シャッター優先</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>絞り優先</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>The camera offers no settings.</source>
        <translation>このカメラには設定項目がありません。</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The camera settings cannot be read: %1</source>
        <translation>カメラ設定を読み取れません: %1</translation>
    </message>
    <message>
        <source>%1 could not be set: the camera is no longer connected.</source>
        <translation>%1 を設定できませんでした: カメラが接続されていません。</translation>
    </message>
    <message>
        <source>%1: the value lies outside the camera&apos;s range and was not sent.</source>
        <translation>%1: 値がカメラの範囲外のため送信しませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be set: %2</source>
        <translation>%1 を設定できませんでした: %2</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Held by the camera&apos;s automatic mode</source>
        <translation>カメラの自動モードで制御されています</translation>
    </message>
    <message>
        <source>The camera is no longer connected. Its settings come back when it is connected again.</source>
        <translation>カメラの接続が切れました。再接続すると設定が戻ります。</translation>
    </message>
</context>
<context>
    <name>CatalogueFile</name>
    <message>
        <source>another program keeps it locked (%1)</source>
        <translation>別のプログラムがロックしています（%1）</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>%1 にロックファイルを作成できません</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Esc キーを押すと全画面表示を終了します</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No device detected, please connect your Camera directly to your PC USB port!</source>
        <translation>デバイスが検出されません。カメラをパソコンのUSBポートに直接接続してください！</translation>
    </message>
    <message>
        <source>Haldimor</source>
        <translation>Haldimor</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>写真の保存フォルダー</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>動画の保存フォルダー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>全画面表示</translation>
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
        <translation>2816*2112 (600万画素)</translation>
    </message>
    <message>
        <source>3072*2304 (7M)</source>
        <translation>3072*2304 (700万画素)</translation>
    </message>
    <message>
        <source>3264*2448 (8M)</source>
        <translation>3264*2448 (800万画素)</translation>
    </message>
    <message>
        <source>3488*2616 (9M)</source>
        <translation>3488*2616 (900万画素)</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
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
        <translation>カメラは見つかりましたが、開けませんでした。カメラを使用している他のプログラムを終了してください。再試行しています...</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not record %1: %2</source>
        <translation>%1 を録画できませんでした: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1: %2</source>
        <translation>録画が停止しました: %1: %2</translation>
    </message>
    <message>
        <source>Camera Settings...</source>
        <translation>カメラ設定...</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Could not keep the calibration of %1: %2</source>
        <translation>%1 の校正を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>No scale bar without a calibration: calibrate on a photo in its preview window (Measure &gt; Calibrate...)</source>
        <translation>校正がないためスケールバーはありません: 写真のプレビューウィンドウで校正してください ([測定] &gt; [校正...])</translation>
    </message>
    <message>
        <source>The calibration &quot;%1&quot; (%2*%3) does not fit the live picture (%4*%5)</source>
        <translation>校正「%1」(%2*%3) はライブ映像 (%4*%5) に合いません</translation>
    </message>
    <message>
        <source>Calibration: %1</source>
        <translation>校正: %1</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>校正の一覧...</translation>
    </message>
    <message>
        <source>Scale Bar</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>The camera cannot be opened: permission denied. Add your user to the &quot;video&quot; group (sudo usermod -aG video $USER) and log in again; the camera needs read and write access to %1.</source>
        <translation>カメラを開けません：アクセスが拒否されました。ユーザーを &quot;video&quot; グループに追加し（sudo usermod -aG video $USER）、ログインし直してください。カメラには %1 への読み取りと書き込みのアクセス権が必要です。</translation>
    </message>
    <message>
        <source>it sent no picture within %1 s</source>
        <translation>%1 秒以内に画像が届きませんでした</translation>
    </message>
    <message>
        <source>GStreamer could not start the pipeline</source>
        <translation>GStreamer がパイプラインを開始できませんでした</translation>
    </message>
    <message>
        <source>no video reader could read it</source>
        <translation>どのビデオリーダーでも読み込めませんでした</translation>
    </message>
    <message>
        <source>The camera source &quot;%1&quot; could not be opened: %2. Retrying...</source>
        <translation>カメラソース「%1」を開けませんでした: %2。再試行しています...</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
</context>
<context>
    <name>MeasurementDock</name>
    <message>
        <source>Measurements</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>校正:</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV に書き出す...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>角度 (°)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>The calibration of this photo could not be kept: %1</source>
        <translation>この写真の校正を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>None (pixels)</source>
        <translation>なし (ピクセル)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV に書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>ImageJ Results table (*.csv)</source>
        <translation>ImageJ 結果テーブル (*.csv)</translation>
    </message>
</context>
<context>
    <name>MediaFileActions</name>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>These could not be saved in %1:
%2</source>
        <translation>次のファイルを %1 に保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>a video can only be saved as an MP4 file, with a name ending in &quot;.mp4&quot;</source>
        <translation>動画は名前が「.mp4」で終わる MP4 ファイルとしてのみ保存できます</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture</source>
        <translation>%1 を画像として読み込めません</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 was not saved:
%2</source>
        <translation>%1 は保存されませんでした:
%2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>These cannot be moved to the trash:
%1

Delete them for good?</source>
        <translation>次のファイルはごみ箱に移動できません:
%1

完全に削除しますか?</translation>
    </message>
    <message>
        <source>These could not be deleted:
%1</source>
        <translation>次のファイルを削除できませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>yyyy/MM/dd hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>間隔(秒):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>録画時間(秒):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>撮影回数:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>撮影済み:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>開始時刻には現在のシステム時刻より後の時刻を指定してください！</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>線の太さ</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>ファイル %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>リストから除外</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>選択した写真をリストから除外してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>FullScreen mode</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Service not available</source>
        <translation>サービスを利用できません</translation>
    </message>
    <message>
        <source>The QMediaPlayer object does not have a valid service.
Please check the media service plugins are installed.</source>
        <translation>QMediaPlayer オブジェクトに有効なサービスがありません。
メディアサービスのプラグインがインストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Media Stalled</source>
        <translation>データ待機中</translation>
    </message>
    <message>
        <source>Buffering %4%</source>
        <translation>バッファリング中 %4%</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Image Preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>プレビューサイズの調整</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>線のプロパティ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注釈</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>テキストのプロパティ</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>フォントの選択</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>画像を %1 として保存できませんでした:
%2</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>校正...</translation>
    </message>
    <message>
        <source>Calibrations...</source>
        <translation>校正の一覧...</translation>
    </message>
    <message>
        <source>Add Scale Bar</source>
        <translation>スケールバーを追加</translation>
    </message>
    <message>
        <source>Measure Properties</source>
        <translation>測定のプロパティ</translation>
    </message>
    <message>
        <source>Draw a line over a known distance, for example along the scale of a stage micrometer.</source>
        <translation>既知の距離に沿って線を引いてください。たとえば対物ミクロメーターの目盛りに沿って引きます。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>This photo has no calibration: calibrate it, or choose its calibration in the measurement table.</source>
        <translation>この写真には校正がありません。校正するか、測定値の表で校正を選んでください。</translation>
    </message>
    <message>
        <source>TIFF for ImageJ</source>
        <translation>ImageJ 用 TIFF</translation>
    </message>
    <message>
        <source>%1 was saved without the calibration and capture data: the format holds none. Save as TIFF, JPEG or PNG to keep them.</source>
        <translation>%1 はキャリブレーションと撮影データなしで保存されました。この形式ではそれらを保持できません。保持するには TIFF、JPEG、PNG で保存してください。</translation>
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
        <translation>画像が変更されています。
変更を保存しますか？</translation>
    </message>
</context>
</TS>
