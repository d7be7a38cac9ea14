"""Orca, the screen reader, on the session's accessibility bus, and what it says.

Orca runs with preferences of its own and its debug log; its speech goes through a Speech
Dispatcher of its own to the dummy output module (sound to libao's null driver). Every utterance
is read from the debug log, where Orca writes it before it hands it to speech; Orca is started
so that it writes the log line by line rather than in blocks. Both run in process
groups of their own, ended whatever ends the test.
"""
import os
import pathlib
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "atspi"))
from bus import pump  # noqa: E402

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\[?\{.*\}\]?|<.*>)?$", re.S)

SPEECHD_CONF = """LogLevel 1
LogDir "{work}"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
"""

# Runs Orca with its debug log (argv[1]) opened line-buffered. Orca refuses to start while any
# other Orca of the user runs, on whatever display; this one has a session of its own.
LAUNCH = """
import builtins, sys
log = sys.argv.pop(1)
real_open = builtins.open
def open_log(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and buffering == -1:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)
builtins.open = open_log
sys.argv[0] = "/usr/bin/orca"
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
exec(compile(real_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
"""


class Orca:
    def __init__(self, work):
        self.work = pathlib.Path(work)
        self.log = self.work / "orca.log"
        home = self.work / "orca-home"
        (home / "prefs").mkdir(parents=True)
        (home / ".libao").write_text("default_driver=null\n")
        speechd = self.work / "speechd"
        speechd.mkdir()
        (speechd / "speechd.conf").write_text(SPEECHD_CONF.format(work=speechd))
        socket = speechd / "socket"
        env = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                   XDG_DATA_HOME=str(home / "data"), SPEECHD_ADDRESS="unix_socket:" + str(socket))
        self.groups = []
        self.groups.append(self._start(["speech-dispatcher", "--run-single", "--timeout", "0",
                                        "--communication-method", "unix_socket", "--socket-path", str(socket),
                                        "--config-dir", str(speechd)], env, speechd / "out"))
        end = time.monotonic() + 10
        while not socket.exists() and time.monotonic() < end:
            time.sleep(0.05)
        self.groups.append(self._start(["/usr/bin/python3", "-c", LAUNCH, str(self.log), "--user-prefs",
                                        str(home / "prefs"), "--debug-file", str(self.log)],
                                       env, self.work / "orca.out"))
        if self.wait_heard(0, "Screen reader on", 60) is None:
            self.end()
            raise AssertionError("Orca did not start: " + (self.work / "orca.out").read_text()[-2000:])

    @staticmethod
    def _start(command, env, out):
        with open(out, "wb") as sink:
            return subprocess.Popen(command, env=env, stdout=sink, stderr=subprocess.STDOUT, start_new_session=True)

    def end(self):
        for proc in reversed(self.groups):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self.groups):
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
            try:  # what the group started may outlive its leader
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def mark(self):
        """Where the log stands now: what is heard from here on."""
        return self.log.stat().st_size if self.log.exists() else 0

    def heard(self, mark):
        """The utterances since the mark (key echo included); one of several lines (a label's line
        breaks) goes on in the log's indented lines after its first."""
        if not self.log.exists():
            return []
        with open(self.log, "rb") as f:
            f.seek(mark)
            text = f.read().decode("utf-8", "replace")
        out = []
        lines = text.splitlines()
        at = 0
        while at < len(lines):
            if "SPEECH OUTPUT: '" in lines[at]:
                whole = lines[at]
                while not SPOKEN.search(whole) and at + 1 < len(lines) and lines[at + 1].startswith(" "):
                    at += 1
                    whole += "\n" + lines[at].strip()
                found = SPOKEN.search(whole)
                if found:
                    out.append(found.group(1))
            at += 1
        return out

    def wait_heard(self, mark, part, timeout=10):
        """The utterances since the mark once one of them holds part; None if none did in time."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            said = self.heard(mark)
            if any(part in u for u in said):
                return said
            pump(0.05)
        return None

    def quiet(self, mark, seconds=0.6, timeout=10):
        """Waits until Orca has said nothing new for a while; the utterances since the mark."""
        end = time.monotonic() + timeout
        last = None
        since = time.monotonic()
        while time.monotonic() < end:
            said = self.heard(mark)
            if said != last:
                last = said
                since = time.monotonic()
            elif time.monotonic() - since >= seconds:
                break
            pump(0.05)
        return last or []
