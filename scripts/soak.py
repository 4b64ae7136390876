#!/usr/bin/env python3
# The long-run check's measuring part, started by scripts/soak.sh with the program
# already running: drives it through its automation client (brennic-automation),
# samples its resident memory, threads and open files from /proc, and judges them.
# Settings come from the environment; see scripts/soak.sh.
import json, os, subprocess, sys, time

pid = int(os.environ["SOAK_PID"])
out = os.environ["SOAK_OUT"]
duration = float(os.environ.get("SOAK_SECONDS", "3600"))
recordings = int(os.environ.get("SOAK_RECORDINGS", "20"))
record_seconds = float(os.environ.get("SOAK_RECORD_SECONDS", "10"))
sample_every = float(os.environ.get("SOAK_SAMPLE_SECONDS", "10"))
sock_path = os.environ["BRENNIC_AUTOMATION_SOCKET"]

def proc_figures():
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "RssAnon", "RssFile"):
                figures[key] = int(value.split()[0])
    threads = len(os.listdir(f"/proc/{pid}/task"))
    fds = len(os.listdir(f"/proc/{pid}/fd"))
    return figures["VmRSS"], threads, fds, figures["RssAnon"], figures["RssFile"]

# The program's own automation client carries the requests, one a line each way.
client = subprocess.Popen([os.environ["SOAK_CLIENT"], "--wait", "60", sock_path],
                          stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

def program_pid(top):
    # Under SOAK_WRAPPER the started process is the tool; the figures are the program's.
    program = os.path.realpath(os.environ["SOAK_PROGRAM"])
    pending = [top]
    while pending:
        candidate = pending.pop()
        try:
            if os.path.realpath(f"/proc/{candidate}/exe") == program:
                return candidate
            with open(f"/proc/{candidate}/task/{candidate}/children") as children:
                pending += [int(child) for child in children.read().split()]
        except OSError:
            pass
    sys.exit("soak: the program's process was not found")

pid = program_pid(pid)

def ask(**request):
    client.stdin.write(json.dumps(request) + "\n")
    line = client.stdout.readline()
    if not line:
        sys.exit("soak: the automation client ended: the socket did not appear or the program is gone")
    reply = json.loads(line)
    if not reply.get("ok"):
        raise RuntimeError(f"{request}: {reply}")
    return reply

def wait_for(check, timeout, what):
    limit = time.time() + timeout
    while time.time() < limit:
        if check():
            return
        time.sleep(0.2)
    raise RuntimeError(f"timed out waiting for {what}")

def recording_running():
    return ask(cmd="state", name="actionVideo")["checked"]

def listed_videos():
    return len(ask(cmd="items", name="VideolistView")["items"])

def live():
    try:
        return ask(cmd="state", name="actionVideo")["enabled"]
    except RuntimeError:
        return False  # the window is not built yet (start-up holds for two seconds)

wait_for(live, 60, "the live view")
start = time.time()
samples = []
gap = duration / recordings
next_recording = min(60.0, gap / 2)
made = 0
failures = []
csv = open(os.path.join(out, "samples.csv"), "w")
csv.write("seconds,rss_kb,threads,fds,recordings,event,anon_kb,file_kb\n")

def sample(event=""):
    t = time.time() - start
    rss, threads, fds, anon, mapped = proc_figures()
    if event in ("before recording", "end"):
        # The live view's own buffers come and go by several megabytes from one
        # moment to the next: the figures compared are medians of five readings.
        readings = [(rss, threads, fds, anon, mapped)]
        for _ in range(4):
            time.sleep(1)
            readings.append(proc_figures())
        median = lambda column: sorted(r[column] for r in readings)[len(readings) // 2]
        rss, anon, mapped = median(0), median(3), median(4)
        threads, fds = max(r[1] for r in readings), max(r[2] for r in readings)
    samples.append((t, rss, threads, fds, event, anon, mapped))
    csv.write(f"{t:.1f},{rss},{threads},{fds},{made},{event},{anon},{mapped}\n")
    csv.flush()

next_sample = 0.0
while True:
    now = time.time() - start
    if now >= duration and made >= recordings:
        break
    if now >= next_sample:
        sample()
        next_sample += sample_every
    if made < recordings and now >= next_recording:
        sample("before recording")
        ask(cmd="trigger", name="actionVideo")
        wait_for(recording_running, 15, "the recording to start")
        time.sleep(record_seconds)
        ask(cmd="trigger", name="actionVideo")
        made += 1
        wait_for(lambda: not recording_running(), 30, "the recording to stop")
        next_recording = min(60.0, gap / 2) + made * gap
        sample("after recording")
    time.sleep(0.5)

# Let the last recording's file and list entry settle, and the program's periodic
# heap trim (every 20 s) run once, then take the closing figures.
wait_for(lambda: listed_videos() >= recordings, 60, "all recordings to be listed")
time.sleep(25)
sample("end")

# The figures to compare are taken in like states: live view only, a while after
# any recording (the closing one is), so the baseline is the first such sample
# after the first minute.
after_first_minute = [s for s in samples if s[0] >= 60.0] or samples
baseline = next((s for s in after_first_minute if s[4] == "before recording"), after_first_minute[0])
after_minute = [s for s in samples if s[0] >= baseline[0]]
quiet = [s for s in samples if s[4] in ("before recording", "end")]
end = samples[-1]
peak = max(s[1] for s in after_minute)
growth_kb = end[1] - baseline[1]
videos = sorted(f for f in os.listdir(os.path.join(os.environ["HOME"], "Documents", "Quorvex_Video")) if f.endswith(".mp4"))
playable = 0
for name in videos:
    path = os.path.join(os.environ["HOME"], "Documents", "Quorvex_Video", name)
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path],
                           capture_output=True, text=True)
    try:
        seconds = float(probe.stdout.strip())
    except ValueError:
        seconds = 0.0
    if seconds >= record_seconds * 0.8:
        playable += 1
    else:
        print(f"not playable for {record_seconds * 0.8:.0f} s: {name}: {probe.stdout.strip()} {probe.stderr.strip()}")

print(f"run: {end[0]:.0f} s, {made} recordings of {record_seconds:.0f} s, {len(videos)} files, "
      f"{playable} playable for at least {record_seconds * 0.8:.0f} s, {listed_videos()} listed")
print(f"resident memory: {samples[0][1] / 1024:.1f} MB at start, {baseline[1] / 1024:.1f} MB after "
      f"{baseline[0]:.0f} s, peak {peak / 1024:.1f} MB, {end[1] / 1024:.1f} MB at the end: "
      f"growth {growth_kb / 1024:+.1f} MB after the first minute")
print(f"of which anonymous (heap, stacks): {baseline[5] / 1024:.1f} MB after {baseline[0]:.0f} s, "
      f"{end[5] / 1024:.1f} MB at the end; mapped files: {baseline[6] / 1024:.1f} -> {end[6] / 1024:.1f} MB")
print("threads between recordings: " + " ".join(str(s[2]) for s in quiet))
print("file handles between recordings: " + " ".join(str(s[3]) for s in quiet))

if growth_kb >= 10 * 1024:
    failures.append("resident memory grew by 10 MB or more")
if end[2] > baseline[2]:
    failures.append(f"threads {baseline[2]} -> {end[2]}")
if end[3] > baseline[3]:
    failures.append(f"file handles {baseline[3]} -> {end[3]}")
if made != recordings or playable != recordings:
    failures.append(f"{playable} of {recordings} recordings playable")
ask(cmd="quit")
client.stdin.close()
client.wait()
if failures:
    print("SOAK FAILED: " + "; ".join(failures))
    sys.exit(1)
print("soak passed")
