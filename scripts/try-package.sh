#!/usr/bin/env bash
# Trial of the Debian package on this machine, the way a user gets it:
#   1. scripts/package.sh makes build/brennic_<version>_<arch>.deb (TRY_NO_BUILD=1 skips it)
#   2. apt-get install ./build/brennic_*.deb
#   3. brennic --version, man -w brennic, desktop-file-validate on the installed entry
#   4. the command of the installed desktop entry, on the virtual camera (--demo), under
#      Xvfb with a HOME of its own and German chosen: the window appears, a click on the
#      tool bar's Video button records for four seconds, SIGTERM ends it; the recording
#      must play (ffprobe), the German translation must have been found
#   5. apt-get remove brennic, and every file the package had must be gone
# It changes the system: it installs the package and what the package needs, and at the
# end removes the package and the packages that the trial itself brought in. It refuses
# to run while brennic is installed. Not part of the test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRENNIC_BUILD_DIR:-$root/build}
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true) == "install ok installed" ]]; }
step() { printf '\n== %s\n' "$*"; }
fail() { echo "TRIAL FAILED: $*" >&2; exit 1; }

if installed brennic; then
  fail "brennic is installed already; remove it first (apt-get remove brennic)"
fi
[[ "${TRY_NO_BUILD:-0}" == 1 ]] || "$root/scripts/package.sh"
shopt -s nullglob
debs=("$build"/brennic_*.deb)
shopt -u nullglob
[[ ${#debs[@]} -eq 1 ]] || fail "expected one package in $build, found ${#debs[@]}"
deb=${debs[0]}
for tool in xvfb-run xdotool xprop ffprobe; do
  command -v "$tool" >/dev/null || fail "$tool is needed (apt-get install xvfb xdotool x11-utils ffmpeg)"
done

work=$(mktemp -d /tmp/brennic-trial.XXXXXX)
pid=
brought_in=()
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
  fi
  if installed brennic; then
    $sudo apt-get remove -y -qq brennic >/dev/null || true
  fi
  # Only what this trial installed, and only while nobody has marked it as wanted.
  local auto leftover=()
  auto=$(apt-mark showauto 2>/dev/null || true)
  for p in "${brought_in[@]}"; do
    if installed "$p" && grep -qx "$p" <<<"$auto"; then
      leftover+=("$p")
    fi
  done
  if [[ ${#leftover[@]} -gt 0 ]]; then
    echo "Removing what the trial brought in: ${leftover[*]}"
    $sudo apt-get remove -y -qq "${leftover[@]}" >/dev/null || true
  fi
  echo "Trial files kept in $work"
}
trap cleanup EXIT

step "install $(basename "$deb")"
# The packages apt will bring in beside brennic, so that the trial can take them away again.
mapfile -t brought_in < <($sudo apt-get install -s "$deb" 2>/dev/null | awk '$1 == "Inst" && $2 != "brennic" {print $2}')
echo "apt brings in: ${brought_in[*]:-nothing new}"
$sudo apt-get install -y -qq "$deb" >"$work/apt-install.log" 2>&1 || { cat "$work/apt-install.log"; fail "apt-get install"; }
dpkg-query -W -f='${Package} ${Version} ${Status}\n' brennic
dpkg -L brennic >"$work/files.txt"

step "the installed program"
[[ $(command -v brennic) == /usr/bin/brennic ]] || fail "brennic is not /usr/bin/brennic"
brennic --version
man -w brennic
desktop-file-validate /usr/share/applications/brennic.desktop && echo "desktop entry valid"
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/brennic.desktop)
icon=$(sed -n 's/^Icon=//p' /usr/share/applications/brennic.desktop)
echo "desktop entry runs: $exec_line; icon $icon: $(ls /usr/share/icons/hicolor/*/apps/"$icon".* | wc -l) files"
echo "translations: $(ls /usr/share/brennic/translations | wc -l) files in /usr/share/brennic/translations"

step "start from the desktop entry on the virtual camera, record, stop"
home=$work/home
mkdir -p "$home/.config/Quorvane"
printf '[General]\nLanguage=Language_German\n' >"$home/.config/Quorvane/Settings.conf"
cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
# Runs on the virtual X server: starts the entry's command, clicks Video twice.
set -euo pipefail
work=$1; shift
"$@" >"$work/brennic.log" 2>&1 &
pid=$!
echo "$pid" >"$work/pid"
# The window appears after the two-second start-up hold.
wid=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name . | head -1)
xprop -id "$wid" WM_CLASS _NET_WM_ICON >"$work/window-properties.txt"
head -3 "$work/window-properties.txt" | tr -d '\t' >"$work/window.txt"
sleep 6   # the virtual camera connects within the first 1.5 s tick or two
import -window root "$work/live.png"
# The tool bar: Photo, then Video (at about 80, 43 in the window).
xdotool mousemove --window "$wid" 80 43 click 1
sleep 4
import -window root "$work/recording.png"
xdotool mousemove --window "$wid" 80 43 click 1
sleep 3
kill -TERM "$pid"
wait "$pid" || echo "exit code $?" >>"$work/brennic.log"
SESSION
chmod +x "$work/session.sh"
# The desktop's environment for the program: a HOME of its own, no test platform.
env -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_CACHE_HOME="$home/.cache" LANG=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$work/session.sh" "$work" $exec_line --demo
cat "$work/window.txt"
language=$(sed -n 's/^Language=//p' "$home/.config/Quorvane/Settings.conf")
echo "stored language after the session: $language"
[[ "$language" == "Language_German" ]] || fail "the German translation was not found (language now \"$language\")"
shopt -s nullglob
videos=("$home"/Documents/Quorvex_Video/*.mp4)
shopt -u nullglob
[[ ${#videos[@]} -eq 1 ]] || fail "expected one recording, found ${#videos[@]} (screenshots in $work)"
probe=$(ffprobe -v error -count_frames -select_streams v:0 \
  -show_entries stream=codec_name,width,height,nb_read_frames:format=duration -of default=nw=1 "${videos[0]}")
echo "$(basename "${videos[0]}"): $(tr '\n' ' ' <<<"$probe")"
duration=$(sed -n 's/^duration=//p' <<<"$probe")
grep -q '^codec_name=h264$' <<<"$probe" || fail "the recording is not H.264"
awk -v d="$duration" 'BEGIN { exit !(d >= 2.5) }' || fail "the recording plays only $duration s"

step "apt-get remove brennic"
$sudo apt-get remove -y -qq brennic >"$work/apt-remove.log" 2>&1 || { cat "$work/apt-remove.log"; fail "apt-get remove"; }
dpkg-query -W -f='${Package}: ${Status}\n' brennic 2>/dev/null || echo "brennic: not known to dpkg any more"
left=()
while IFS= read -r path; do
  # Shared folders (/usr, /usr/share/icons/...) stay; the package's own files must not.
  if [[ -e "$path" ]] && { [[ ! -d "$path" ]] || [[ "$path" == /usr/share/brennic* || "$path" == /usr/share/doc/brennic* ]]; }; then
    left+=("$path")
  fi
done <"$work/files.txt"
[[ ${#left[@]} -eq 0 ]] || fail "left behind: ${left[*]}"
echo "no file or folder of its own is left of the $(wc -l <"$work/files.txt") paths the package had"
hash -r
command -v brennic >/dev/null && fail "brennic is still on the PATH"
echo
echo "TRIAL PASSED"
