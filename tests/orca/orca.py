"""Orca, the screen reader, on the session's accessibility bus, and what it says.

    orca = Orca(work)               # started in the folder work; raises if it does not start
    mark = orca.mark()              # what is heard from here on
    ...keys...
    said = orca.wait_heard(mark, "<push button>")  # the utterances once one matches, else None
    said = orca.quiet(mark)         # the utterances once Orca has said nothing new for a while
    orca.in_order(said, ["Save", "<push button>", "!Cancel"])
    orca.timed(mark)                # (time.monotonic() when Orca spoke, utterance) pairs
    orca.end()

An expected part matches within one utterance (key echo included); "=" before it, the whole
utterance; in in_order, parts are heard in that order, in one utterance or several (the releases
cut their speech differently), "!" before a part, heard nowhere after the part before it, and a
tuple of parts, any one of them. A word in angle brackets is a role or state in the words of the
running Orca release (ORCA_WORDS): the releases say some in other words, and a test checks what is
meant, not one release's phrasing. A part a release leaves unsaid by a fault of its own
(ORCA_UNSAID) is given as Unsaid(part, reason), and orca.known(parts) drops it on those releases.

Orca runs with preferences of its own; its speech goes through a Speech Dispatcher of its own to
the dummy output module (sound to libao's null driver). Orca writes no debug log (it slows Orca so
much that on a loaded machine it drops events as stale): what it hands to speech is recorded, one
time-stamped line per utterance, as it speaks. Orca(work, debug_log=True) writes its full debug
log too (work/orca.log), to find out why something was not said. Both run in process groups of
their own, ended whatever ends the test.
"""
import json
import os
import pathlib
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "atspi"))
from bus import pump  # noqa: E402

# Roles and states by the release that first says them so (a release says those of the newest one
# at or before it). The releases come with the Qt of their distribution: where the focus is at a
# tab strip, Qt 6.8 gives it to the current tab, which Orca 48 names.
ORCA_WORDS = {
    "tab strip": {43: "page tab list", 48: "page tab"},
    "push button": {43: "push button", 48: "button"},
    "status bar": {43: "statusbar", 48: "status bar"},
    "period typed": {43: "dot", 48: "."},
}

# What releases leave unsaid by faults of their own, by reason: the first and last release, as
# (major, minor), that do.
ORCA_UNSAID = {
    # 48.1 speaks a combo box without its context: a page entered at a combo box goes unnamed.
    "combo box context": ((48, 0), (48, 1)),
    # 48 handles the key that opened a dialog after the dialog is active: it speaks the dialog,
    # takes the focused control for its place unspoken, then drops that control's focus event as
    # the place it already has. Where am I reads the control.
    "focus of a dialog a key opened": ((48, 0), (48, 99)),
}


class Unsaid(str):
    """An expected part that the releases of ORCA_UNSAID[reason] leave unsaid."""

    def __new__(cls, part, reason):
        if reason not in ORCA_UNSAID:
            raise KeyError(reason)
        self = super().__new__(cls, part)
        self.reason = reason
        return self


SPEECHD_CONF = """LogLevel 1
LogDir "{work}"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
"""

# Runs Orca, recording each utterance it hands to speech (argv[1]) and, given a name (argv[2]),
# its debug log opened line-buffered. Orca's speech module names its functions in camel case up to
# release 45, in snake case after. Orca refuses to start while any other Orca of the user runs, on
# whatever display; this one has a session of its own.
LAUNCH = """
import builtins, json, sys, time
record_path, log = sys.argv.pop(1), sys.argv.pop(1)
real_open = builtins.open
def open_log(file, mode="r", buffering=-1, *args, **kwargs):
    if log and file == log and buffering == -1:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)
builtins.open = open_log
sys.argv[0] = "/usr/bin/orca"
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
exec(compile(real_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
from orca import orca_platform, settings, speech
record = real_open(record_path, "a", buffering=1, encoding="utf-8")
record.write(json.dumps({"version": orca_platform.version}) + "\\n")
def recording(name, text_of):
    real = getattr(speech, name, None)
    if real is None:
        return
    def speak(what, *args, **kwargs):
        if not settings.silenceSpeech:
            record.write(json.dumps([time.monotonic(), text_of(what).strip()]) + "\\n")
        return real(what, *args, **kwargs)
    setattr(speech, name, speak)
recording("_speak", str)
recording("speakCharacter", str)
recording("speak_character", str)
recording("speakKeyEvent", lambda e: e.getKeyName() + " " + e.getLockingStateString())
recording("speak_key_event", lambda e: e.get_key_name() + " " + e.get_locking_state_string())
sys.exit(launcher["main"]())
"""


class Orca:
    def __init__(self, work, debug_log=False):
        self.work = pathlib.Path(work)
        self.record = self.work / "orca.speech"
        self.log = self.work / "orca.log" if debug_log else None
        self.version = None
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
        command = ["/usr/bin/python3", "-c", LAUNCH, str(self.record), str(self.log or ""),
                   "--user-prefs", str(home / "prefs")]
        if self.log:
            command += ["--debug-file", str(self.log)]
        self.groups.append(self._start(command, env, self.work / "orca.out"))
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
        """Where the record stands now: what is heard from here on."""
        return self.record.stat().st_size if self.record.exists() else 0

    def timed(self, mark):
        """The utterances since the mark, each with the time.monotonic() at which Orca spoke it."""
        if not self.record.exists():
            return []
        with open(self.record, "rb") as f:
            f.seek(mark)
            text = f.read().decode("utf-8", "replace")
        out = []
        for line in text.split("\n")[:-1]:  # the last one is still being written
            entry = json.loads(line)
            if isinstance(entry, dict):
                self.version = tuple(int(n) for n in re.findall(r"\d+", entry["version"])[:2])
            else:
                out.append((entry[0], entry[1]))
        return out

    def heard(self, mark):
        """The utterances since the mark."""
        return [text for _, text in self.timed(mark)]

    def words(self, meaning):
        """What the running release says for a role or state of ORCA_WORDS."""
        by_release = ORCA_WORDS[meaning]
        known = [release for release in by_release if release <= self.release()[0]] or [min(by_release)]
        return by_release[max(known)]

    def release(self):
        """The running release as (major, minor)."""
        if self.version is None:
            self.timed(0)
        return self.version

    def unsaid(self, reason):
        """Whether the running release leaves unsaid what ORCA_UNSAID names by the reason."""
        first, last = ORCA_UNSAID[reason]
        return first <= self.release() <= last

    def known(self, parts):
        """The parts without those the running release leaves unsaid."""
        return [p for p in parts if not (isinstance(p, Unsaid) and self.unsaid(p.reason))]

    def _pattern(self, part):
        out = []
        for i, piece in enumerate(re.split(r"<([^<>]+)>", part)):
            out.append(re.escape(self.words(piece) if i % 2 else piece))
        return re.compile("".join(out))

    def matches(self, utterance, part):
        """Whether the part is heard within the utterance ("=" before it: as the whole of it)."""
        if part.startswith("="):
            return self._pattern(part[1:]).fullmatch(utterance) is not None
        return self._pattern(part).search(utterance) is not None

    def in_order(self, said, parts):
        """Whether the parts are heard in this order: each within one utterance, after the one
        before it (in the same utterance or a later one: how a release cuts its speech into
        utterances is not what it means); "=" before a part, as a whole utterance of its own; "!"
        before a part, heard nowhere after the part before it; a tuple of parts, whichever of them is
        heard first."""
        at, offset = 0, 0  # the utterance and where in it the part before ended
        for part in parts:
            alone = isinstance(part, str)
            if alone and part.startswith("!"):
                rest = [said[at][offset:]] + said[at + 1:] if at < len(said) else []
                if any(self.matches(u, part[1:]) for u in rest):
                    return False
                continue
            if alone and part.startswith("="):
                at += 1 if offset else 0
                while at < len(said) and not self.matches(said[at], part):
                    at += 1
                if at == len(said):
                    return False
                at, offset = at + 1, 0
                continue
            patterns = [self._pattern(p) for p in ((part,) if alone else part)]
            while at < len(said):
                found = [f for f in (p.search(said[at], offset) for p in patterns) if f]
                if found:
                    offset = min(found, key=lambda f: f.start()).end()
                    break
                at, offset = at + 1, 0
            if at == len(said):
                return False
        return True

    def wait_heard(self, mark, part, timeout=10):
        """The utterances since the mark once one of them matches the part; None if none did in time."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            said = self.heard(mark)
            if any(self.matches(u, part) for u in said):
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
